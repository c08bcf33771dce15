// The menu commands "Page Setup ..." and "Print ..." of the real main window,
// chosen through its menu bar, its shortcut or the bound handlers. The
// dialogs are answered by a timer once they are up; with no printers
// installed the page goes to a PDF file in the home folder, which the tests
// point at a folder of their own.
#include "ActiveWindow.h"
#include "DialogAnswer.h"
#include "MenuAction.h"
#include "PrintingSupport.h"
#include "Window1Fixture.h"

#include "Application.h"
#include "Startup.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QMainWindow>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
using namespace Globals;

// What the printer dialog started from.
struct PrinterStart {
    // The page layout the printer held when its dialog came up, copied by the callback from
    // note().
    QPageLayout layout;
    // The printer's resolution in dots per inch at that moment. It stays 0 if no printer dialog
    // was seen. rendered() uses it so that paint-rect pixel coordinates index the rendered page
    // directly.
    int resolution = 0;

    // Builds the callback that DialogAnswer runs on the dialog it answers. The callback captures
    // this, so each test declares its PrinterStart before the DialogAnswer that uses it, and the
    // PrinterStart outlives it.
    std::function<void(QDialog&)> note()
    {
        return [this](QDialog& dialog) {
            auto* printDialog = qobject_cast<QPrintDialog*>(&dialog);
            // ASSERT_NE in a void lambda returns from the lambda only. A dialog that is not a
            // printer dialog is reported as a failure and leaves layout and resolution untouched.
            ASSERT_NE(printDialog, nullptr);
            layout = printDialog->printer()->pageLayout();
            resolution = printDialog->printer()->resolution();
        };
    }
};

class PrintCommandTest : public Window1Fixture {
protected:
    void SetUp() override
    {
        // The fixture's own setup runs first. A failed ASSERT below then stops the test before any
        // window is opened into a home folder that does not exist.
        Window1Fixture::SetUp();
        ASSERT_TRUE(home.isValid());
        QCoreApplication::setApplicationName(QString::fromUtf8(Startup::ProductName));
        window = openMainWindowWithMenuBar();
    }

    void TearDown() override
    {
        // Drops the test's reference to the window before the fixture's teardown runs.
        window = nullptr;
        Window1Fixture::TearDown();
    }

    // The file that printing writes into the temporary home when no printer is installed.
    QString pdfFile() const { return home.filePath(QStringLiteral("Sarvik Diagram.pdf")); }

    QAction& menuAction(const char* itemName) const { return ::menuAction(*window, itemName); }

    // Counts page objects by matching "/Type /Page" not followed by a letter. "/Type /Pages" tree
    // nodes are skipped, and "/Type/Page" with no space still counts. The file is read as Latin-1
    // so every byte maps to one character. The count is -1 when the file cannot be opened.
    static int pageCount(const QString& file)
    {
        QFile pdf(file);
        if (!pdf.open(QIODevice::ReadOnly))
            return -1;
        const QString content = QString::fromLatin1(pdf.readAll());
        return int(content.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![A-Za-z])"))));
    }

    // The printed page as a picture, one image pixel per printer pixel.
    QImage rendered(int resolution) const
    {
        // A missing tool throws. Googletest catches the exception and reports it as the test's
        // failure.
        const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        if (pdftoppm.isEmpty())
            throw std::runtime_error("pdftoppm is missing (package poppler-utils)");
        const QString prefix = home.filePath(QStringLiteral("page"));
        // With -singlefile, pdftoppm writes prefix.png with no page number in the name. Its exit
        // code is ignored: a failed render shows as a null image, which every caller asserts
        // against.
        QProcess::execute(pdftoppm, {QStringLiteral("-r"), QString::number(resolution), QStringLiteral("-png"),
                                     QStringLiteral("-singlefile"), pdfFile(), prefix});
        return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    }


    TemporaryHome home;
    Ref<Window1> window;
};

