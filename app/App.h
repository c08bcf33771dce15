#pragma once
#include "Application.h"

// The application object. It handles no application event of its own.
class App : public Application {
public:
    void Constructor() {}
};
