#pragma once
// Keeps every text the error report is given while it lives: a handler that
// threw would otherwise leave only a line on standard error.
#include "ErrorReport.h"

#include <string>
#include <vector>

class ErrorReportWatch {
public:
    ErrorReportWatch()
    {
        ErrorReport::setObserver([this](const std::string& text) { reports.push_back(text); });
    }
    ~ErrorReportWatch() { ErrorReport::setObserver(nullptr); }
    ErrorReportWatch(const ErrorReportWatch&) = delete;
    ErrorReportWatch& operator=(const ErrorReportWatch&) = delete;

    std::vector<std::string> reports;
};
