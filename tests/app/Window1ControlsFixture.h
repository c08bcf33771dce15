#pragma once
// The open main window for tests that drive its controls, with a count of the
// canvas's paints and a watch on error reports: a handler that threw would
// otherwise leave only a line on standard error.
#include "CanvasPaintCounter.h"
#include "Window1Fixture.h"

#include "ErrorReport.h"

#include <memory>
#include <string>
#include <vector>

class Window1ControlsFixture : public OpenWindow1Fixture {
protected:
    void SetUp() override
    {
        ErrorReport::setObserver([this](const std::string& text) { errorReports.push_back(text); });
        OpenWindow1Fixture::SetUp();
        paintCounter = std::make_unique<CanvasPaintCounter>(window->Canvas1()->widget());
    }

    void TearDown() override
    {
        paintCounter.reset();
        OpenWindow1Fixture::TearDown();
        ErrorReport::setObserver(nullptr);
        EXPECT_TRUE(errorReports.empty()) << "first report: " << errorReports.front();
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
    std::vector<std::string> errorReports;
};
