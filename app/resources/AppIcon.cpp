#include "AppIcon.h"

#include <QString>

QIcon AppIcon::load()
{
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1x%1/apps/sarvik-diagram.png").arg(size), QSize(size, size));
    return icon;
}
