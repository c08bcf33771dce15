#pragma once
#include <QPageLayout>

#include <QString>

#include <memory>

class QFile;
class QPainter;
class QPdfWriter;
class QPrinter;
class QWidget;

// The page settings of this run, kept in memory only.
class PrinterSetup {
public:
    PrinterSetup();
    ~PrinterSetup();

    // Shows the page-setup dialog; answers true when the user confirmed.
    bool PageSetupDialog(QWidget* parent = nullptr);

    const QPageLayout& pageLayout() const { return layout_; }
    void setPageLayout(const QPageLayout& layout) { layout_ = layout; }

private:
    QPageLayout layout_;
};

// One printed page being drawn. Finish sends it; a page let go without
// Finish is still ended and sent, silently.
class PrinterPage {
public:
    ~PrinterPage();
    QPainter& painter() { return *painter_; }
    // The printer with the settings the user chose.
    QPrinter& printer() { return *printer_; }

    // Begins the page on that printer. A page that cannot be begun is reported
    // to the user and answers none.
    static std::unique_ptr<PrinterPage> begin(std::unique_ptr<QPrinter> printer);

    // Ends the page and sends it out. A page that could not be completely
    // drawn or written is reported to the user, naming the file and the
    // reason; answers whether the page went out.
    bool Finish();

private:
    explicit PrinterPage(std::unique_ptr<QPrinter> printer);
    // The reason the page failed, or empty.
    QString end();

    std::unique_ptr<QPrinter> printer_;
    // Output to a file is written through a file of our own, whose write
    // errors can be read; a real printer's page goes through the printer.
    std::unique_ptr<QFile> file_;
    std::unique_ptr<QPdfWriter> pdf_;
    std::unique_ptr<QPainter> painter_;
    bool ended_ = false;
};

// Shows the printer dialog on the given page settings, or on the defaults
// when setup is null. Answers the page to draw on, or none on cancel or when
// the page could not be begun (which is reported).
std::unique_ptr<PrinterPage> OpenPrinterDialog(const PrinterSetup* setup, QWidget* parent = nullptr);
