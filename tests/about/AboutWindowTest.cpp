// The About window: one at a time from the "About" button and the "About ..."
// item, non-modal beside the main window, built anew after a close with the
// same picture, fixed in size with a close box only, its four controls as
// stored, every text whole in its label, and the picture drawn at build time.
#include "AboutFixture.h"

#include "AboutFacts.h"
#include "Pemo2020.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImageReader>
#include <QLabel>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The About window is asked for three more times after opening, by button and item in turn; the
// test expects that no second window appears and that the controls are the same objects, so a
// rebuilt window would show up as a changed StaticText2 address.
TEST_F(AboutFixture, TheButtonAndTheItemShowOneAboutWindowAndTheMainWindowStaysUsable)
{
    ASSERT_TRUE(aboutWindows().empty());
    Ref<Window2> about = openAbout();
    ASSERT_TRUE(about);
    EXPECT_TRUE(about->host().isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "not modal";
    // This address tells a window that was shown again apart from one rebuilt with new controls.
    const Control* link = about->StaticText2().get();

    clickAboutButton();
    chooseAboutItem();
    clickAboutButton();
    ASSERT_EQ(aboutWindows().size(), 1u);
    EXPECT_EQ(aboutWindows().front().get(), about.get()) << "the open one is shown again";
    EXPECT_EQ(about->StaticText2().get(), link) << "nothing was built again";
    EXPECT_TRUE(about->host().isVisible());

    // The main window still takes clicks while the About window is open.
    const std::int64_t time = main->TimeSlider()->Value();
    // One click on PushButton2 is expected to move TimeSlider on by exactly one, say from 7 to 8,
    // which shows the main window still handles input while the About window is open.
    QWidget& ahead = main->PushButton2()->widget();
    QTest::mouseClick(&ahead, Qt::LeftButton, {}, ahead.rect().center());
    EXPECT_EQ(main->TimeSlider()->Value(), time + 1);
    EXPECT_EQ(aboutWindows().size(), 1u);
}

// A window manager may let the user minimise the About window whatever it
// asks; asking for it again brings the same window back.
TEST_F(AboutFixture, AMinimisedAboutWindowComesBackWhenAskedForAgain)
{
    Ref<Window2> about = openAbout();
    ASSERT_TRUE(about);
    // Each way of asking carries a name for SCOPED_TRACE; the same window is minimised before each
    // pass, so the second pass starts from the window the first one restored.
    const std::pair<const char*, std::function<void()>> askings[] = {
        {"the button", [this] { clickAboutButton(); }},
        {"the item", [this] { chooseAboutItem(); }},
    };
    for (const auto& [how, askAgain] : askings) {
        SCOPED_TRACE(how);
        // The window is minimised through its state, as a window manager could do, because the
        // window has no minimise button of its own.
        about->host().setWindowState(Qt::WindowMinimized);
        ASSERT_TRUE(about->host().isMinimized());
        askAgain();
        EXPECT_FALSE(about->host().isMinimized());
        EXPECT_TRUE(about->host().isVisible());
        ASSERT_EQ(aboutWindows().size(), 1u);
        EXPECT_EQ(aboutWindows().front().get(), about.get());
    }
}

// No About window exists at the start, so the item must create one and not only show one.
TEST_F(AboutFixture, TheItemAloneOpensTheAboutWindowToo)
{
    chooseAboutItem();
    ASSERT_EQ(aboutWindows().size(), 1u);
    EXPECT_TRUE(aboutWindows().front()->host().isVisible());
}

TEST_F(AboutFixture, AfterACloseTheNextWindowIsNewAndShowsTheSamePictureUnscaled)
{
    Ref<Window2> first = openAbout();
    ASSERT_TRUE(first);
    const Control* firstLink = first->StaticText2().get();
    // Backdrop is the picture the canvas holds; it is kept so the next window's picture can be
    // compared by identity.
    const auto picture = first->Canvas1()->Backdrop();
    ASSERT_TRUE(picture) << "the picture lies beside the test program";
    EXPECT_EQ(picture->size(), QSize(AboutFacts::PictureWidth, AboutFacts::PictureHeight));

    closeByCloseBox(*first);
    EXPECT_TRUE(aboutWindows().empty());

    chooseAboutItem();
    // The item is chosen instead of openAbout, so the new window is fetched as the runtime's
    // implicit instance of the class.
    Ref<Window2> second = RuntimeGetImplicitWindow(Window2::runtimeClassName).as<Window2>();
    ASSERT_TRUE(second);
    EXPECT_NE(second.get(), first.get());
    EXPECT_NE(second->StaticText2().get(), firstLink) << "new controls";
    // An equal pointer means the picture object is shared, the same one Pemo2020 returns.
    EXPECT_EQ(second->Canvas1()->Backdrop().get(), picture.get()) << "the same picture object, not loaded again";
    EXPECT_EQ(Pemo2020().get(), picture.get());

    // Unscaled at the canvas's top-left; the picture fills the canvas exactly.
    const QImage shown = second->Canvas1()->widget().grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Both images are converted to RGB32 so that a different pixel format or alpha between the
    // grab and the loaded picture cannot make equal pixels compare unequal; exact equality at
    // equal sizes also rules out any scaling or offset.
    EXPECT_EQ(shown, picture->convertToFormat(QImage::Format_RGB32));
}

TEST_F(AboutFixture, TheWindowIsFixedInSizeWithOnlyACloseBoxCentredOverTheMainWindow)
{
    Ref<Window2> about = openAbout();
    ASSERT_TRUE(about);
    QMainWindow& host = about->host();
    EXPECT_EQ(host.windowTitle(), QStringLiteral("about Sarvik"));
    EXPECT_EQ(about->content().size(), QSize(545, 328));
    // Equal minimum and maximum sizes are how a fixed size shows; any gap between them would let
    // the user resize.
    EXPECT_EQ(host.minimumSize(), host.maximumSize()) << "not resizable";

    const Qt::WindowFlags flags = host.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowFullscreenButtonHint));

    // Over the main window, give or take a frame's margins.
    const QPoint offset = host.frameGeometry().center() - main->host().frameGeometry().center();
    // Up to 4 pixels each way allows for frame margins that differ between the two windows'
    // decorations.
    EXPECT_LE(std::abs(offset.x()), 4);
    EXPECT_LE(std::abs(offset.y()), 4);

    EXPECT_FALSE(about->IsEventImplemented("Open")) << "the class has no open event";
}

