#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/definitions.h"
#include "platform/display/draw_list.h"
#include "platform/display/timing.h"

namespace wumble {

class Node;

/// A frame given by its number (from 1) or by its label.
class Frame {
public:
    Frame(int number) : number(number) {}
    Frame(const char* label) : label(label) {}
    Frame(std::string_view label) : label(label) {}
    Frame(const std::string& label) : label(label) {}

    int number = 0;
    std::string_view label;
};

struct Look;

/// Asked at every drawing, with the stage's clock, so that a look can move at the display's rate.
using Looks = std::function<Look(Duration now)>;

/// A handle to a display object: a clip, or a picture, text field or area, which behave as clips of one frame.
///
/// A handle does not keep its object alive. Once the object is gone the handle is empty, and everything done to an
/// empty handle does nothing. Like a pointer, a const handle still changes its object.
class Clip {
public:
    Clip() = default;
    explicit Clip(std::weak_ptr<Node> node) : target(std::move(node)) {}

    explicit operator bool() const { return node() != nullptr; }
    /// The same object, or both empty.
    bool operator==(const Clip& other) const { return node() == other.node(); }

    const std::string& name() const;
    void setName(std::string_view name) const;
    /// The clip's class, or a picture's name.
    const std::string& className() const;
    /// The instance names from the stage down to here, joined by dots.
    std::string path() const;

    // Children. A path is instance names joined by dots; unnamed clips on the way are looked through.

    /// A child that must be there: its absence is recorded as a fault.
    Clip operator[](std::string_view path) const;
    /// A child that may be absent.
    Clip find(std::string_view path) const;
    Clip parent() const;
    std::vector<Clip> children() const;
    /// Whether this is `ancestor` or lies anywhere inside it.
    bool isWithin(const Clip& ancestor) const;
    bool isOnStage() const;

    /// Makes a new instance of a class as the topmost child.
    Clip addNew(std::string_view className) const;
    /// Makes an empty clip as the topmost child.
    Clip addEmpty() const;
    /// Makes an invisible box that catches taps, or serves as a mask, as the topmost child.
    Clip addArea(const Rect& box) const;
    /// Makes a still picture of `source` as it looks now, on opaque white, as the topmost child.
    Clip addSnapshot(const Clip& source) const;
    /// Moves `child` here from wherever it is, on top or to the given index.
    void addChild(const Clip& child) const;
    void addChildAt(const Clip& child, int index) const;
    /// Takes the object out of its parent. Unless an actor owns it, it is gone at the end of the event.
    void remove() const;
    void bringToFront() const;
    /// The position among its parent's children, from 0 at the back; -1 without a parent.
    int index() const;

    // The timeline.

    void gotoAndStop(Frame frame) const;
    void gotoAndPlay(Frame frame) const;
    void play() const;
    void stop() const;
    /// Stops this clip and every clip inside it.
    void stopAll() const;
    void nextFrame() const;
    void prevFrame() const;
    /// 0 for an empty handle.
    int frame() const;
    int frameCount() const;
    bool isPlaying() const;
    /// The label of the nearest labelled frame at or before the playhead, or "".
    const std::string& label() const;
    bool isAt(std::string_view wanted) const { return label() == wanted; }
    bool labelContains(std::string_view part) const { return label().find(part) != std::string::npos; }
    bool hasLabel(std::string_view label) const;

    // Looks. Once code has placed or faded an object, its parent's timeline no longer does.

    bool isVisible() const;
    /// Visible, with all its parents, and on the stage.
    bool isShown() const;
    void setVisible(bool visible) const;
    void show() const { setVisible(true); }
    void hide() const { setVisible(false); }
    float alpha() const;
    void setAlpha(float alpha) const;
    /// In its parent's space.
    Point position() const;
    float x() const { return position().x; }
    float y() const { return position().y; }
    void moveTo(Point position) const;
    void setX(float x) const { moveTo({x, y()}); }
    /// A mirrored object has a negative x.
    Point scale() const;
    void setScale(float x, float y) const;
    float rotation() const;
    void setGlow(std::optional<Glow> glow) const;
    bool hasGlow() const;
    /// An empty `looks` draws it plainly again.
    void setLook(Looks looks) const;
    /// How it is drawn now, besides where it stands.
    Look look() const;
    /// Shows the object, and lets it be tapped, only within `mask`, which is itself no longer drawn.
    void setMask(const Clip& mask) const;
    const std::string& text() const;
    void setText(std::string_view text) const;

    // The pointer. Boxes and points are in view space, whatever visibility and flags say.

    Taps taps() const;
    void setTaps(bool self) const;
    void setTaps(bool self, bool children) const;
    void setChildTaps(bool children) const;
    /// Asks for the pointing-hand cursor while the pointer is over the object; nothing else changes.
    void setButtonMode(bool on) const;
    Rect bounds() const;
    bool contains(Point point) const { return bounds().contains(point); }
    bool overlaps(const Clip& other) const { return bounds().overlaps(other.bounds()); }
    Point toView(Point local) const;
    Point toLocal(Point view) const;
    /// Keeps the object's origin on the pointer, button or not, until `stopDrag` or the next `startDrag`.
    void startDrag() const;
    void stopDrag() const;

    /// Calls the listeners of a named event on this object, at once. It does not bubble.
    void dispatch(std::string_view type) const;

    /// For the engine's own use.
    std::shared_ptr<Node> node() const;

private:
    std::weak_ptr<Node> target;
};

/// Another clip, drawn first and where the object stands, whatever the look does to the object: such as the shadow
/// that a lifted thing leaves on its place. It is drawn even while it is hidden.
struct Underlay {
    Clip clip;
    /// From the object's origin, in view units.
    Matrix matrix;
    float alpha = 1;
};

/// How an object is drawn besides where it stands. Its box, its taps and every test of where it lies still see it
/// where it stands.
struct Look {
    /// In view units, about the object's origin.
    Matrix matrix;
    /// Times the object's own.
    float alpha = 1;
    std::optional<Underlay> underlay;
};

}  // namespace wumble
