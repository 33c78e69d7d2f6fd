#pragma once

// One frame of the view as a flat list of commands, back to front: all that a renderer needs to know.

#include <string>
#include <variant>
#include <vector>

#include "platform/display/definitions.h"

namespace wumble {

/// An outer glow. `blur` is its width in view units; `strength` multiplies the blurred silhouette.
struct Glow {
    Colour colour;
    float opacity = 1;
    float blur = 5;
    float strength = 1;

    bool operator==(const Glow&) const = default;
};

// Every matrix leads from the thing's own box to view units.
namespace draw {

struct Sprite {
    const Picture* picture = nullptr;
    Matrix matrix;
    float alpha = 1;

    bool operator==(const Sprite&) const = default;
};

struct Fill {
    Rect box;
    Colour colour;
    Matrix matrix;
    float alpha = 1;

    bool operator==(const Fill&) const = default;
};

struct Text {
    const TextField* field = nullptr;
    std::string text;
    Matrix matrix;
    float alpha = 1;

    bool operator==(const Text&) const = default;
};

/// The commands up to the matching `End` are drawn with a glow behind them. They lie within `box`.
struct BeginGlow {
    Glow glow;
    Rect box;

    bool operator==(const BeginGlow&) const = default;
};

/// The commands up to the matching `BeginMasked` are the mask's shape, which lies within `box`; those from there
/// to `End` are seen through it.
struct BeginMask {
    Rect box;

    bool operator==(const BeginMask&) const = default;
};

struct BeginMasked {
    bool operator==(const BeginMasked&) const = default;
};

struct End {
    bool operator==(const End&) const = default;
};

using Command = std::variant<Sprite, Fill, Text, BeginGlow, BeginMask, BeginMasked, End>;

}  // namespace draw

/// Two equal lists draw the same picture, so an unchanged frame need not be drawn again.
using DrawList = std::vector<draw::Command>;

}  // namespace wumble
