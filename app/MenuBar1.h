#pragma once
#include "MenuBar.h"
#include "Ref.h"

// The application's one menu bar: "About ...", File and Edit.
class MenuBar1 : public MenuBar {
public:
    // The single instance, built on the first call.
    static Ref<MenuBar1> instance();

    void Constructor();
    void Untitled0(); // "About ..." on the bar itself
    void Untitled1(); // the File menu and its entries
    void Untitled2(); // the Edit menu and its entries

private:
    static Ref<MenuBar1>& implicitInstance();
};
