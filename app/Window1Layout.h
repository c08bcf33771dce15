#pragma once
#include "Connection.h"
#include "ControlRecord.h"

#include <span>

// The main window's stored controls, in creation order, and its event
// connections, in the order they are made.
std::span<const ControlRecord> Window1LayoutControls();
std::span<const Connection> Window1LayoutConnections();
