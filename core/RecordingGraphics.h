#pragma once
#include "Graphics.h"

#include <string>
#include <vector>

// A surface that draws nothing and logs every call with its arguments, one
// line per call, such as "line 300 1200 900 -400" or "string \"Time\" 603 8".
class RecordingGraphics : public Graphics {
public:
    explicit RecordingGraphics(double height = 553) : height_(height) {}

    void setDrawingColor(Color color) override;
    void setPenSize(double width) override;
    void setFontName(const std::string& name) override;
    void setFontSize(float size) override;
    double Height() const override { return height_; }

    void DrawLine(double x1, double y1, double x2, double y2) override;
    void DrawOval(double x, double y, double width, double height) override;
    void DrawString(const std::string& text, double x, double y, double wrap, bool condense) override;
    void FillRect(double x, double y, double width, double height) override;

    const std::vector<std::string>& calls() const { return calls_; }
    void clear() { calls_.clear(); }

    // The text of a number in the log: whole numbers without a point.
    static std::string number(double value);

private:
    void log(std::string call) { calls_.push_back(std::move(call)); }

    double height_;
    std::vector<std::string> calls_;
};
