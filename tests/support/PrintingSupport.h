#pragma once
// Printing in tests: with no printers installed, the printer dialog offers a
// PDF file in the home folder, so tests point HOME at a folder of their own;
// the page-setup dialog is answered by choosing an orientation.
#include <QByteArray>
#include <QDialog>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// HOME is a new empty folder while this lives.
class TemporaryHome {
public:
    TemporaryHome() : oldHome_(qgetenv("HOME")) { qputenv("HOME", dir_.path().toLocal8Bit()); }
    ~TemporaryHome() { qputenv("HOME", oldHome_); }
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

    bool isValid() const { return dir_.isValid(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
    QByteArray oldHome_;
};

// A page unlike the defaults in size and orientation.
inline QPageLayout letterLandscape()
{
    return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(12, 12, 12, 12),
                       QPageLayout::Millimeter);
}

// Clicks the page-setup dialog's "landscape" or "portrait" choice.
inline void chooseOrientation(QDialog& dialog, const char* name)
{
    auto* button = dialog.findChild<QRadioButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << "the page-setup dialog has no " << name << " choice";
    button->click();
}
