// Printing: the page-setup dialog and its settings object, and the printer
// dialog that answers one page or none. The dialogs are answered by a timer
// the moment they are up; with no printers installed, Qt prints to a PDF file.
#include "DialogAnswer.h"
#include "PrinterSetup.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// The printer dialog offers a PDF file in the home folder: point that at a
// folder of the test's own for as long as the test runs.
class PrintingTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        oldHome = qgetenv("HOME");
        qputenv("HOME", home.path().toLocal8Bit());
        // The runtime names the offered file after the product the program names.
        QCoreApplication::setApplicationName(QStringLiteral("Runtime Test Product"));
    }
    void TearDown() override { qputenv("HOME", oldHome); }

    QString offeredFile() const { return home.filePath(QStringLiteral("Runtime Test Product.pdf")); }

    static QPageLayout letterLandscape()
    {
        return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(12, 12, 12, 12),
                           QPageLayout::Millimeter);
    }

    static void chooseLandscape(QDialog& dialog)
    {
        auto* landscape = dialog.findChild<QRadioButton*>(QStringLiteral("landscape"));
        ASSERT_NE(landscape, nullptr) << "the page-setup dialog has no landscape choice";
        landscape->click();
    }

    QTemporaryDir home;
    QByteArray oldHome;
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
} // namespace
