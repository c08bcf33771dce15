// How a label shows its text: a font size the program gives is pixels, size 0
// is the desktop's font, and a caption wider than its label is shown whole in
// a smaller font instead of losing its left part.
#include "TestWindow.h"

#include "CaptionFit.h"
#include "InkBox.h"
#include "Label.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using K = ControlKind;

constexpr WindowRecord testRecord = testWindowRecord("labels", 400, 200);

class LabelTextTest : public testing::Test {
protected:
    void TearDown() override { closeAllWindows(); }

    // A right-aligned label as narrow as the main window's narrowest read-outs.
    Label& openReadOut()
    {
        window = TestWindow::open("Test.Labels", testRecord,
                                  {{.kind = K::Label, .name = "ReadOut", .parent = nullptr, .left = 10, .top = 10,
                                    .width = 65, .height = 20, .alignment = TextAlignment::Right}});
        return window->control<Label>("ReadOut");
    }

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
// A caption that does not fit its label is drawn whole in a smaller font; an
// ordinary one keeps the label's font. Read-out sized labels: 65 pixels wide,
// right-aligned, in the desktop's font.
struct FitCase {
    const char* name;
    const char* caption;
    bool normalFont;
};

using ::PrintTo;
void PrintTo(const FitCase& c, std::ostream* out) { *out << c.name; }

class CaptionFitTest : public LabelTextTest, public testing::WithParamInterface<FitCase> {};

TEST_P(CaptionFitTest, TheCaptionShowsWhole)
{
    Label& label = openReadOut();
    auto& shown = static_cast<QLabel&>(label.widget());
    const QFont normal = shown.font();
    label.setCaption(GetParam().caption);

    EXPECT_EQ(label.Caption(), GetParam().caption);
    EXPECT_EQ(shown.text().toStdString(), GetParam().caption) << "shown unshortened";
    EXPECT_EQ(shown.font() == normal, GetParam().normalFont);
    EXPECT_GE(QFontInfo(shown.font()).pixelSize(), CaptionFit::legibleMinimumPixelSize);
    const double advance = QFontMetricsF(shown.font()).horizontalAdvance(shown.text());
    EXPECT_LE(advance, 65);
    // Cut text would run into the left edge; whole text has its full width of ink.
    const QRect ink = textInk(label);
    EXPECT_GT(ink.left(), 0);
    EXPECT_GE(ink.width(), advance - 4);
}

INSTANTIATE_TEST_SUITE_P(ReadOuts, CaptionFitTest,
                         testing::Values(FitCase{"short", "3.00 m", true},
                                         FitCase{"four_digits", "3000.00 km", false},
                                         FitCase{"five_digits_negative", "-11875.00 km", false},
                                         FitCase{"widest_reachable_by_slider", "-29041.67 km", false}),
                         [](const auto& p) { return std::string(p.param.name); });

// Only a caption too wide even at the legible minimum is shortened, in its
// middle and marked, keeping its sign and its unit; the caption itself stays
// whole, and the next caption that fits gets the normal font back.
TEST_F(LabelTextTest, ACaptionTooWideEvenAtTheMinimumIsShortenedInTheMiddle)
{
    Label& label = openReadOut();
    auto& shown = static_cast<QLabel&>(label.widget());
    const QFont normal = shown.font();

    const std::string huge = "-16666666666.67 ms";
    label.setCaption(huge);
    EXPECT_EQ(label.Caption(), huge);
    EXPECT_EQ(QFontInfo(shown.font()).pixelSize(), CaptionFit::legibleMinimumPixelSize);
    const QString text = shown.text();
    EXPECT_TRUE(text.contains(QChar(0x2026))) << text.toStdString();
    EXPECT_TRUE(text.startsWith("-1")) << text.toStdString();
    EXPECT_TRUE(text.endsWith(" ms")) << text.toStdString();
    EXPECT_LE(QFontMetricsF(shown.font()).horizontalAdvance(text), 65);

    label.setCaption("0.60 m");
    EXPECT_EQ(shown.text(), "0.60 m");
    EXPECT_EQ(shown.font(), normal);
}

// A label that wraps its lines keeps its font: wrapping shows the whole text.
TEST_F(LabelTextTest, AWrappingLabelKeepsItsFont)
{
    window = TestWindow::open("Test.Labels", testRecord,
                              {{.kind = K::Label, .name = "Lines", .parent = nullptr, .left = 10, .top = 10, .width = 65,
                                .height = 60, .multiline = true}});
    Label& label = window->control<Label>("Lines");
    const QFont normal = label.widget().font();
    label.setCaption("a caption far wider than its label");
    EXPECT_EQ(label.widget().font(), normal);
    EXPECT_EQ(static_cast<QLabel&>(label.widget()).text(), "a caption far wider than its label");
}

} // namespace
