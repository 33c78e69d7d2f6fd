#pragma once

#include <array>
#include <map>
#include <optional>

#include "bake/node.h"
#include "platform/display/definitions.h"

namespace wumble::bake {

/// Maps the share of the time that has passed to the share of the way.
using Ease = float (*)(float);

float smooth(float time);
/// `smooth` when absent.
Ease readEase(const Node& node);
/// The frames for which `hold` keeps each pose or value: 1 when absent.
int readHold(const Node& node);

/// A number that moves between keys.
class Track {
public:
    void add(int frame, float value, Ease ease) { keys[frame] = {value, ease}; }
    bool empty() const { return keys.empty(); }
    /// The value on `frame`, when it sets out from `start` on `firstFrame`.
    float at(int frame, int firstFrame, float start) const;

private:
    struct Key {
        float value;
        Ease ease;
    };

    std::map<int, Key> keys;
};

/// The numbers that place a child, a bone or a reach.
enum Channel : std::uint8_t { posX, posY, scaleX, scaleY, turn, opacity, channelCount };

template <class T>
using PerChannel = std::array<T, channelCount>;

using Place = PerChannel<float>;
inline constexpr Place unmoved{0, 0, 1, 1, 0, 1};
Matrix matrixOf(const Place& place);

/// What a map says with `at`, `scale`, `rotate` and `alpha`.
struct PlaceChange {
    PlaceChange() = default;
    explicit PlaceChange(const Node& node);
    Place over(Place place) const;

    PerChannel<std::optional<float>> values;
};

/// A place whose channels move between the keys that name them.
struct PlaceTracks {
    void add(int frame, const PlaceChange& change, Ease ease);
    /// Channels without keys keep their value from `rest`; the others set out from `start` on `firstFrame`.
    Place at(int frame, int firstFrame, const Place& start, Place rest) const;

    PerChannel<Track> tracks;
};

}  // namespace wumble::bake
