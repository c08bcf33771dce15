#pragma once
// Qt's geometry prints readably in test failures.
#include <QRect>

#include <ostream>

inline void PrintTo(const QRect& r, std::ostream* out)
{
    *out << r.width() << "x" << r.height() << "+" << r.x() << "+" << r.y();
}
