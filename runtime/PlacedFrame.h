#pragma once
#include <QRect>
#include <QSize>

// Where a window frame of that size goes: centred over area, then moved as
// little as needed to lie wholly within screen (the screen's available area).
// A frame larger than the screen keeps its top-left corner on the screen, so
// its title bar can still be reached.
QRect placedFrame(QSize frame, const QRect& area, const QRect& screen);
