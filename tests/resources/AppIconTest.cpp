// The window icon comes from the images compiled into the program, in every
// drawn size, so a running program needs no file beside it.
#include "ResourcePaths.h"
#include "resources/AppIcon.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

TEST(AppIcon, OffersEveryDrawnSizeFromTheCompiledImages)
{
    const QIcon icon = AppIcon::load();
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage shown = icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage drawn = QImage(ResourcePaths::pngFile(size)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(shown.size(), QSize(size, size));
        EXPECT_EQ(shown, drawn);
    }
}

} // namespace