TEST_F(PrintCommandTest, PrintBeforeAnyPageSetupStartsFromTheDefaultsAndPrintsOnePage)
{
    // Settings held but never confirmed are not used.
    myPrinterSetup->setPageLayout(letterLandscape());
    // A fresh QPrinter's layout: what the dialog must start from while no page setup has been
    // confirmed.
    const QPageLayout defaults = QPrinter().pageLayout();

    PrinterStart start;
    DialogAnswer answer(true, start.note());
    menuAction("FilePrint").trigger();

    EXPECT_EQ(answer.dialogClass, "QPrintDialog");
    EXPECT_EQ(start.layout.orientation(), defaults.orientation());
    EXPECT_EQ(start.layout.pageSize().id(), defaults.pageSize().id());
    // Printing does not count as a confirmed page setup.
    EXPECT_FALSE(printerSetupDone);
    ASSERT_TRUE(QFile::exists(pdfFile()));
    EXPECT_EQ(pageCount(pdfFile()), 1);

    const QImage page = rendered(start.resolution);
    ASSERT_FALSE(page.isNull());
    // Scans 50 pixels along one row, starting 10 pixels right of the point (300, 400) measured
    // from the paint rect's corner. Any pixel with qGray below 128 counts as drawn. Once one is
    // found, the || stops reading further pixels.
    const QPoint origin = start.layout.paintRectPixels(start.resolution).topLeft() + QPoint(300, 400);
    bool drawn = false;
    for (int x = origin.x() + 10; x < origin.x() + 60; ++x)
        drawn = drawn || qGray(page.pixel(x, origin.y())) < 128;
    EXPECT_TRUE(drawn) << "black's level axis runs right from the origin";
}

TEST_F(PrintCommandTest, CancellingThePrinterDialogPrintsNothingAndChangesNothing)
{
    // Marks an event by setting the globals directly. The grab makes the canvas paint, so the
    // read-outs show the event before the print is cancelled.
    inProjectingMode = true;
    Mx = 372;
    My = 328;
    window->Canvas1()->widget().grab();
    const std::vector<std::string> texts = readOuts(*window);
    ASSERT_EQ(texts[0], "14.00 ns");
    const GlobalsSnapshot before = globalsNow();

    // Answering false cancels the printer dialog. The command then answers false, and nothing may
    // be written or changed.
    DialogAnswer answer(false);
    EXPECT_FALSE(window->FilePrint_Action());

    EXPECT_EQ(answer.dialogClass, "QPrintDialog");
    EXPECT_FALSE(QFile::exists(pdfFile()));
    EXPECT_EQ(globalsNow(), before);
    EXPECT_EQ(readOuts(*window), texts);
}

TEST_F(PrintCommandTest, AConfirmedPageSetupHoldsForEveryLaterPrintEvenAfterACancelledOne)
{
    {
        // The callback picks landscape in the page setup dialog before it is accepted. Each block
        // ends its DialogAnswer before the next command is given.
        DialogAnswer answer(true, [](QDialog& d) { chooseOrientation(d, "landscape"); });
        menuAction("FilePageSetup").trigger();
        EXPECT_EQ(answer.dialogClass, "QPageSetupDialog");
    }
    EXPECT_TRUE(printerSetupDone);
    EXPECT_EQ(myPrinterSetup->pageLayout().orientation(), QPageLayout::Landscape);

    {
        PrinterStart start;
        DialogAnswer answer(true, start.note());
        menuAction("FilePrint").trigger();
        EXPECT_EQ(start.layout.orientation(), QPageLayout::Landscape);
        const QImage page = rendered(start.resolution);
        ASSERT_FALSE(page.isNull());
        // A landscape page renders wider than it is tall.
        EXPECT_GT(page.width(), page.height()) << "a landscape page";
    }

    {
        // Portrait is picked but the dialog is cancelled, so the landscape setup confirmed earlier
        // must stay.
        DialogAnswer answer(false, [](QDialog& d) { chooseOrientation(d, "portrait"); });
        EXPECT_FALSE(window->FilePageSetup_Action());
        EXPECT_EQ(answer.dialogClass, "QPageSetupDialog");
    }
    EXPECT_TRUE(printerSetupDone) << "a cancelled page setup clears nothing";

    {
        PrinterStart start;
        DialogAnswer answer(false, start.note());
        EXPECT_FALSE(window->FilePrint_Action());
        EXPECT_EQ(start.layout.orientation(), QPageLayout::Landscape);
    }
}

TEST_F(PrintCommandTest, ACancelledFirstPageSetupLeavesPrintsOnTheDefaults)
{
    {
        // A cancelled first page setup must not set printerSetupDone, even though landscape was
        // picked in it.
        DialogAnswer answer(false, [](QDialog& d) { chooseOrientation(d, "landscape"); });
        EXPECT_FALSE(window->FilePageSetup_Action());
        EXPECT_EQ(answer.dialogClass, "QPageSetupDialog");
    }
    EXPECT_FALSE(printerSetupDone);

    PrinterStart start;
    DialogAnswer answer(false, start.note());
    menuAction("FilePrint").trigger();
    EXPECT_EQ(start.layout.orientation(), QPrinter().pageLayout().orientation());
}

