/*
 * Builds, applies and inverts the affine transforms that drawing follows from an object out to the
 * view and picking follows back.
 */
#include "platform/display/geometry.h"

#include <cmath>
#include <numbers>

namespace wumble {

Matrix Matrix::placed(Point at, Point scale, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    return {cos * scale.x, sin * scale.x, -sin * scale.y, cos * scale.y, at.x, at.y};
}

Rect Matrix::apply(const Rect& box) const {
    // The centre maps to the centre, and absolute values add up what each side contributes: a 10
    // by 4 box turned by 90 degrees becomes 4 by 10.
    const Point middle = apply(box.centre());
    const float width = std::abs(a) * box.width + std::abs(c) * box.height;
    const float height = std::abs(b) * box.width + std::abs(d) * box.height;
    return {middle.x - width / 2, middle.y - height / 2, width, height};
}

Matrix Matrix::inverse() const {
    const float determinant = a * d - b * c;
    if (std::abs(determinant) < 1e-9F) return {0, 0, 0, 0, 1e9F, 1e9F};
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

}  // namespace wumble
