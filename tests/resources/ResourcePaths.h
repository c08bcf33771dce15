#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>

#include <stdexcept>

// Where the build put the drawn icons and where the resource sources live;
// CMake hands the folders in as compile definitions.
namespace ResourcePaths {

inline QString iconFile() { return QStringLiteral(SARVIK_ICON_DIR "/sarvik-diagram.ico"); }

inline QString pngFile(int size)
{
    return QStringLiteral(SARVIK_ICON_DIR "/icons/hicolor/%1x%1/apps/sarvik-diagram.png").arg(size);
}

inline QString sourceFile(const char* name)
{
    return QStringLiteral(SARVIK_RESOURCE_SOURCE_DIR "/") + QString::fromUtf8(name);
}

inline QByteArray read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

} // namespace ResourcePaths
