#pragma once
#include <functional>
#include <memory>
#include <string>

class QImage;

// The life of the program on Qt: start the toolkit, run the late start-up,
// run the event loop, run the finalisers, shut down with an exit code.

// Starts Qt. The arguments go to Qt only. The program names its product
// itself (QCoreApplication::setApplicationName); the runtime reads that name
// for its reports and the offered print file.
void RuntimeInit(int& argc, char** argv);
// Calls the late start-up once, before the event loop runs.
void RunFrameworkInitialization(const std::function<void()>& lateStartup);
// Runs the event loop until the application quits; returns at once if a quit
// was asked for before it started. An exception that Qt lets out of the loop
// is reported on standard error only, with the error exit code.
void RuntimeRun();
// Reports an exception that nothing handled.
void RuntimeUnhandledException(std::exception_ptr error);
void AddFinalizer(std::function<void()> finalizer);
void RuntimePerformFinalizers();
// Shuts Qt down and answers the process exit code.
int RuntimeExit();

// Ends the event loop with that exit code.
void Quit(int exitCode);
// The exit code asked for so far (0 if none).
int RequestedExitCode();

// Hands a URL to the desktop (browser, mail program).
void ShowURL(const std::string& url);

// A picture delivered with the program, looked for beside the executable and
// in its installed data folder; none if it is missing or unreadable.
std::shared_ptr<const QImage> RuntimeGetPictureFromResourceManager(const std::string& fileName);
