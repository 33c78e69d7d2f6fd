/*
 * Works out the value of each channel of a place on a given frame. `PlaceChange` holds the
 * channels that a node sets, and `PlaceTracks` files them as keys in one `Track` per channel, so
 * each channel moves between keys of its own and one without keys stays at rest.
 */
#include "bake/track.h"

#include <cmath>

namespace wumble::bake {

float smooth(float time) {
    return time * time * (3 - 2 * time);
}

int readHold(const Node& node) {
    if (!node) return 1;
    const int frames = node.integer();
    if (frames < 1) throw node.error("a hold is at least one frame");
    return frames;
}

Ease readEase(const Node& node) {
    // Each turns a time from 0 to 1 into a share of the way. `back` overshoots: at 0.5 it gives 1
    // + 0.25 * 0.35 = 1.0875. `step` stays at 0, and the value jumps on the frame of the key
    // itself.
    static const std::map<std::string, Ease> eases{
        {"smooth", smooth},
        {"linear", [](float t) { return t; }},
        {"in", [](float t) { return t * t; }},
        {"out", [](float t) { return t * (2 - t); }},
        {"back", [](float t) { return 1 + (t - 1) * (t - 1) * (2.7F * (t - 1) + 1.7F); }},
        {"step", [](float) { return 0.0F; }},
    };
    if (!node) return smooth;
    const auto ease = eases.find(node.text());
    if (ease == eases.end()) throw node.error("unknown ease '" + node.text() + "'");
    return ease->second;
}

// Ahead of the first key, the way leads from `start` on `firstFrame`: from 0 on frame 1 to a
// linear key of 10 on frame 11, frame 6 gives 5. The ease is that of the key ahead, and after the
// last key its value stays.
float Track::at(int frame, int firstFrame, float start) const {
    const auto next = keys.upper_bound(frame);
    if (next != keys.begin()) {
        firstFrame = std::prev(next)->first;
        start = std::prev(next)->second.value;
    }
    if (next == keys.end() || frame <= firstFrame) return start;
    const float time = static_cast<float>(frame - firstFrame) / static_cast<float>(next->first - firstFrame);
    return std::lerp(start, next->second.value, next->second.ease(time));
}

Matrix matrixOf(const Place& place) {
    return Matrix::placed({place[posX], place[posY]}, {place[scaleX], place[scaleY]}, place[turn]);
}

PlaceChange::PlaceChange(const Node& node) {
    if (const Node& at = node["at"]) {
        values[posX] = at.point().x;
        values[posY] = at.point().y;
    }
    if (const Node& scale = node["scale"]) {
        values[scaleX] = scale.scale().x;
        values[scaleY] = scale.scale().y;
    }
    if (const Node& rotate = node["rotate"]) values[turn] = rotate.number();
    if (const Node& alpha = node["alpha"]) values[opacity] = alpha.number();
}

Place PlaceChange::over(Place place) const {
    for (int channel = 0; channel < channelCount; ++channel) place[channel] = values[channel].value_or(place[channel]);
    return place;
}

void PlaceTracks::add(int frame, const PlaceChange& change, Ease ease) {
    for (int channel = 0; channel < channelCount; ++channel) {
        if (change.values[channel]) tracks[channel].add(frame, *change.values[channel], ease);
    }
}

Place PlaceTracks::at(int frame, int firstFrame, const Place& start, Place rest) const {
    for (int channel = 0; channel < channelCount; ++channel) {
        if (!tracks[channel].empty()) rest[channel] = tracks[channel].at(frame, firstFrame, start[channel]);
    }
    return rest;
}

}  // namespace wumble::bake
