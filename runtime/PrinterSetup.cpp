#include "PrinterSetup.h"

#include <QCoreApplication>
#include <QDir>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace {
// Without installed printers Qt offers only printing to a PDF file, whose
// default name is a folder; give it a usable one, named after the product.
void offerFileName(QPrinter& printer)
{
    if (printer.outputFileName().isEmpty())
        printer.setOutputFileName(QDir::home().filePath(QCoreApplication::applicationName() + QStringLiteral(".pdf")));
}
} // namespace

PrinterSetup::PrinterSetup() : layout_(QPrinter().pageLayout()) {}
PrinterSetup::~PrinterSetup() = default;

bool PrinterSetup::PageSetupDialog(QWidget* parent)
{
    QPrinter printer;
    printer.setPageLayout(layout_);
    QPageSetupDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    layout_ = printer.pageLayout();
    return true;
}

PrinterPage::PrinterPage(std::unique_ptr<QPrinter> printer)
    : printer_(std::move(printer)), painter_(std::make_unique<QPainter>(printer_.get()))
{
}

PrinterPage::~PrinterPage()
{
    painter_->end();
}

std::unique_ptr<PrinterPage> OpenPrinterDialog(const PrinterSetup* setup, QWidget* parent)
{
    auto printer = std::make_unique<QPrinter>();
    if (setup)
        printer->setPageLayout(setup->pageLayout());
    offerFileName(*printer);
    QPrintDialog dialog(printer.get(), parent);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return std::make_unique<PrinterPage>(std::move(printer));
}
