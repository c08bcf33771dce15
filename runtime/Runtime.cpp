/*
 * Keeps the process-wide Qt life in one RuntimeState: the QApplication, the registered finalizers,
 * a quit flag and the exit code. Quit stores its code and the flag, so a quit asked for before the
 * loop makes RuntimeRun return without entering exec. RuntimeExit reads the code first, then lets
 * go of the windows before the QApplication is destroyed.
 */
#include "Runtime.h"

#include "ErrorReport.h"
#include "Window.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QImage>
#include <QStyleFactory>
#include <QUrl>

#include <vector>

namespace {
struct RuntimeState {
    std::unique_ptr<QApplication> app;
    std::vector<std::function<void()>> finalizers;
    bool quitRequested = false;
    int exitCode = 0;
};

RuntimeState& state()
{
    // A function-local static is built on the first call, so any caller finds it ready, whatever
    // the order of static start-up.
    static RuntimeState instance;
    return instance;
}
} // namespace

void RuntimeInit(int& argc, char** argv)
{
    // A second call, or one made after a Qt application already exists, does nothing, so the
    // arguments reach Qt only once.
    if (QCoreApplication::instance())
        return;
    state().app = std::make_unique<QApplication>(argc, argv);
    // One look on every desktop, so the fixed pixel layout fits.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

void RunFrameworkInitialization(const std::function<void()>& lateStartup)
{
    lateStartup();
}

void RuntimeRun()
{
    // Set by a Quit made before the loop; the code Quit stored stays the exit code.
    if (state().quitRequested)
        return;
    try {
        // exec's return value replaces what Quit stored; after Quit(3) during the loop, exec
        // returns 3.
        state().exitCode = QApplication::exec();
    } catch (...) {
        // Qt itself threw (out of memory, most likely) and the loop is gone:
        // no dialog can run any more.
        ErrorReport::reportAfterEventLoop(std::current_exception());
    }
}

void RuntimeUnhandledException(std::exception_ptr error)
{
    ErrorReport::report(error);
}

void AddFinalizer(std::function<void()> finalizer)
{
    // Kept in registration order; nothing runs until RuntimePerformFinalizers.
    state().finalizers.push_back(std::move(finalizer));
}

void RuntimePerformFinalizers()
{
    // Last registered, first run: later objects may depend on earlier ones.
    auto finalizers = std::move(state().finalizers);
    // A moved-from vector has an unspecified state; clearing it means a finalizer that registers
    // another adds it to a fresh list that this pass does not run.
    state().finalizers.clear();
    for (auto it = finalizers.rbegin(); it != finalizers.rend(); ++it)
        ErrorReport::guarded(*it);
}

int RuntimeExit()
{
    const int code = state().exitCode;
    // Before the reset, so the windows' Qt widgets are deleted while the QApplication still
    // exists.
    RuntimeReleaseWindows();
    state().app.reset();
    return code;
}

void Quit(int exitCode)
{
    state().quitRequested = true;
    state().exitCode = exitCode;
    QCoreApplication::exit(exitCode);
}

int RequestedExitCode()
{
    return state().exitCode;
}

void ShowURL(const std::string& url)
{
    QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

std::shared_ptr<const QImage> RuntimeGetPictureFromResourceManager(const std::string& fileName)
{
    const QString name = QString::fromStdString(fileName);
    const QString appDir = QCoreApplication::applicationDirPath();
    // Searched in this order; for a file present both beside the executable and in resources, the
    // copy beside the executable is returned.
    const QStringList folders{appDir, appDir + QStringLiteral("/resources"),
                              appDir + QStringLiteral("/../share/sarvik-diagram")};
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(name);
        QImage picture;
        // A file that exists but does not load does not stop the search; the next folder is tried.
        if (QFileInfo::exists(path) && picture.load(path))
            return std::make_shared<const QImage>(std::move(picture));
    }
    return nullptr;
}
