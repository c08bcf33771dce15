#include "ErrorReport.h"

#include "Runtime.h"
#include "RuntimeException.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <typeinfo>
#include <utility>

namespace {
struct ReportState {
    ErrorReport::Observer observer;
    ErrorReport::BoxShower boxShower;
    int paintDepth = 0;
    // The text of a box that waits for the running paint to end.
    std::string pendingBox;
    bool boxPending = false;
    // A box is up: a report raised while it runs (the box blocks the window,
    // which ends a held mouse press) goes to standard error only.
    bool boxUp = false;
};

ReportState& state()
{
    static ReportState instance;
    return instance;
}

bool hasDisplay()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr
        && QGuiApplication::platformName() != QLatin1String("offscreen")
        && QGuiApplication::platformName() != QLatin1String("minimal");
}

// The name the program gave its product, or the executable's name.
std::string productName()
{
    return QCoreApplication::applicationName().toStdString();
}

// "std::runtime_error" rather than the compiler's "St13runtime_error".
std::string readableTypeName(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                      &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

void writeReportLine(const std::string& product, const char* description)
{
    std::fprintf(stderr, "%s: unhandled exception: %s\n", product.c_str(), description);
    std::fflush(stderr);
}

// The last word when the report itself throws: a fixed text needs no memory.
void writeReportFailed() noexcept
{
    std::fputs("the error report itself failed\n", stderr);
}

bool isOutOfMemory(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::bad_alloc&) {
        return true;
    } catch (...) {
        return false;
    }
}

// Writes the report line; for exhausted memory a fixed text, with the
// product's name only if there is memory left to fetch it.
// Answers the text for a box, empty when memory ran out.
std::string writeLine(const std::exception_ptr& error)
{
    if (isOutOfMemory(error)) {
        std::string product;
        try {
            product = productName();
        } catch (...) {
        }
        writeReportLine(product, "std::bad_alloc: out of memory");
        return {};
    }
    std::string text = ErrorReport::describe(error);
    writeReportLine(productName(), text.c_str());
    return text;
}

void showBox(const std::string& text)
{
    if (state().boxShower) {
        state().boxShower(text);
    } else if (hasDisplay()) {
        QMessageBox::critical(nullptr, QString::fromStdString(productName()),
                              QStringLiteral("An unhandled exception occurred:\n%1\n\nThe program will end.")
                                  .arg(QString::fromStdString(text)));
    }
}

void showBoxAndQuit(const std::string& text) noexcept
{
    ReportState& s = state();
    if (!s.boxUp) {
        s.boxUp = true;
        try {
            showBox(text);
        } catch (...) {
            std::fputs("the error report's box failed\n", stderr);
        }
        s.boxUp = false;
    }
    Quit(ErrorReport::ExitCode);
}

// Runs from the event loop once the paint that made the report has ended.
void showPendingBox() noexcept
{
    ReportState& s = state();
    if (!s.boxPending)
        return;
    s.boxPending = false;
    showBoxAndQuit(std::exchange(s.pendingBox, {}));
}
} // namespace

std::string ErrorReport::describe(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const RuntimeException& e) {
        return std::string(e.className()) + ": " + e.what();
    } catch (const std::exception& e) {
        return readableTypeName(typeid(e)) + ": " + e.what();
    } catch (...) {
        return "unknown exception";
    }
}

void ErrorReport::setObserver(Observer newObserver)
{
    state().observer = std::move(newObserver);
}

void ErrorReport::setBoxShower(BoxShower shower)
{
    state().boxShower = std::move(shower);
}

void ErrorReport::report(std::exception_ptr error) noexcept
{
    ReportState& s = state();
    try {
        const std::string text = writeLine(error);
        if (s.observer) {
            s.observer(text.empty() ? describe(error) : text);
            return;
        }
        if (text.empty()) {
            Quit(ExitCode);
        } else if (s.paintDepth > 0) {
            // A modal box inside a paint would run the event loop with the
            // painter still active; the first report of the paint waits for its end.
            if (!s.boxPending) {
                s.boxPending = true;
                s.pendingBox = text;
            }
        } else {
            showBoxAndQuit(text);
        }
    } catch (...) {
        writeReportFailed();
        Quit(ExitCode);
    }
}

void ErrorReport::reportAfterEventLoop(std::exception_ptr error) noexcept
{
    try {
        writeLine(error);
    } catch (...) {
        writeReportFailed();
    }
    Quit(ExitCode);
}

ErrorReport::PaintScope::PaintScope() noexcept
{
    ++state().paintDepth;
}

ErrorReport::PaintScope::~PaintScope()
{
    ReportState& s = state();
    if (--s.paintDepth == 0 && s.boxPending) {
        // Queued, so the widget's painter and the backing store finish first.
        if (auto* app = QCoreApplication::instance())
            QTimer::singleShot(0, app, [] { showPendingBox(); });
        else
            showPendingBox();
    }
}
