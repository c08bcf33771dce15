#pragma once
#include "Color.h"

#include <cstdint>

class Graphics;

// The rod one observer carries, at rest in that observer's frame with its
// near end on the origin, drawn at the time of our frame (Globals::theTime).
class Thing {
public:
    virtual ~Thing() = default;

    std::int64_t length = 144;  // pixels, in the rod's own frame
    // Which way the rod extends from its near end on the origin. 0: to the
    // left (smaller x); 1: to the right. Any other value, such as the start
    // value 2, draws nothing but the pen and colour settings: the main
    // window's position slider writes 0 or 1 before every drawing.
    std::int64_t position = 2;
    bool isVisible = false;
    bool hasShadow = false;
    bool hasTrace = false;
    Color cl{};
    std::int64_t index = 0;     // 0 black, 1 red; compared with Globals::ourSystem

    // The rod, its trace (world line of the far end) and its shadow (its
    // slice in the other frame projected onto that frame's space axis).
    virtual void Draw(Graphics& g);

private:
    void drawAtRestInOurFrame(Graphics& g, double s, double c, double t);
    void drawAtRestInOtherFrame(Graphics& g, double s, double c);
};
