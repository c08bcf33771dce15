#pragma once
// The open main window for tests that drive its controls, with a count of the
// canvas's paints and a watch on error reports.
#include "CanvasPaintCounter.h"
#include "ErrorReportWatch.h"
#include "Window1Fixture.h"

#include <memory>

class Window1ControlsFixture : public OpenWindow1Fixture {
protected:
    void SetUp() override
    {
        OpenWindow1Fixture::SetUp();
        paintCounter = std::make_unique<CanvasPaintCounter>(window->Canvas1()->widget());
    }

    void TearDown() override
    {
        paintCounter.reset();
        OpenWindow1Fixture::TearDown();
        EXPECT_TRUE(errors.reports.empty()) << "first report: " << errors.reports.front();
    }

    // The paints that reached the canvas since the last call.
    int canvasPaints()
    {
        settle();
        const int paints = paintCounter->paints();
        paintCounter->reset();
        return paints;
    }

    std::unique_ptr<CanvasPaintCounter> paintCounter;
    ErrorReportWatch errors;
};
