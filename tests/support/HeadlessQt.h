#pragma once
// Test programs run headless on the offscreen platform unless the caller
// chose another, in the Fusion style the program itself uses.
#include <QApplication>
#include <QByteArray>

// Before the application object exists.
inline void chooseOffscreenUnlessSet()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Once it exists.
inline void useProgramStyle()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
}
