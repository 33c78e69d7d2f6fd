#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace wumble {

/// The fixed view, in the units that all content and all rules use.
inline constexpr float viewWidth = 800;
inline constexpr float viewHeight = 480;

struct Point {
    float x = 0;
    float y = 0;

    bool operator==(const Point&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float right() const { return x + width; }
    float bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    /// So is one whose sides are not numbers, as where stances have multiplied beyond all numbers.
    bool empty() const { return width <= 0 || height <= 0 || std::isnan(width) || std::isnan(height); }

    bool contains(Point p) const { return !empty() && p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom(); }

    Rect intersection(const Rect& other) const {
        const float left = std::max(x, other.x);
        const float top = std::max(y, other.y);
        return {left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    }

    bool overlaps(const Rect& other) const { return !intersection(other).empty(); }

    Rect united(const Rect& other) const {
        if (empty() || other.empty()) return empty() ? other : *this;
        const float left = std::min(x, other.x);
        const float top = std::min(y, other.y);
        return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
    }

    bool operator==(const Rect&) const = default;
};

inline constexpr Rect viewRect{0, 0, viewWidth, viewHeight};

/// An affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    /// Scales, then turns clockwise, then moves.
    static Matrix placed(Point at, Point scale = {1, 1}, float degrees = 0);

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the transformed rectangle.
    Rect apply(const Rect& box) const;
    /// A collapsed transform has no inverse; its stand-in sends every point far out of the view.
    Matrix inverse() const;

    /// It may scale and mirror, but does not turn.
    bool isUpright() const { return b == 0 && c == 0; }

    /// `inner` is applied first.
    Matrix operator*(const Matrix& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    bool operator==(const Matrix&) const = default;
};

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const Colour&) const = default;
};

}  // namespace wumble
