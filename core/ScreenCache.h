#pragma once
#include "GroundCache.h"
#include "LayerCache.h"
#include "TextCache.h"

// What a screen surface keeps from one paint to the next; one per canvas.
struct ScreenCache {
    GroundCache ground;
    TextCache texts;
    LayerCache layer;
};
