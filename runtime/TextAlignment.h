#pragma once
#include <Qt>

// How a label or a text field places its text; Default is left.
enum class TextAlignment { Default = 0, Left = 1, Center = 2, Right = 3 };

// The same placement for Qt: horizontally as stored, vertically centred.
Qt::Alignment qtAlignment(TextAlignment alignment);
