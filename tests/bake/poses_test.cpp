/*
 * Bakes poses from one small rig and checks where its body, elbow and hand come to lie, frame by
 * frame. A test writes poses that use the rig, takes them as clips, and reads each slot's origin
 * through its placement. The numbers follow from the rig: the arm is 40 long and hangs straight
 * down from the hips unless a reach, a word or a motion changes that.
 */
#include "bake/baked.h"

namespace wumble {
namespace {

using testing::ElementsAre;

// An arm of two bones, each 20 long, that hangs from (0, -50).
constexpr const char* rig = R"(
doll:
  bones:
    hips: {at: [0, -50]}
    arm: {on: hips}
    forearm: {on: arm, at: [0, 20], bend: -1}
    hand: {on: forearm, at: [0, 20]}
  slots:
    body: {name: body, on: hips, show: shape.red}
    elbow: {name: elbow, on: forearm, show: shape.blue}
    hand: {name: hand, on: hand, show: shape.blue, upright: true}
    mouth: {on: hips}
  words:
    body:
      stand: {}
      kneel: {bones: {hips: {at: [0, -10]}}, slots: {elbow: {behind: body}, mouth: shape.cut}}
  default: {body: stand}
  motions:
    bob: {period: 5, bones: {hips: {y: [0, -8]}}}
    breathe: {period: 32, bones: {hips: {y: [0, -8]}}}
    rock: {period: 12, bones: {hips: {y: [0, -8]}}}
    rockSlowly: {period: 12, hold: 3, bones: {hips: {y: [0, -8]}}}
    talk: {period: 6, slots: {mouth: [shape.red, shape.red, ~]}}
mirrored: {like: doll, bones: {hips: {scale: [-1, 1]}}}
)";

// Indexes a pose's placements in the order of the rig's slots. This holds while no slot is split
// or moved behind another; the mouth is empty in the word `stand` and adds nothing before them.
enum Slot { body, elbow, hand };

Baked poses(const std::string& yaml) {
    return Baked({{"doll.rig.yaml", rig}, {"poses.yaml", yaml}});
}

// The target (20, -30) is about 28.3 from the shoulder at (0, -50), so within reach, and two
// elbows fit: (0, -30) and (20, -50). The sign of `bend` picks one, and mirroring the hips picks
// the other while the hand stays put. A target 300 away is out of reach, so the arm lies straight
// towards it, with the hand at x = 40.
TEST(Poses, AReachBendsTheLimbOrPointsItStraight) {
    Baked baked = poses(R"(
Near: {rig: doll, reach: {hand: [20, -30]}}
OtherBend: {like: Near, bones: {forearm: {bend: 1}}}
Far: {rig: doll, reach: {hand: [300, -50]}}
Mirrored: {like: Near, rig: mirrored}
Moved: {like: Near, at: [100, 0], motion: [bob]})");
    const struct {
        const char* pose;
        Point elbow;
        Point hand;
    } cases[] = {{"Near", {0, -30}, {20, -30}},
                 {"OtherBend", {20, -50}, {20, -30}},
                 {"Far", {20, -50}, {40, -50}},
                 {"Mirrored", {20, -50}, {20, -30}}};
    for (const auto& each : cases) {
        const auto& slots = baked[each.pose].placements;
        EXPECT_THAT(originOn(1, slots[elbow]), isNear(each.elbow.x, each.elbow.y)) << each.pose;
        EXPECT_THAT(originOn(1, slots[hand]), isNear(each.hand.x, each.hand.y)) << each.pose;
        EXPECT_EQ(matrixOn(1, slots[hand]).b, 0) << "upright";
    }
    EXPECT_THAT(originOn(3, baked["Moved"].placements[hand]), isNear(120, -30)) << "it holds on while the body bobs";
}

// The arm first hangs with its hand at (0, -10). The hand itself goes straight to the target, so
// frame 3, halfway to the key at 5, has (10, -20), and after the key it stays there.
TEST(Poses, KeysMoveAReachFromWhereTheHandIs) {
    Baked baked = poses("A: {rig: doll, keys: {5: {reach: {hand: [20, -30]}, ease: linear}}}");
    EXPECT_THAT(originOn(1, baked["A"].placements[hand]), isNear(0, -10));
    EXPECT_THAT(originOn(3, baked["A"].placements[hand]), isNear(10, -20));
    EXPECT_THAT(originOn(24, baked["A"].placements[hand]), isNear(20, -30));
}

TEST(Poses, ANewWordEasesItsBonesInAndSplitsOnlyTheSlotsThatChange) {
    Baked baked = poses("A: {rig: doll, frames: 12, keys: {9: {body: kneel}}}");
    const ClipDefinition& pose = baked["A"];
    ASSERT_THAT(spansOf(pose), ElementsAre("elbow 9-12", "body 1-12", "elbow 1-8", "hand 1-12", "shape.cut 9-12"));
    // The hips move during the last frames before the key: still at -50 on frame 5, halfway on
    // frame 7, and down at -10 on frame 9. The body is placement 1 here, because the elbow's later
    // span goes behind it and comes first.
    EXPECT_THAT(originOn(5, pose.placements[1]), isNear(0, -50));
    EXPECT_THAT(originOn(7, pose.placements[1]), isNear(0, -30));
    EXPECT_THAT(originOn(9, pose.placements[1]), isNear(0, -10));
}

// A period of 5 does not divide 12 frames, so the bob runs as two cycles of 6, with its peak at
// frame 4 and a new start at frame 7. The mouth's three steps take 2 frames each: red for 4, then
// nothing for 2.
TEST(Poses, MotionsFitWholeCyclesAndSlowOnesAreDamped) {
    Baked baked = poses(R"(
Bob: {rig: doll, frames: 12, motion: [bob, talk]}
Short: {rig: doll, frames: 4, motion: [breathe]})");
    const ClipDefinition& bob = baked["Bob"];
    EXPECT_THAT(originOn(4, bob.placements[body]), isNear(0, -58));
    EXPECT_THAT(originOn(7, bob.placements[body]), isNear(0, -50));
    EXPECT_THAT(originOn(12, bob.placements[body]), isNear(0, originOn(2, bob.placements[body]).y));
    EXPECT_THAT(spansOf(bob), ElementsAre("body 1-12", "elbow 1-12", "hand 1-12", "shape.red 1-4", "shape.red 7-10"));
    // One whole cycle of `breathe` is squeezed from 32 frames into 4, and its height of 8 is
    // damped to 0.5.
    EXPECT_THAT(originOn(3, baked["Short"].placements[body]), isNear(0, -50.5));
}

TEST(Poses, AHeldMotionKeepsEachOfItsValuesForItsFrames) {
    Baked baked = poses(R"(
Rocks: {rig: doll, frames: 12, motion: [rock]}
RocksSlowly: {rig: doll, frames: 12, motion: [rockSlowly]})");
    const Placement& smooth = baked["Rocks"].placements[body];
    const Placement& held = baked["RocksSlowly"].placements[body];
    for (int frame = 1; frame <= 12; ++frame) {
        // The first frame of each group of three: frames 4, 5 and 6 all give 4.
        const int shown = frame - (frame - 1) % 3;
        EXPECT_THAT(originOn(frame, held), isNear(0, originOn(shown, smooth).y)) << "frame " << frame;
    }
    // Without this, a motion that never moved would pass too.
    EXPECT_NE(originOn(4, held).y, originOn(3, held).y);
}

}  // namespace
}  // namespace wumble
