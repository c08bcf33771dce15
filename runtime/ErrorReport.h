#pragma once
#include <exception>
#include <functional>
#include <string>

// The one place where an exception that escaped program code ends up: from an
// event handler, a menu command, a paint or start-up. It writes the report to
// standard error, shows it in a message box where there is a display, and
// asks the event loop to end with a non-zero exit code.
//
// No box is shown when memory has run out or the event loop has already been
// left: building a dialog then would fail in turn. A report made during a
// paint shows its box once the paint has ended.
class ErrorReport {
public:
    static constexpr int ExitCode = 1;

    // The text of the report for an exception: its class name and message.
    static std::string describe(std::exception_ptr error);

    // Reports the exception. Never throws.
    static void report(std::exception_ptr error) noexcept;

    // Reports an exception that left the event loop: standard error and the
    // exit code only. Never throws.
    static void reportAfterEventLoop(std::exception_ptr error) noexcept;

    // Tests observe reports here instead of a message box and the exit request.
    using Observer = std::function<void(const std::string& text)>;
    static void setObserver(Observer observer);

    // Tests replace the message box here (the exit request stays real); an
    // empty function brings back the real box.
    using BoxShower = std::function<void(const std::string& text)>;
    static void setBoxShower(BoxShower shower);

    // While one of these lives, a paint is running: boxes wait until it ends.
    class PaintScope {
    public:
        PaintScope() noexcept;
        ~PaintScope();
        PaintScope(const PaintScope&) = delete;
        PaintScope& operator=(const PaintScope&) = delete;
    };

    // Runs program code at a boundary with Qt: nothing it throws gets past.
    template <class F>
    static bool guarded(F&& body) noexcept
    {
        try {
            body();
            return true;
        } catch (...) {
            report(std::current_exception());
            return false;
        }
    }
};
