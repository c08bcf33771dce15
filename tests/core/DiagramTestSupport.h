#pragma once
// What the diagram tests share: a fixture that puts every shared value back to
// its start value, and the expected drawings.
#include "DiagramDrawings.h"
#include "Globals.h"
#include "GlobalsState.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// A table case prints as its name in test output, not as raw bytes. Bring it
// into a test file's namespace with `using ::PrintTo;` so lookup finds it.
template <class Case>
    requires requires(const Case& c) { std::string(c.name); }
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

class DiagramTest : public ::testing::Test {
protected:
    void SetUp() override { resetGlobals(); }
    void TearDown() override { resetGlobals(); }
};

// The canvas size recorded when the main window opens, and the start unit step applied.
class OpenedDiagramTest : public DiagramTest {
protected:
    void SetUp() override
    {
        DiagramTest::SetUp();
        Globals::gw = 636;
        Globals::gh = 553;
        Globals::calcUnits();
    }
};
