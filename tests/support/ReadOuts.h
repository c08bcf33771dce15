#pragma once
// The main window's eight read-out labels, "black says" then "red says".
#include "Window1.h"

#include <array>
#include <string>
#include <vector>

inline std::array<Ref<Label>, 8> readOutLabels(const Window1& window)
{
    return {window.Label2(), window.Label3(), window.Label4(), window.Label5(),
            window.Label6(), window.Label7(), window.Label8(), window.Label9()};
}

// Their texts.
inline std::vector<std::string> readOuts(const Window1& window)
{
    std::vector<std::string> texts;
    for (const Ref<Label>& label : readOutLabels(window))
        texts.push_back(label->Caption());
    return texts;
}
