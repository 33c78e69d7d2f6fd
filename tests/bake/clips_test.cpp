/*
 * Bakes small YAML and SVG sources and checks what comes out: pictures with their boxes and hit
 * masks, where image bands are stored, how clips lay out their frames, how templates and
 * recolouring build one class from another, and which faults are listed. Most tests build a
 * `Baked` and read clips from it by class name. The tests of faults compare its list instead, and
 * those of rebaking and sharing also read the unit files themselves.
 */
#include "bake/baked.h"
#include "platform/content/unit_format.h"
#include "support/unit_file.h"

namespace wumble {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

// The result is built in place in the caller, so the temporary folder is neither copied nor moved
// on the way.
Baked clips(const std::string& yaml) {
    return Baked({{"clips.yaml", yaml}});
}

// Scales a point from the picture's own units to a cell of its mask, row by row. With a box from
// -12 to 72, x = 9 lies a quarter of the way along, so in column 10 of 40. The point must lie
// inside the box: one too far to the side could land in a neighbouring row without failing.
bool catches(const Picture& picture, Point point) {
    const HitMask& mask = picture.hitMask;
    const int column = (point.x - picture.box.x) / picture.box.width * mask.columns;
    const int row = (point.y - picture.box.y) / picture.box.height * mask.rows;
    return mask.solid.at(row * mask.columns + column);
}

// In `shaded` the red half spans x from -10 to 30 and the faint half from 30 to 70, both with y
// from -20 to 0, hence a centre of (30, -10). The shift by 300 on the red group must leave no
// trace.
TEST(Pictures, KeepTheirOwnOriginAndCatchTapsOnlyWhereSolid) {
    Baked baked = clips("A: {children: [shape.shaded, shape.cut]}");
    const Picture& shaded = pictureOf(baked["A"].placements[0]);
    EXPECT_THAT(shaded.box.centre(), isNear(30, -10, 0.5F));
    EXPECT_NEAR(shaded.box.width, 85, 2.5) << "80 and a border";
    // The first level holds 2.4 pixels for each unit, and the second is half as wide.
    EXPECT_NEAR(shaded.levels[0].width / shaded.box.width, 2.4, 0.001);
    EXPECT_EQ(shaded.levels[1].width * 2, shaded.levels[0].width);
    EXPECT_TRUE(catches(shaded, {10, -10}));
    // This point lies on the half with opacity 0.3, which is drawn but too faint to catch a tap.
    EXPECT_FALSE(catches(shaded, {50, -10}));
    // The clip sets the box exactly, with no border, although the circle inside reaches far beyond
    // it.
    EXPECT_EQ(pictureOf(baked["A"].placements[1]).box, (Rect{0, 0, 50, 30}));
}

// The rectangle that changes lies in the defs, outside the group `bar`, whose own text stays the
// same. A cache that looked at the group alone would give the old picture.
TEST(Pictures, AreRenderedAnewWhenSomethingTheyUseChanges) {
    const auto sheet = [](const std::string& width) {
        return "<svg xmlns='http://www.w3.org/2000/svg'><defs><rect id='r' height='9' width='" + width +
               "'/></defs><g id='bar'><use href='#r'/></g></svg>";
    };
    Baked baked({{"s.svg", sheet("20")}, {"clips.yaml", "A: {children: [s.bar]}"}});
    const std::string first = baked.folder.read("units/game.unit");
    baked.bake();
    // Comparing inside EXPECT_TRUE keeps the bytes of both units out of the failure message.
    EXPECT_TRUE(baked.folder.read("units/game.unit") == first) << "the cache gives what was rendered";

    baked.folder.write("content/s.svg", sheet("60"));
    baked.bake();
    // `baked.content` was loaded before the sheet changed, so a fresh one reads the new unit.
    Content changed(baked.units);
    ASSERT_TRUE(changed.load("game"));
    EXPECT_GT(pictureOf(changed.find("A")->placements[0]).box.width, 60);
}

// Red is shown by the shell and the game, blue by the selection and the game, and cut by the game
// alone. The first two must therefore be kept in the shell and the third in the game.
TEST(Pictures, ThatTwoUnitsShowLieOnceInTheShellWhichEveryUnitReads) {
    Baked baked({{"shell/s.yaml", "Logo: {children: [shape.red]}"},
                 {"selection/c.yaml", "Card: {children: [shape.blue]}"},
                 {"g.yaml", "Scene: {children: [shape.red, shape.blue, shape.cut]}"}});
    const ClipDefinition& scene = baked["Scene"];
    std::map<std::string, std::map<std::string, std::string>> files;
    for (const char* unit : {"shell", "selection", "game"}) {
        files[unit] = filesOf(baked.folder.read("units/" + std::string(unit) + ".unit"));
    }
    // Lists every unit that holds the image, so matching it against a single keeper also proves
    // that no second copy exists.
    const auto holders = [&](const std::string& image) {
        std::vector<std::string> units;
        for (const auto& [unit, held] : files) {
            if (held.contains(image)) units.push_back(unit);
        }
        return units;
    };
    for (std::size_t i = 0; i < scene.placements.size(); ++i) {
        const Picture& picture = pictureOf(scene.placements[i]);
        // The scene's placements follow its children: red and blue come first, then cut.
        const char* keeper = i < 2 ? "shell" : "game";
        for (const PictureLevel& level : picture.levels) {
            for (const std::string& band : level.bands) {
                EXPECT_THAT(holders(band), ElementsAre(keeper)) << picture.name;
                EXPECT_FALSE(baked.content.read(band).empty()) << picture.name;
            }
        }
        EXPECT_TRUE(files["game"].contains(unit::pictureFile(picture.name))) << "each unit keeps its own records";
    }

    Content selection(baked.units);
    // The shell is loaded too, since the band of the card's blue picture lies there and not in the
    // selection's own unit.
    ASSERT_TRUE(selection.load("shell") && selection.load("selection"));
    const Picture& card = pictureOf(selection.find("Card")->placements[0]);
    EXPECT_FALSE(selection.read(card.levels.at(0).bands.at(0)).empty());
}

// A label used as `frames` runs up to the frame before the next label: `ride` starts at 3 and
// `end` at 8, which gives 3-7.
TEST(Clips, KeysMoveEachPropertyBetweenTheKeysThatNameIt) {
    Baked baked = clips(R"(
A:
  labels: {rest: 1, ride: 3, end: 8}
  loop: {7: ride}
  children:
    - {show: shape.red, frames: ride, at: [0, 5], keys: {5: {alpha: 0}, 7: {at: [40, 5], ease: linear}}}
    - {show: shape.red, frames: end, at: [100, 0], fit: [20, 20]})");
    const ClipDefinition& clip = baked["A"];
    EXPECT_THAT(spansOf(clip), ElementsAre("shape.red 3-7", "shape.red 8-8"));
    EXPECT_THAT(clip.loops, ElementsAre(FieldsAre(7, 3)));
    // The key at 5 names no position, so x runs straight from 0 at frame 3 to 40 at frame 7, and
    // frame 4 has 10.
    EXPECT_THAT(originOn(4, clip.placements[0]), isNear(10, 5));
    // Alpha falls from 1 at frame 3 to 0 at frame 5, so the second stance, frame 4, is halfway.
    EXPECT_FLOAT_EQ(clip.placements[0].stances[1].alpha, 0.5);
    // Red is 40 by 20 with its centre at (10, -10). Fitting it into 20 by 20 halves it and puts
    // that centre at (100, 0), so the corner (30, 0) lands 10 to the right and 5 below.
    EXPECT_THAT(matrixOn(8, clip.placements[1]).apply(Point{30, 0}), isNear(110, 5, 0.4F));
}

// With a hold of 2, frames 1 and 2 show pose 1, frames 3 and 4 show pose 3, and so on. Blue is
// asked for on 4-6 but is absent from pose 3, so it comes at 5; cut exists on frame 2 alone, which
// is never a pose, so it is not placed at all.
TEST(Clips, AHoldShowsEachPoseForItsFramesAndWhatComesAndGoesWithIt) {
    Baked baked = clips(R"(
A:
  frames: 9
  hold: 2
  children:
    - {show: shape.red, at: [0, 0], keys: {9: {at: [80, 0], ease: linear}}}
    - {show: shape.blue, frames: [4, 6]}
    - {show: shape.cut, frames: 2})");
    const ClipDefinition& clip = baked["A"];
    EXPECT_THAT(spansOf(clip), ElementsAre("shape.red 1-9", "shape.blue 5-6")) << "frame 2 shows frame 1";
    // Red moves 10 a frame, so pose 3 has x = 20, and frame 4 repeats it.
    for (const auto& [frame, x] : std::vector<std::pair<int, float>>{{1, 0}, {2, 0}, {3, 20}, {4, 20}, {9, 80}}) {
        EXPECT_THAT(originOn(frame, clip.placements[0]), isNear(x, 0)) << "frame " << frame;
    }

    for (const auto& [hold, fault] : std::map<std::string, std::string>{
             {"1.5", "clips.yaml:1: expected a whole number"}, {"0", "clips.yaml:1: a hold is at least one frame"}}) {
        Baked broken = clips("A: {hold: " + hold + ", children: [shape.red]}");
        EXPECT_THAT(broken.faults, ElementsAre(HasSubstr(fault))) << hold;
    }
}

// `blank` has nothing of its own but still takes frame 1, so the kitten starts at frame 2, while
// the front picture spans all three.
TEST(Clips, AFigureGivesEachPoseAFrameAndSharesEqualClips) {
    Baked baked = clips(R"(
Figure:
  child: kitten
  front: [shape.cut]
  poses:
    blank:
    sad: {children: [shape.blue]}
    eat: [{children: [shape.blue]}, {show: shape.red, at: [4, 0]}])");
    const ClipDefinition& figure = baked["Figure"];
    EXPECT_THAT(figure.labels, ElementsAre(FieldsAre(1, "blank"), FieldsAre(2, "sad"), FieldsAre(3, "eat")));
    EXPECT_THAT(figure.stops, ElementsAre(1));
    ASSERT_THAT(spansOf(figure), ElementsAre("kitten 2-2", "kitten 3-3", "shape.red 3-3", "shape.cut 1-3"));
    // `sad` and `eat` describe the same children, so both placements point to one clip.
    EXPECT_EQ(&clipOf(figure.placements[0]), &clipOf(figure.placements[1]));
}

// `Last` sets `kind` to blue, `Middle` turns that into shape.blue for `thing`, and `Base` places
// it. The list in `more` is spliced in among the children, and frames: 4 overrides the 6 of
// `Base`.
TEST(Clips, TemplatesPassTheirValuesDownTheChain) {
    Baked baked = clips(R"(
Base: {params: {thing: ~, more: [], text: hello}, frames: 6, children: [$thing, $more, {name: t, text: $text, box: [0, 0, 9, 9]}]}
Middle: {like: Base, params: {kind: ~}, thing: shape.$kind, taps: whole}
Last: {like: Middle, kind: blue, more: [shape.red, shape.cut], frames: 4}
User: {poses: {one: {like: Middle, kind: red, text: bye}}})");
    const ClipDefinition& last = baked["Last"];
    EXPECT_THAT(spansOf(last), ElementsAre("shape.blue 1-4", "shape.red 1-4", "shape.cut 1-4", "t 1-4"));
    EXPECT_THAT(last.likes, ElementsAre("Middle", "Base"));
    EXPECT_EQ(last.taps, (Taps{true, false}));
    // `more` is empty here and adds no placement, so the text comes second, right after the
    // picture.
    EXPECT_EQ(std::get<TextField>(clipOf(baked["User"].placements[0]).placements[1].content).text, "bye");
    // `kind` has no value in `Middle` itself, so no clip is baked for it, yet its frame count,
    // taken from `Base`, can still be asked for.
    EXPECT_EQ(baked.content.find("Middle"), nullptr);
    EXPECT_EQ(baked.content.frameCount("Middle"), 6);
}

// The sheet writes red as #F00 and the recolouring names #ff0000, and the two must match. Blue is
// untouched, so both clips point to the same picture.
TEST(Clips, ARecolouredClassKeepsItsScriptsAndSharesWhatDoesNotChange) {
    Baked baked = clips(R"(
Plain: {children: [shape.red, shape.blue]}
A: {children: [{show: Plain, recolour: {"#ff0000": "#00ff00"}}]})");
    const ClipDefinition& plain = baked["Plain"];
    const ClipDefinition& green = clipOf(baked["A"].placements[0]);
    EXPECT_THAT(green.likes, ElementsAre("Plain"));
    EXPECT_NE(baked.content.read(pictureOf(green.placements[0]).levels.at(0).bands.at(0)),
              baked.content.read(pictureOf(plain.placements[0]).levels.at(0).bands.at(0)));
    EXPECT_EQ(&pictureOf(green.placements[1]), &pictureOf(plain.placements[1]));
}

TEST(Faults, AreAllListedWithFileAndLine) {
    // Each class from `B` on takes one line, so the numbers below can be read off the text. `I`
    // alone is no fault, as a template may leave a parameter open; `J`, which fails to fill it, is
    // named.
    const Baked baked({{"a.yaml", R"(A:
  children:
    - shape.green
    - Nobody
    - {show: shape.red, rotation: 3}
    - {show: shape.red, frames: late}
B: {labels: {x: 1, x: 2}}
C: {children: [C]}
D: {like: D}
E: {rig: nothing}
F: {rig: r, body: fly}
G: {rig: r, motion: [spin]}
H: {rig: r, bones: {wing: {rotate: 1}}}
I: {params: {p: ~}}
J: {like: I})"},
                       {"b.yaml", "\nA: {}"},
                       {"c.yaml", "K: {a: [}"},
                       {"r.rig.yaml", "r:\n  words:\n    body:\n      unused: {slots: {hat: shape.red}}"},
                       {"more/shape.svg", "<svg/>"},
                       {"s.svg", "<svg>\n<g id='a'><use href='#gone'/></g></svg>"},
                       {"sounds/units.yaml", "game: [Purr]"}});
    std::vector<testing::Matcher<std::string>> expected;
    for (const char* fault :
         {"a.yaml:3: unknown picture", "a.yaml:4: unknown class", "a.yaml:5: unknown key", "a.yaml:6: unknown label",
          "a.yaml:7: 'x' is doubled", "a.yaml:8: this clip shows itself", "a.yaml:9: 'D' is like itself",
          "a.yaml:10: unknown rig", "a.yaml:11: unknown word", "a.yaml:12: unknown motion", "a.yaml:13: unknown bone",
          "a.yaml:15: parameter 'p'", "b.yaml:2: 'A' is doubled", "c.yaml:1: ", "r.rig.yaml:4: unknown slot",
          "sheet 'shape' is doubled", "s.svg:2: unknown id", "units.yaml:1: "}) {
        expected.push_back(HasSubstr(fault));
    }
    // The sizes must agree as well, so a fault beyond those expected fails the test.
    EXPECT_THAT(baked.faults, testing::UnorderedElementsAreArray(expected));
}

/// What the game would turn away when it reads the unit never reaches one.
TEST(Faults, BeyondTheBudgetAreListedWithFileAndLine) {
    std::string doubling;  // Each class places the next twice: the first grows into 2^18 - 1 instances.
    // L17 counts 1, L16 counts 3 and L15 counts 7, up to 262143 for L0. L1, with 131071, is still
    // named, but L2, with 65535, is not.
    for (int link = 0; link < 17; ++link) {
        doubling += "L" + std::to_string(link) + ": {children: [L" + std::to_string(link + 1) + ", L" +
                    std::to_string(link + 1) + "]}\n";
    }
    doubling += "L17: {children: [shape.red]}\n";
    std::string manyChildren = "Crowd:\n  children:\n";
    for (int child = 0; child < 8000; ++child) manyChildren += "    - {area: [0, 0, 1, 1]}\n";
    // The anchored child and its 100 aliases make 101 placements of 10000 frames, or 1010000 in
    // all. The expected text stops after the first five digits, which leaves room for what the
    // other clips add.
    std::string longRuns =
        "Walk:\n  children:\n    - &walker {show: shape.red, keys: {1: {at: [0, 0]}, 10000: {at: [99, 0]}}}\n";
    for (int child = 0; child < 100; ++child) longRuns += "    - *walker\n";
    const Baked baked({{"a.yaml", R"(A:
  children:
    - {text: hi, box: [0, 0, 100, 20], size: 500}
    - {text: )" + std::string(1001, 'w') +
                                      R"(, box: [0, 0, 100, 20]}
    - {area: [0, 0, 20000, 10]}
    - {show: shape.red, scale: 1000}
    - {show: shape.red, keys: {5: {at: [50000, 0]}}}
)"},
                       {"l.yaml", doubling},
                       {"c.yaml", manyChildren},
                       {"w.yaml", longRuns}});
    std::vector<testing::Matcher<std::string>> expected;
    for (const char* fault :
         {"a.yaml:3: a size beyond the budget", "a.yaml:4: a text of 1001 bytes, beyond the budget",
          "a.yaml:5: a box beyond the budget", "a.yaml:6: its at, scale, fit or keys place it beyond",
          "a.yaml:7: its at, scale, fit or keys place it beyond",
          "l.yaml:1: it grows into more instances than the budget's",
          "l.yaml:2: it grows into more instances than the budget's",
          "c.yaml:1: its record, or one that it holds, is beyond the budget",
          "w.yaml:1: the game unit's clips hold 10100"}) {
        expected.push_back(HasSubstr(fault));
    }
    EXPECT_THAT(baked.faults, testing::UnorderedElementsAreArray(expected));
}

}  // namespace
}  // namespace wumble
