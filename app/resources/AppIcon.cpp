#include "AppIcon.h"

#include <QDirIterator>
#include <QImageReader>

QIcon AppIcon::load()
{
    // Every size the build drew, as it compiled them in; the list of sizes lives in the build alone.
    QIcon icon;
    QDirIterator it(QStringLiteral(":/icons"), {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        icon.addFile(file, QImageReader(file).size());
    }
    return icon;
}
