/*
 * Turns a clip's node into labels, stops, loops and placements with their stances by frame. Labels
 * come first, as other entries may name frames by them. The length comes after the children,
 * because without a stated one it rests on the highest frame met so far. Only then are children
 * laid out and cut to that length, with the rig's placements between those behind and those in
 * front. `hold` works on the finished stances, and repeats at the end are dropped after it, since
 * holding makes new ones.
 */
#include "bake/timeline.h"

#include <algorithm>

#include "bake/child.h"
#include "bake/pose.h"

namespace wumble::bake {
namespace {

const Keys clipKeys{"frames", "labels", "stop",  "loop",     "taps", "children",
                    "front",  "poses",  "child", "recolour", "hold"};
constexpr int defaultPoseFrames = 24;

// A B C C C becomes A B C. A placement can thus have fewer stances than frames, and its last one
// stands for the rest.
void dropRepeatedStances(Placement& placement) {
    auto& stances = placement.stances;
    const auto same = [](const Stance& a, const Stance& b) { return a.matrix == b.matrix && a.alpha == b.alpha; };
    while (stances.size() > 1 && same(stances.back(), stances[stances.size() - 2])) stances.pop_back();
}

class TimelineReader {
public:
    TimelineReader(const Node& node, Compiler& compiler) : node(node), compiler(compiler), errors(compiler.errors) {}

    ClipDefinition read() {
        const Rig* rig = node["rig"] ? &compiler.rig(node["rig"]) : nullptr;
        errors.attempt([&] { node.allowOnly(clipKeys, rig ? poseKeys(*rig) : Keys{}); });
        readLabels();
        errors.attempt([&] { readControl(); });
        std::vector<Child> behind = readChildren(node["children"]);
        std::ranges::move(readPoses(), std::back_inserter(behind));
        const std::vector<Child> before = readChildren(node["front"]);
        readLength(rig != nullptr);

        place(behind);
        if (rig)
            std::ranges::move(posed(node, *rig, frames, clip.frameCount, compiler),
                              std::back_inserter(clip.placements));
        place(before);
        errors.attempt([&] { holdPoses(); });
        for (Placement& placement : clip.placements) dropRepeatedStances(placement);
        checkMasks();
        return std::move(clip);
    }

private:
    void readLabels() {
        for (const auto& [name, entry] : node["poses"].entries()) {
            // The n-th pose gets frame n, so without a stated length the clip has room for all
            // poses.
            frames.highest = static_cast<int>(frames.labels.size()) + 1;
            frames.labels.push_back({frames.highest, name.text()});
        }
        for (const auto& [name, frame] : node["labels"].entries()) {
            if (node["poses"].has(name.text())) errors.add(name.error("label '" + name.text() + "' is doubled"));
            if (frame) frames.labels.push_back({frames.frame(frame), name.text()});
        }
        // Stable, so that on a shared frame a pose stays ahead of other labels.
        std::ranges::stable_sort(frames.labels, {}, &FrameLabel::frame);
        clip.labels = frames.labels;
    }

    void readControl() {
        const Node& stop = node["stop"];
        const bool isFlag = stop.isScalar() && (stop.text() == "true" || stop.text() == "false");
        std::set<int> stops;
        // With poses, a clip stops on frame 1 unless `stop` is `false`, and listed frames add to
        // that. The set sorts them and merges doubles: poses with `stop: [5, 3, 5]` give 1, 3, 5.
        if (isFlag ? stop.flag() : node["poses"].isMap()) stops.insert(1);
        if (!isFlag) {
            for (const Node& frame : stop.flattened()) stops.insert(frames.frame(frame));
        }
        clip.stops.assign(stops.begin(), stops.end());
        for (const auto& [frame, target] : node["loop"].entries()) {
            if (target) clip.loops.push_back({frames.frame(frame), frames.frame(target)});
        }
        if (node["taps"]) clip.taps = readTaps(node["taps"]);
    }

    void readLength(bool isPose) {
        if (isPose) {
            // Read only for its effect on `frames`, so that `highest` can count the keys.
            for (const auto& [frame, key] : node["keys"].entries()) frames.frame(frame);
        }
        const Node& stated = node["frames"];
        // Without a stated length, a rig clip whose highest frame is 10 gets 24 frames, and one
        // that goes up to 30 gets 30.
        clip.frameCount = stated ? frames.frame(stated) : std::max(frames.highest, isPose ? defaultPoseFrames : 1);
        for (const FrameLabel& label : clip.labels) {
            if (label.frame > clip.frameCount)
                errors.add(stated.error("label '" + label.name + "' lies beyond the end"));
        }
    }

