#pragma once

// Where a window is placed when first shown: where the platform puts it,
// centred over its parent window (the active window), or centred on the screen.
enum class WindowPlacement { Default = 0, ParentCentered = 1, MainScreenCentered = 2 };

// A window's stored properties. Width and height are the content area that
// holds the controls; the menu bar, if shown, comes on top of it.
struct WindowRecord {
    int width;
    int height;
    const char* title;
    bool resizeable = false;
    bool hasCloseButton = true;
    bool hasMinimizeButton = true;
    bool hasMaximizeButton = false;
    WindowPlacement placement = WindowPlacement::MainScreenCentered;
    bool visible = true;
    bool menuBarVisible = true;
};