TEST_F(AboutFixture, TheFourControlsStandAsStored)
{
    Ref<Window2> about = openAbout();
    ASSERT_TRUE(about);
    struct Expected {
        Ref<Control> control;
        ControlKind kind;
        QWidget* parent;
        QRect inContent;
    };
    // Each row gives the control's kind, its parent widget and its rectangle in content
    // coordinates; the two labels sit inside Rectangle1, not directly in the content.
    const Expected table[] = {
        {about->Rectangle1(), ControlKind::Rectangle, &about->content(), QRect(43, 36, 203, 251)},
        {about->StaticText1(), ControlKind::Label, &about->Rectangle1()->widget(), QRect(55, 43, 163, 83)},
        {about->StaticText2(), ControlKind::Label, &about->Rectangle1()->widget(), QRect(55, 228, 107, 27)},
        {about->Canvas1(), ControlKind::Canvas, &about->content(), QRect(304, 36, 194, 251)},
    };
    for (const auto& [control, kind, parent, inContent] : table) {
        ASSERT_TRUE(control);
        SCOPED_TRACE(control->Name());
        EXPECT_EQ(control->kind(), kind);
        EXPECT_EQ(control->widget().parentWidget(), parent);
        // mapTo adds up the offsets of each parent up to the content, so a label at (12, 7) inside
        // Rectangle1 at (43, 36) reads as (55, 43).
        const QPoint topLeft = control->widget().mapTo(&about->content(), QPoint(0, 0));
        EXPECT_EQ(QRect(topLeft, control->widget().size()), inContent);
    }

    // The caption keeps its CR LF pairs as stored; the next test checks that each one shows as a
    // line break.
    EXPECT_EQ(about->StaticText1()->Caption(), "Windows  64 bit  version 1.6\r\nMade with Qt  Feb 2020\r\n\r\nSarvik Diagram authors");
    EXPECT_EQ(about->StaticText2()->Caption(), "www.example.org");

    struct Style {
        Ref<Label> label;
        bool underline;
        QColor colour;
    };
    for (const auto& [label, underline, colour] :
         {Style{about->StaticText1(), false, QColor(0, 0, 0)}, Style{about->StaticText2(), true, QColor(0, 64, 128)}}) {
        SCOPED_TRACE(label->Name());
        const QFont font = label->widget().font();
        EXPECT_EQ(font.family(), QStringLiteral("Arial"));
        // QFont::pixelSize returns -1 for a font whose size was set in points, so this also checks
        // the unit the size was given in.
        EXPECT_EQ(font.pixelSize(), 12) << "font sizes the program gives are pixels";
        EXPECT_FALSE(font.bold());
        EXPECT_FALSE(font.italic());
        EXPECT_EQ(font.underline(), underline);
        EXPECT_EQ(label->widget().palette().color(QPalette::WindowText), colour);
    }
}

