/*
 * Puts a clip on the stage, lets time pass and keeps what the stage draws, with the box it covers
 * and the matrix that leads from the clip's space to the drawing's. `cellsOf` chooses between a
 * single still, a still for each label and a strip of successive moments. One `Player` takes all
 * the cells of an exhibit, with one clip on the stage at a time: each run places its own and
 * removes it at the end, so that it does not show in the next.
 */
#include "look/cells.h"

#include <cctype>
#include <stdexcept>

namespace wumble::look {
namespace {

/// The stage draws only what lies in the view, so a clip is played small and in the middle, and enlarged again.
constexpr float shrunk = 1.0F / 16;

/// What a mask hides is not seen, so a masked group counts only as far as its mask reaches.
Rect inkOf(const DrawList& list) {
    Rect box;
    int maskedDepth = 0;
    for (const draw::Command& command : list) {
        // Within a mask, only the starts and ends of groups matter, to find the end that belongs
        // to the mask. For BeginMask, Sprite, BeginGlow, End, End the depth goes 1, 1, 2, 1, 0,
        // and the sprite is passed over. A glow outside a mask needs no count: what it holds is
        // measured as usual, and its end matches no branch.
        if (maskedDepth > 0) {
            if (std::holds_alternative<draw::End>(command)) {
                --maskedDepth;
            } else if (std::holds_alternative<draw::BeginMask>(command) ||
                       std::holds_alternative<draw::BeginGlow>(command)) {
                ++maskedDepth;
            }
        } else if (const auto* mask = std::get_if<draw::BeginMask>(&command)) {
            box = box.united(mask->box);
            maskedDepth = 1;
        } else if (const auto* sprite = std::get_if<draw::Sprite>(&command)) {
            box = box.united(sprite->matrix.apply(sprite->picture->box));
        } else if (const auto* fill = std::get_if<draw::Fill>(&command)) {
            box = box.united(fill->matrix.apply(fill->box));
        } else if (const auto* text = std::get_if<draw::Text>(&command)) {
            box = box.united(text->matrix.apply(text->field->box));
        }
    }
    return box;
}

class Player {
public:
    Player(const Exhibit& exhibit, int ticks, Stage& stage) : exhibit(exhibit), ticks(ticks), stage(stage) {}

    Cell still(const std::string& frame) {
        start(frame);
        // Without a frame to hold, the clip plays as it would in the game.
        wait(ticks);
        Cell cell = take(frame.empty() ? exhibit.caption : exhibit.caption + ":" + frame);
        clip.remove();
        return cell;
    }

    /// From a given frame, the clip stands there and what it holds plays on.
    std::vector<Cell> strip(int length) {
        // `length` must be at least 1, as the first cell is marked below. `ticks` plays no part in
        // a strip.
        start(exhibit.frame);
        std::vector<Cell> cells;
        Rect box;
        for (int frame = 1; frame <= length; ++frame) {
            // Without a given frame, the clip is sent to each frame in turn. With one, it stays,
            // and only the tick at the end of each round changes the picture.
            if (exhibit.frame.empty()) stage.handle([&] { clip.gotoAndStop(frame); });
            cells.push_back(take((frame == 1 ? exhibit.caption + " " : "") + std::to_string(frame)));
            box = box.united(cells.back().box);
            wait(1);
        }
        // All cells show the same area, so that a movement from one to the next can be seen. With
        // a box each, it would be centred away.
        for (Cell& cell : cells) cell.box = box;
        cells.front().startsRow = true;
        clip.remove();
        return cells;
    }

private:
    void start(const std::string& frame) {
        stage.handle([&] { clip = stage.root().addNew(exhibit.className); });
        // For a view, the clip stays where the stage puts it and at its own size, since the
        // picture is to show just that.
        if (exhibit.mode != Mode::view) {
            clip.moveTo(viewRect.centre());
            clip.setScale(shrunk, shrunk);
        }
        if (frame.empty()) return;
        // A label wins over a number: "12" means frame 12 only if the clip has no label "12".
        const bool isNumber = !clip.hasLabel(frame) && std::isdigit(static_cast<unsigned char>(frame[0]));
        if (!isNumber && !clip.hasLabel(frame)) throw std::runtime_error("unknown label '" + frame + "'");
        stage.handle([&] { clip.gotoAndStop(isNumber ? Frame(std::stoi(frame)) : Frame(frame)); });
    }

    void wait(int count) {
        for (int tick = 0; tick < count; ++tick) stage.advanceOneTick();
    }

    Cell take(const std::string& caption) const {
        Cell cell{.toList = Matrix::placed(clip.position(), clip.scale()), .caption = caption};
        stage.draw(cell.list);
        // The ink is measured in the shrunken drawing and led back to the clip's own units: 50
        // wide at a sixteenth becomes 800.
        cell.box = exhibit.mode == Mode::view ? viewRect : cell.toList.inverse().apply(inkOf(cell.list));
        return cell;
    }

    const Exhibit& exhibit;
    int ticks;
    Stage& stage;
    Clip clip;
};

/// The length of the longest clip that stands on a frame of this one.
int longestWithin(const ClipDefinition& clip, const std::string& frame) {
    // Labels win over numbers here as in `Player::start`, so both settle on the same frame.
    const auto label = std::ranges::find(clip.labels, frame, &FrameLabel::name);
    const int number = label == clip.labels.end() ? std::atoi(frame.c_str()) : label->frame;
    // Starts at 1, which gives the strip its one cell even if no clip stands on the frame. Only
    // clips placed directly in this one are looked at, not those further in.
    int longest = 1;
    for (const Placement& placement : clip.placements) {
        const auto* inner = std::get_if<const ClipDefinition*>(&placement.content);
        if (inner && placement.standsOn(number)) longest = std::max(longest, (*inner)->frameCount);
    }
    return longest;
}

}  // namespace

std::vector<Cell> cellsOf(const Exhibit& exhibit, int ticks, Stage& stage) {
    const ClipDefinition* clip = stage.library.find(exhibit.className);
    if (!clip) throw std::runtime_error("unknown class '" + exhibit.caption + "'");
    Player player(exhibit, ticks, stage);
    if (exhibit.mode == Mode::strip) {
        return player.strip(exhibit.frame.empty() ? clip->frameCount : longestWithin(*clip, exhibit.frame));
    }
    // A clip without labels has nothing to go through, so it gets one still, played from its
    // start.
    if (exhibit.mode == Mode::view || !exhibit.frame.empty() || clip->labels.empty())
        return {player.still(exhibit.frame)};
    std::vector<Cell> cells;
    for (const FrameLabel& label : clip->labels) {
        cells.push_back(player.still(label.name));
        // Only the first cell names the clip: "Hero:sit" is followed by ":run", not "Hero:run".
        if (cells.size() > 1) cells.back().caption = ":" + label.name;
    }
    return cells;
}

}  // namespace wumble::look
