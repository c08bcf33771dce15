#include "ErrorReport.h"

#include "Runtime.h"
#include "RuntimeException.h"

#include <QApplication>
#include <QMessageBox>

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace {
ErrorReport::Observer& observer()
{
    static ErrorReport::Observer instance;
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
    observer() = std::move(newObserver);
}

void ErrorReport::report(std::exception_ptr error) noexcept
{
    try {
        const std::string text = describe(error);
        const std::string product = productName();
        std::fprintf(stderr, "%s: unhandled exception: %s\n", product.c_str(), text.c_str());
        std::fflush(stderr);
        if (observer()) {
            observer()(text);
            return;
        }
        if (hasDisplay())
            QMessageBox::critical(nullptr, QString::fromStdString(product),
                                  QStringLiteral("An unhandled exception occurred:\n%1\n\nThe program will end.")
                                      .arg(QString::fromStdString(text)));
        Quit(ExitCode);
    } catch (...) {
        std::fputs("the error report itself failed\n", stderr);
    }
}
