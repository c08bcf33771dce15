#include "FontSize.h"

#include <QFont>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>

void applyFontSize(QFont& font, double size)
{
    if (size > 0) {
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
        return;
    }
    // The default font may be sized either way; take over whichever it uses.
    const QFont platform = QGuiApplication::font();
    if (platform.pixelSize() > 0)
        font.setPixelSize(platform.pixelSize());
    else
        font.setPointSizeF(platform.pointSizeF());
}
