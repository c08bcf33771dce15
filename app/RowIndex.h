#pragma once
#include <cstddef>
#include <string_view>

// The index of the first row of a stored table whose name field equals name;
// the table's size when no row does. Evaluated at compile time, it splits a
// table at a named row, so an added or removed row cannot shift the split.
template <class Row, std::size_t N>
constexpr std::size_t rowIndex(const Row (&rows)[N], const char* Row::*field, std::string_view name)
{
    for (std::size_t i = 0; i < N; ++i)
        if (rows[i].*field == name)
            return i;
    return N;
}
