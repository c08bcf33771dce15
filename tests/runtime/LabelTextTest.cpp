// How a label shows its text: a font size the program gives is pixels, size 0
// is the desktop's font, and a caption wider than its label is shown whole in
// a smaller font instead of losing its left part.
#include "TestWindow.h"

#include "InkBox.h"
#include "Label.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using K = ControlKind;

constexpr WindowRecord testRecord{.width = 400,
                                  .height = 200,
                                  .title = "labels",
                                  .placement = WindowPlacement::Default,
                                  .visible = true,
                                  .menuBarVisible = false};

class LabelTextTest : public testing::Test {
protected:
    void TearDown() override { closeAllWindows(); }

    std::shared_ptr<TestWindow> window;
};

QImage picture(Label& label)
{
    return label.widget().grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The text's ink on the label's own ground.
QRect textInk(Label& label)
{
    const QImage image = picture(label);
    return inkBox(image, image.pixel(0, 0));
}

TEST_F(LabelTextTest, AGivenFontSizeIsPixelsAndSizeZeroIsTheDesktopFont)
{
    window = TestWindow::open(
        "Test.Labels", testRecord,
        {{.kind = K::Label, .name = "Sized", .parent = nullptr, .left = 10, .top = 10, .width = 200, .height = 24,
          .text = "www.example.org", .fontName = "Arial", .fontSize = 12},
         {.kind = K::Label, .name = "Plain", .parent = nullptr, .left = 10, .top = 50, .width = 200, .height = 24,
          .text = "www.example.org"}});
    Label& sized = window->control<Label>("Sized");
    EXPECT_EQ(QFontInfo(sized.widget().font()).pixelSize(), 12);
    // 95 pixels of Liberation Sans at 12 pixels; at 12 points it would be 126.
    const QRect ink = textInk(sized);
    EXPECT_GE(ink.width(), 92);
    EXPECT_LE(ink.width(), 97);

    Label& plain = window->control<Label>("Plain");
    EXPECT_EQ(QFontInfo(plain.widget().font()).pixelSize(), QFontInfo(QApplication::font()).pixelSize());
    EXPECT_EQ(QFontInfo(plain.widget().font()).family(), QFontInfo(QApplication::font()).family());
}
} // namespace
