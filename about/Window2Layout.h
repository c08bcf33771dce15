#pragma once
#include "Connection.h"
#include "ControlRecord.h"
#include "WindowRecord.h"

#include <span>

// The About window's stored properties, its controls in creation order and
// its event connections in the order they are made.
const WindowRecord& Window2LayoutWindow();
std::span<const ControlRecord> Window2LayoutControls();
std::span<const Connection> Window2LayoutConnections();