TEST_F(PrintCommandTest, ConfirmedPageSetupAnswersFalseToo)
{
    DialogAnswer answer(true);
    // FilePageSetup_Action answers false even when its dialog is accepted. FilePrint_Action below
    // does the same, yet the PDF is still written.
    EXPECT_FALSE(window->FilePageSetup_Action());
    EXPECT_EQ(answer.dialogClass, "QPageSetupDialog");
    EXPECT_TRUE(printerSetupDone);

    DialogAnswer print(true);
    EXPECT_FALSE(window->FilePrint_Action());
    EXPECT_TRUE(QFile::exists(pdfFile()));
}

TEST_F(PrintCommandTest, CtrlPPrintsThePageWithoutTheProjectionOfAMarkedEvent)
{
    ASSERT_TRUE(showActive(*window));
    QMainWindow& host = window->host();
    QWidget& canvas = window->Canvas1()->widget();

    // The button stays down on an event while the shortcut comes.
    QTest::mousePress(&canvas, Qt::LeftButton, Qt::NoModifier, QPoint(372, 328));
    settle();
    ASSERT_TRUE(inProjectingMode);
    const std::vector<std::string> texts = readOuts(*window);
    ASSERT_EQ(texts[0], "14.00 ns");
    const GlobalsSnapshot before = globalsNow();

    PrinterStart start;
    {
        DialogAnswer answer(true, start.note());
        // The shortcut goes to the main window while the mouse button is still down on the canvas.
        QTest::keyClick(&host, Qt::Key_P, Qt::ControlModifier);
        ASSERT_EQ(answer.dialogClass, "QPrintDialog") << "Ctrl+P opened no printer dialog";
    }
    // The printer dialog took the mouse: the press ended there as a release
    // ends it, and nothing else changed.
    GlobalsSnapshot expected = before;
    // The only change allowed is the end of the press. The marked event and the read-outs stay.
    expected.inProjectingMode = false;
    EXPECT_EQ(globalsNow(), expected);
    EXPECT_EQ(readOuts(*window), texts);
    ASSERT_EQ(pageCount(pdfFile()), 1);
    const QImage marked = rendered(start.resolution);
    ASSERT_FALSE(marked.isNull());

    // Where the canvas shows the line from the event down to the level axis,
    // the page stays white.
    const QPoint offset = start.layout.paintRectPixels(start.resolution).topLeft();
    // Samples 11 points, every 4 pixels from y 340 to 380, straight below the event at (372, 328).
    for (int y = 340; y <= 380; y += 4)
        EXPECT_EQ(marked.pixelColor(offset + QPoint(372, y)), QColor(Qt::white)) << "y " << y;

    QTest::mouseRelease(&canvas, Qt::LeftButton, Qt::NoModifier, QPoint(372, 328));
    settle();
    ASSERT_FALSE(inProjectingMode);
    // Removing the first PDF means the comparison below cannot pass by rendering the old file
    // again if the second print writes nothing.
    ASSERT_TRUE(QFile::remove(pdfFile()));
    {
        DialogAnswer answer(true);
        menuAction("FilePrint").trigger();
    }
    EXPECT_EQ(rendered(start.resolution), marked) << "the same page with and without a marked event";
}

TEST_F(PrintCommandTest, TheCommandsAreBoundByItemName)
{
    // Each of the three names must resolve to a bound handler.
    for (const char* name : {"aboutItem", "FilePageSetup", "FilePrint"})
        EXPECT_NE(window->MenuHandler(name), nullptr) << name;
    EXPECT_FALSE(window->aboutItem_Action());
}
TEST_F(PrintCommandTest, APrintThatCannotBeWrittenIsReportedNamingTheFile)
{
    // A symbolic link to /dev/full makes every write of the PDF fail with "No space left on
    // device".
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), pdfFile()));
    QString boxText;
    // The message box comes up only after the printer dialog is answered. Its DialogAnswer is
    // therefore made inside the printer dialog's callback, and the optional keeps it alive until
    // the test ends.
    std::optional<DialogAnswer> box;
    DialogAnswer printDialog(true, [&](QDialog&) {
        box.emplace(true, [&](QDialog& shown) {
            // A dialog that is not a QMessageBox leaves boxText empty, so both checks below fail.
            if (auto* message = qobject_cast<QMessageBox*>(&shown))
                boxText = message->text();
        });
    });
    EXPECT_FALSE(window->FilePrint_Action());
    EXPECT_NE(boxText.indexOf(pdfFile()), -1) << boxText.toStdString();
    EXPECT_NE(boxText.indexOf(QStringLiteral("No space left on device")), -1) << boxText.toStdString();
}

} // namespace
