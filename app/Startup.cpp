#include "Startup.h"

#include "App.h"
#include "MenuBar1.h"
#include "Runtime.h"
#include "Window1.h"
#include "resources/AppIcon.h"

#include <QApplication>

#include <exception>

namespace Startup {

void InitFileTypes()
{
    // The program opens no documents.
}

void NewAppInstance()
{
    auto app = New<App>();
    app->Constructor();
    app->SetVersionData(1, 0, 0, 0, 0, "", "", "");
    // The menu bar exists before any window, so every window can show it.
    app->MenuBar = MenuBar1::instance();
    RuntimeRegisterAppObject(app);
}

void ApplicationAddMenuHandlers()
{
    // The windows bind their own menu commands.
}

void EarlyStartup()
{
    InitFileTypes();
    NewAppInstance();
    ApplicationAddMenuHandlers();
}

void MakeDefaultView()
{
    // The window shows itself: its layout marks it visible.
    Window1::instance();
}

void LateStartup()
{
    MakeDefaultView();
}

void Main()
{
    try {
        EarlyStartup();
        RunFrameworkInitialization(LateStartup);
        RuntimeRun();
    } catch (...) {
        RuntimeUnhandledException(std::current_exception());
    }
}

int Run(int argc, char** argv)
{
    // Start arguments change nothing: Qt sees only the program's name, so its
    // own options (-reverse, -qwindowtitle, -platform ...) cannot alter the
    // window. Qt keeps a reference to the count for the whole run.
    static int argumentCount = argc > 0 ? 1 : 0;
    QCoreApplication::setApplicationName(QString::fromUtf8(ProductName));
    RuntimeInit(argumentCount, argv);
    QApplication::setWindowIcon(AppIcon::load());
    Main();
    RuntimePerformFinalizers();
    return RuntimeExit();
}

} // namespace Startup