    std::vector<Child> readChildren(const Node& list) {
        std::vector<Child> children;
        for (const Node& item : list.flattened()) {
            errors.attempt([&] {
                const Node child = asChild(item);
                child.allowOnly(childKeys);
                if (showsSomething(child)) children.push_back(readChild(child, frames, compiler));
            });
        }
        return children;
    }

    std::vector<Child> readPoses() {
        std::vector<Child> all;
        for (const auto& [label, entry] : node["poses"].entries()) {
            std::vector<Node> items = entry.flattened();
            for (Node& item : items) {
                item = asChild(item);
                // A child of a pose is shown on that pose's frame unless it states its own.
                if (!item["frames"]) item = item.with("frames", label.asScalar(frameOfPose(label)));
            }
            // An unnamed first child takes the name in `child`, which is the same for every pose.
            if (!items.empty() && !items[0]["name"]) items[0] = items[0].with("name", node["child"]);
            std::ranges::move(readChildren(entry.asList(items)), std::back_inserter(all));
        }
        return all;
    }

    /// By number, as the label may itself look like one.
    std::string frameOfPose(const Node& label) const {
        // Relies on `readLabels` having listed every pose.
        return std::to_string(std::ranges::find(clip.labels, label.text(), &FrameLabel::name)->frame);
    }

    void place(const std::vector<Child>& children) {
        for (const Child& child : children) {
            Placement placement = child.placement;
            placement.lastFrame = std::min(placement.lastFrame, clip.frameCount);
            // A child that begins after the end of the clip drops out.
            if (placement.firstFrame > placement.lastFrame) continue;
            placement.stances.clear();
            for (int frame = placement.firstFrame; frame <= placement.lastFrame; ++frame) {
                placement.stances.push_back(child.stanceOn(frame));
            }
            errors.attempt([&] {
                for (const Stance& stance : placement.stances) child.checkStance(stance);
            });
            clip.placements.push_back(std::move(placement));
        }
    }

    /// With `hold: n`, frame 1 is shown on frames 1 to n, frame n + 1 on the n after, and so on: a slow motion that
    /// looks the same at a lower rate is then drawn only as often as it changes.
    void holdPoses() {
        const int every = readHold(node["hold"]);
        if (every == 1) return;
        const auto held = [every](int frame) { return frame - (frame - 1) % every; };
        std::vector<Placement> placements;
        for (Placement& placement : clip.placements) {
            // The first sampled frame within the placement. With a hold of 3, frames 1, 4 and 7
            // are sampled, so a child on 2 to 8 starts on 4, and `last` becomes 9, the end of the
            // group that begins on 7, if the clip is that long.
            const int first = placement.firstFrame + (every - (placement.firstFrame - 1) % every) % every;
            const int last = std::min(held(placement.lastFrame) + every - 1, clip.frameCount);
            // With a hold of 3, a child on 2 to 3 lies between samples: `first` is 4 and `last` is
            // 3, so it drops out.
            if (first > last) continue;
            std::vector<Stance> stances;
            for (int frame = first; frame <= last; ++frame) {
                // Counted from the old first frame, which is why that is overwritten only after
                // the loop.
                const auto step = static_cast<std::size_t>(held(frame) - placement.firstFrame);
                stances.push_back(placement.stances[std::min(step, placement.stances.size() - 1)]);
            }
            placement.firstFrame = first;
            placement.lastFrame = last;
            placement.stances = std::move(stances);
            placements.push_back(std::move(placement));
        }
        clip.placements = std::move(placements);
    }

    void checkMasks() {
        for (const Placement& placement : clip.placements) {
            // Looks at the final placements, so a mask whose child dropped out on the way counts
            // as missing.
            if (!placement.mask.empty() && std::ranges::count(clip.placements, placement.mask, &Placement::name) == 0) {
                errors.add(node.error("no child is named '" + placement.mask + "', which is used as a mask"));
            }
        }
    }

    const Node& node;
    Compiler& compiler;
    Errors& errors;
    FrameReader frames;
    ClipDefinition clip;
};

}  // namespace

ClipDefinition readTimeline(const Node& clip, Compiler& compiler) {
    // `read` moves the clip out of the reader, so each reader serves one call.
    return TimelineReader(clip, compiler).read();
}

}  // namespace wumble::bake