TEST_F(AboutFixture, EveryTextShowsWholeInItsLabel)
{
    Ref<Window2> about = openAbout();
    ASSERT_TRUE(about);

    // The link on one line, its ink inside the label, as wide as the whole text.
    auto& link = static_cast<QLabel&>(about->StaticText2()->widget());
    EXPECT_EQ(link.text(), QStringLiteral("www.example.org")) << "not elided";
    const QFontMetrics linkMetrics(link.font());
    const QRect linkInk = darkInkBox(link.grab().toImage());
    ASSERT_FALSE(linkInk.isEmpty());
    // The ink must end before the last column, which leaves at least one blank column; ink in the
    // edge column would mean the text is clipped there.
    EXPECT_LT(linkInk.right(), link.width() - 1) << "the text runs into the label's edge";
    // The ink box may be up to 2 pixels narrower than the font's tight box for the whole text;
    // anything narrower means part of the text is missing.
    EXPECT_GE(linkInk.width(), linkMetrics.tightBoundingRect(link.text()).width() - 2);

    // The About text: each CR LF one line break and no line wrapped, so the
    // ink falls into three bands (the third line is empty) inside the label.
    auto& text = static_cast<QLabel&>(about->StaticText1()->widget());
    const QFontMetrics metrics(text.font());
    // Each line's advance has to fit the label's contents width; a wider line would be wrapped and
    // add a band.
    for (const char* line : {"Windows  64 bit  version 1.6", "Made with Qt  Feb 2020", "Sarvik Diagram authors"})
        EXPECT_LE(metrics.horizontalAdvance(QString::fromUtf8(line)), text.contentsRect().width()) << line;
    const QImage shot = text.grab().toImage();
    const QRect ink = darkInkBox(shot);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_LT(ink.right(), text.width() - 1);
    EXPECT_LT(ink.bottom(), text.height() - 1) << "the last line is cut off";

    std::vector<std::pair<int, int>> bands; // first and last row of each run of rows with ink
    // Each row counts as inked if any pixel in it is dark ink; the inner loop stops at the first
    // such pixel.
    for (int y = 0; y < shot.height(); ++y) {
        bool inked = false;
        for (int x = 0; x < shot.width() && !inked; ++x)
            inked = isDarkInk(shot.pixel(x, y));
        // A new band starts when there is none yet or the last band did not end on the row above;
        // otherwise an inked row extends the last band.
        if (inked && (bands.empty() || bands.back().second != y - 1))
            bands.emplace_back(y, y);
        else if (inked)
            bands.back().second = y;
    }
    // The four lines give three bands, because the empty third line leaves no ink.
    ASSERT_EQ(bands.size(), 3u);
    const int lineHeight = metrics.lineSpacing();
    // The second band starts one line spacing below the first, and the third, the fourth line, two
    // spacings below the second; with a spacing of 14 that is 14 and 28 rows, within one row of
    // rounding.
    EXPECT_NEAR(bands[1].first - bands[0].first, lineHeight, 1);
    EXPECT_NEAR(bands[2].first - bands[1].first, 2 * lineHeight, 1) << "one empty line between";
}

TEST(AboutPicture, TheBuiltPictureIsAJpegBesideTheProgramInTheProgramsColours)
{
    // The file is looked for in SARVIK_PROGRAM_DIR, the directory given when the test was built,
    // rather than beside the running test program.
    const QString path = QStringLiteral(SARVIK_PROGRAM_DIR "/") + QString::fromUtf8(AboutFacts::PictureFileName);
    QImageReader reader(path);
    // QImageReader::format reads the file's content, so this checks the data is JPEG, not only the
    // file name.
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    const QImage picture = reader.read();
    ASSERT_FALSE(picture.isNull()) << path.toStdString();
    EXPECT_EQ(picture.size(), QSize(194, 251));

    // JPEG shifts colours a little: count pixels near each of the program's colours.
    const auto near = [](QColor a, QColor b) {
        // A pixel counts as near when each channel lies within 40 of the target colour.
        return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 && std::abs(a.blue() - b.blue()) < 40;
    };
    int white = 0, black = 0, red = 0, lightBlue = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            // Each bool adds 0 or 1 to its count.
            white += near(c, Qt::white);
            black += near(c, Qt::black);
            red += near(c, QColor(255, 0, 0));
            lightBlue += near(c, QColor(80, 80, 222));
        }
    // More than a quarter of the 194 × 251 = 48694 pixels, that is over 12173, must be near white.
    EXPECT_GT(white, picture.width() * picture.height() / 4) << "on white";
    EXPECT_GT(black, 150) << "the black world line";
    EXPECT_GT(red, 150) << "the red world line";
    EXPECT_GT(lightBlue, 150) << "the light cone";
}
} // namespace
