#pragma once

// Finding things on the stage as a player would: by what is shown, and by where a tap lands.

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/display/clip.h"

namespace wumble {

class Stage;

/// Every shown object that has a name, back to front, parents first.
std::vector<Clip> shownObjects(const Stage& stage);

/// The topmost shown object with this path; failing that a hidden one; failing that nothing.
Clip objectAt(const Stage& stage, std::string_view path);

/// A point in whole view units where a tap reports `object`: near its middle, and clear of its edge if possible.
std::optional<Point> findTapPoint(const Stage& stage, const Clip& object);

/// Each shown, named object's `path`, `class`, `frame`, `label`, `box` and `tapAt` (a point where a tap reports it,
/// or null): what a test reads to find where to tap. With `path`, only the objects of that path, which is quicker.
nlohmann::ordered_json describeShown(const Stage& stage, std::string_view path = {});

}  // namespace wumble
