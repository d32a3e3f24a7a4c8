#pragma once
// Readable failure messages for the drawing types.
#include "reports/canvas.hpp"

#include <ostream>

namespace zelvo::reports {

inline void PrintTo(const Point& p, std::ostream* os) {
    *os << "(" << p.x << ", " << p.y << ")";
}
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "[" << r.left << ", " << r.top << " - " << r.right << ", " << r.bottom << "]";
}

} // namespace zelvo::reports
