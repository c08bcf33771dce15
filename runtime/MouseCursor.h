/*
 * Names the three pointer shapes a cursor can take.
 */
#pragma once

enum class MouseCursor { StandardPointer, HandOpen, FingerPointer };
