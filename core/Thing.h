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
    std::int64_t position = 2;  // 0: ends at the origin (extends left); 1: starts there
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
