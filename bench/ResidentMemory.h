#pragma once
// The process's resident memory as Linux reports it in /proc/self/status.
#include <fstream>
#include <optional>
#include <string>

// The figure of that line ("VmRSS", "VmHWM": now and at its peak), in MB.
inline std::optional<double> residentMb(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key + ":", 0) == 0)
            return std::stod(line.substr(key.size() + 1)) / 1024; // the line gives kB
    return std::nullopt;
}

// Starts the peak anew from the present resident memory; answers whether the kernel allowed it.
inline bool resetPeakResident()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return clear.good();
}
