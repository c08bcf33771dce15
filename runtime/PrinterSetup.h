#pragma once
#include <QPageLayout>

#include <memory>

class QPainter;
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

// One printed page being drawn. The page goes out when the object is let go.
class PrinterPage {
public:
    explicit PrinterPage(std::unique_ptr<QPrinter> printer);
    ~PrinterPage();
    QPainter& painter() { return *painter_; }
    QPrinter& printer() { return *printer_; }

private:
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
};

// Shows the printer dialog on the given page settings, or on the defaults
// when setup is null. Answers the page to draw on, or none on cancel.
std::unique_ptr<PrinterPage> OpenPrinterDialog(const PrinterSetup* setup, QWidget* parent = nullptr);
