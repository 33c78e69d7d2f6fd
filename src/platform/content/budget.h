#pragma once

// What any unit file may cost, whatever it says: the readers refuse more, and the baker never writes it. Each bound
// leaves a wide margin over what the game's own units need (docs/content.md gives both).

#include <cstddef>
#include <cstdint>

namespace wumble::budget {

/// The bytes of one record, a clip's, a picture's or the index, and the numbers, texts and lists within it: what the
/// record takes once read grows with the count of its items.
inline constexpr std::size_t recordBytes = std::size_t{1} << 20;
inline constexpr std::size_t recordItems = 65'536;

/// How many instances a class may grow into, itself and all that its timelines place on any of their frames, counted
/// through every clip that it holds.
inline constexpr std::int64_t instances = 100'000;
/// The stances that all the clips of one unit hold, once read: a run that several children name counts for each.
inline constexpr std::int64_t stances = 1'000'000;

/// Where content lies and how large it is, in view units: boxes of pictures, text fields and areas.
inline constexpr float farthest = 10'000;
/// How far a stance may move its child, and how much it may enlarge it along either axis.
inline constexpr float farthestMove = 10'000;
inline constexpr float mostScale = 100;

/// A text field's letters, in view units, and its text, in bytes.
inline constexpr float leastTextSize = 1;
inline constexpr float textSize = 200;
inline constexpr std::size_t textBytes = 1'000;

/// The pixels of lettering set for one text field, and the texture memory that one frame may draw from.
inline constexpr std::size_t letteringPixels = std::size_t{4} << 20;
inline constexpr std::size_t frameTextureBytes = std::size_t{96} << 20;

}  // namespace wumble::budget
