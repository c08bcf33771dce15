#pragma once
#include <QIcon>

// The program icon for the windows' title bars and the task bar, in every
// size the build drew, from the images compiled into the executable.
class AppIcon {
public:
    static QIcon load();
};
