/*
 * Runs one print: PrinterSetup keeps a page layout between dialogs, OpenPrinterDialog lets the
 * user choose a printer on it, and PrinterPage owns that printer and the painter for one page. PDF
 * output to a named file is painted through a QFile and QPdfWriter of the page's own, whose write
 * errors are read when the page ends; other output is painted on the printer. Failures are shown
 * in a warning box.
 */
#include "PrinterSetup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

namespace {
// Without installed printers Qt offers only printing to a PDF file, whose
// default name is a folder; give it a usable one, named after the product.
void offerFileName(QPrinter& printer)
{
    // A name already set is kept; only an empty one gets the home-folder default.
    if (printer.outputFileName().isEmpty())
        printer.setOutputFileName(QDir::home().filePath(QCoreApplication::applicationName() + QStringLiteral(".pdf")));
}

// Names the file, or the printer when the page went to one.
void reportPrintFailure(const QPrinter& printer, const QString& reason)
{
    // An empty file name means the page went to a printer.
    const QString target = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
    QMessageBox::warning(nullptr, QCoreApplication::applicationName(),
                         QStringLiteral("The page could not be printed to \"%1\".\n%2").arg(target, reason));
}
} // namespace

PrinterSetup::PrinterSetup() : layout_(QPrinter().pageLayout()) {}
PrinterSetup::~PrinterSetup() = default;

bool PrinterSetup::PageSetupDialog(QWidget* parent)
{
    // A scratch printer carries the layout into the dialog; layout_ changes only when the dialog
    // is accepted.
    QPrinter printer;
    printer.setPageLayout(layout_);
    QPageSetupDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    layout_ = printer.pageLayout();
    return true;
}

PrinterPage::PrinterPage(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)) {}

PrinterPage::~PrinterPage()
{
    if (!ended_)
        end();
}

std::unique_ptr<PrinterPage> PrinterPage::begin(std::unique_ptr<QPrinter> printer)
{
    std::unique_ptr<PrinterPage> page(new PrinterPage(std::move(printer)));
    QPrinter& p = *page->printer_;
    QString reason;
    if (p.outputFormat() == QPrinter::PdfFormat && !p.outputFileName().isEmpty()) {
        page->file_ = std::make_unique<QFile>(p.outputFileName());
        if (page->file_->open(QIODevice::WriteOnly)) {
            page->pdf_ = std::make_unique<QPdfWriter>(page->file_.get());
            // The writer takes the layout, resolution, title and creator the printer holds after
            // the dialog.
            page->pdf_->setPageLayout(p.pageLayout());
            page->pdf_->setResolution(p.resolution());
            page->pdf_->setTitle(p.docName());
            page->pdf_->setCreator(p.creator());
            page->painter_ = std::make_unique<QPainter>();
            if (!page->painter_->begin(page->pdf_.get()))
                reason = QStringLiteral("The page could not be begun.");
        } else {
            reason = page->file_->errorString();
        }
    } else {
        page->painter_ = std::make_unique<QPainter>();
        if (!page->painter_->begin(&p))
            reason = QStringLiteral("The printer could not begin the page.");
    }
    if (reason.isEmpty())
        return page;
    // Marked ended so the destructor does not end a page that never began.
    page->ended_ = true;
    reportPrintFailure(p, reason);
    return nullptr;
}

QString PrinterPage::end()
{
    ended_ = true;
    // Only the first failure is kept as the reason.
    QString reason;
    if (painter_ && painter_->isActive() && !painter_->end())
        reason = QStringLiteral("The page could not be finished.");
    if (file_) {
        // Buffered bytes reach the disk here; a full disk shows only now.
        if (!file_->flush() && reason.isEmpty())
            reason = file_->errorString();
        // Closing writes what is left, so its error is read afterwards.
        file_->close();
        if (file_->error() != QFileDevice::NoError && reason.isEmpty())
            reason = file_->errorString();
    } else if (printer_->printerState() == QPrinter::Error && reason.isEmpty()) {
        reason = QStringLiteral("The printer reported an error.");
    }
    return reason;
}

bool PrinterPage::Finish()
{
    // A page already ended counts as sent, and nothing is reported twice.
    if (ended_)
        return true;
    const QString reason = end();
    if (reason.isEmpty())
        return true;
    reportPrintFailure(*printer_, reason);
    return false;
}

std::unique_ptr<PrinterPage> OpenPrinterDialog(const PrinterSetup* setup, QWidget* parent)
{
    auto printer = std::make_unique<QPrinter>();
    // Without a setup the printer keeps its own default layout.
    if (setup)
        printer->setPageLayout(setup->pageLayout());
    offerFileName(*printer);
    QPrintDialog dialog(printer.get(), parent);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    // Ownership of the accepted printer passes to the page.
    return PrinterPage::begin(std::move(printer));
}
