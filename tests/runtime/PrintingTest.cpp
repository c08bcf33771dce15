// Printing: the page-setup dialog and its settings object, and the printer
// dialog that answers one page or none. The dialogs are answered by a timer
// the moment they are up; with no printers installed, Qt prints to a PDF file.
#include "DialogAnswer.h"
#include "PrintingSupport.h"

#include "PrinterSetup.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace {

// The printer dialog offers a PDF file in the home folder: point that at a
// folder of the test's own for as long as the test runs.
class PrintingTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        // The runtime names the offered file after the product the program names.
        QCoreApplication::setApplicationName(QStringLiteral("Runtime Test Product"));
    }

    QString offeredFile() const { return home.filePath(QStringLiteral("Runtime Test Product.pdf")); }

    static void chooseLandscape(QDialog& dialog) { chooseOrientation(dialog, "landscape"); }

    TemporaryHome home;
};

TEST_F(PrintingTest, PageSetupConfirmedAnswersTrueAndKeepsWhatTheUserChose)
{
    PrinterSetup setup;
    ASSERT_EQ(setup.pageLayout().orientation(), QPageLayout::Portrait);

    DialogAnswer answer(true, chooseLandscape);
    EXPECT_TRUE(setup.PageSetupDialog());
    EXPECT_EQ(answer.dialogClass, "QPageSetupDialog");
    EXPECT_EQ(setup.pageLayout().orientation(), QPageLayout::Landscape);
}

TEST_F(PrintingTest, PageSetupCancelledAnswersFalseAndChangesNothing)
{
    PrinterSetup setup;
    const QPageLayout before = setup.pageLayout();

    DialogAnswer answer(false, chooseLandscape);
    EXPECT_FALSE(setup.PageSetupDialog());
    EXPECT_EQ(answer.dialogClass, "QPageSetupDialog");
    EXPECT_TRUE(setup.pageLayout().isEquivalentTo(before));
}

TEST_F(PrintingTest, PageSetupStartsFromTheSettingsItHolds)
{
    PrinterSetup setup;
    setup.setPageLayout(letterLandscape());

    DialogAnswer answer(true);
    ASSERT_TRUE(setup.PageSetupDialog());
    EXPECT_EQ(setup.pageLayout().pageSize().id(), QPageSize::Letter);
    EXPECT_EQ(setup.pageLayout().orientation(), QPageLayout::Landscape);
}

TEST_F(PrintingTest, PrinterDialogCancelledAnswersNoPage)
{
    DialogAnswer answer(false);
    EXPECT_EQ(OpenPrinterDialog(nullptr), nullptr);
    EXPECT_EQ(answer.dialogClass, "QPrintDialog");
    EXPECT_FALSE(QFile::exists(offeredFile()));
}

TEST_F(PrintingTest, PrinterDialogConfirmedAnswersAPageThatGoesOutWhenLetGo)
{
    DialogAnswer answer(true);
    auto page = OpenPrinterDialog(nullptr);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(answer.dialogClass, "QPrintDialog");
    EXPECT_EQ(page->printer().outputFileName(), offeredFile());
    ASSERT_TRUE(page->painter().isActive());
    page->painter().drawLine(10, 10, 200, 300);

    page.reset();

    QFile pdf(offeredFile());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << "no file at " << offeredFile().toStdString();
    const QByteArray content = pdf.readAll();
    EXPECT_TRUE(content.startsWith("%PDF-"));
    EXPECT_TRUE(content.trimmed().endsWith("%%EOF")) << "the page was not completed";
    EXPECT_EQ(content.count("/Type /Page\n") + content.count("/Type /Page\r") + content.count("/Type /Page "), 1)
        << "one page";
}

TEST_F(PrintingTest, PrinterDialogStartsFromTheHeldSettingsOrTheDefaults)
{
    PrinterSetup setup;
    setup.setPageLayout(letterLandscape());
    {
        DialogAnswer answer(true);
        auto page = OpenPrinterDialog(&setup);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->printer().pageLayout().pageSize().id(), QPageSize::Letter);
        EXPECT_EQ(page->printer().pageLayout().orientation(), QPageLayout::Landscape);
    }
    {
        DialogAnswer answer(true);
        auto page = OpenPrinterDialog(nullptr);
        ASSERT_NE(page, nullptr);
        const QPageLayout defaults = QPrinter().pageLayout();
        EXPECT_EQ(page->printer().pageLayout().pageSize().id(), defaults.pageSize().id());
        EXPECT_EQ(page->printer().pageLayout().orientation(), defaults.orientation());
    }
}
// A page that cannot be begun or written completely is reported in a box
// naming the file and the reason; a page that went out is not. The printer
// dialog offers a file named after the product in the home folder: each row sets up
// the home folder so that the offered file works or fails.
TEST_F(PrintingTest, APageThatFailsIsReportedWithItsFileAndReasonAndOneThatWentOutIsNot)
{
    const struct {
        const char* homeFolder; // inside the test's own home
        const char* fileIsLinkTo;
        bool begins;
        bool goesOut;
        const char* reason; // a part of the reason the box gives
    } table[] = {
        {"fine", nullptr, true, true, ""},
        {"full disk", "/dev/full", true, false, "No space left on device"},
        {"no such folder", nullptr, false, false, "No such file or directory"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.homeFolder);
        const QString folder = home.filePath(QString::fromLatin1(row.homeFolder));
        const QString file = QDir(folder).filePath(QStringLiteral("Runtime Test Product.pdf"));
        if (row.begins) {
            ASSERT_TRUE(QDir().mkpath(folder));
        }
        if (row.fileIsLinkTo) {
            ASSERT_TRUE(QFile::link(QString::fromLatin1(row.fileIsLinkTo), file));
        }
        qputenv("HOME", folder.toLocal8Bit());

        std::optional<DialogAnswer> box;
        QString boxText;
        DialogAnswer printDialog(true, [&](QDialog&) {
            // The failure box comes up only after the printer dialog has gone.
            box.emplace(true, [&](QDialog& shown) {
                if (auto* message = qobject_cast<QMessageBox*>(&shown))
                    boxText = message->text();
            });
        });
        auto page = OpenPrinterDialog(nullptr);
        ASSERT_EQ(page != nullptr, row.begins);
        if (page) {
            EXPECT_EQ(page->printer().outputFileName(), file);
            // More than a file buffer's worth, so the writes really reach the file.
            for (int i = 0; i < 2000; ++i)
                page->painter().drawText(10, 10 + i % 700, QStringLiteral("line %1").arg(i));
            EXPECT_EQ(page->Finish(), row.goesOut);
        }
        QCoreApplication::processEvents();
        if (row.goesOut) {
            EXPECT_TRUE(boxText.isEmpty()) << boxText.toStdString();
            QFile pdf(file);
            ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
            EXPECT_TRUE(pdf.readAll().trimmed().endsWith("%%EOF"));
        } else {
            EXPECT_NE(boxText.indexOf(file), -1) << boxText.toStdString();
            EXPECT_NE(boxText.indexOf(QLatin1String(row.reason)), -1) << boxText.toStdString();
        }
    }
}
} // namespace
