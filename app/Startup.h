#pragma once

// The program's life from process start to exit, in this order: Qt comes up
// (the Globals start values are already in place), early start-up makes the
// application object and its menu bar, late start-up opens the main window,
// the event loop runs, the finalisers run, and the exit code goes back.
namespace Startup {

// The product's name, given to Qt as the application name before Qt comes up.
inline constexpr const char* ProductName = "Sarvik Diagram";

int Run(int argc, char** argv);

void Main();
void EarlyStartup();
void InitFileTypes();
void NewAppInstance();
void ApplicationAddMenuHandlers();
void LateStartup();
void MakeDefaultView();

} // namespace Startup
