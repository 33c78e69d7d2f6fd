/*
 * Turns calls on a weak handle into reads and changes of the node behind it. Methods lock the node
 * first and fall back to a neutral value, or do nothing, when it is gone. Placing and fading write
 * the node's own matrix and alpha, while the getters read its stance, so a setter that changes one
 * part starts from the stance of the moment. Missing children, frames, labels and text fields are
 * recorded as faults on the stage, and the caller carries on.
 */
#include "platform/display/clip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/display/node.h"
#include "platform/display/ranges.h"

namespace wumble {
namespace {

// Getters that return a reference give this one when there is no text, so it has to outlive their
// calls.
const std::string none;

std::string describe(const Clip& clip) {
    return clip.path() + " (" + clip.className() + " at frame " + std::to_string(clip.frame()) + ")";
}

void goTo(const Clip& clip, Frame frame, bool play) {
    const auto self = clip.node();
    if (!self) return;
    const bool byLabel = frame.number == 0;
    // An unknown label becomes 0, which no clip has as a frame, so the range test below catches
    // bad labels and bad numbers alike.
    const int number = byLabel ? self->frameOf(frame.label).value_or(0) : frame.number;
    if (number >= 1 && number <= self->frameCount()) {
        self->goTo(number, play);
        return;
    }
    const std::string what = byLabel ? "label \"" + std::string(frame.label) + '"' : "frame " + std::to_string(number);
    self->stage.recordFault("missing " + what + " of " + describe(clip));
}

/// Adds a node that `prepare` fills in.
template <class Prepare>
Clip addNode(const Clip& parent, std::string_view className, Prepare prepare) {
    const auto self = parent.node();
    if (!self) return {};
    const auto child = Node::make(self->stage, className);
    // Filled in before it joins the tree, so a snapshot of the parent itself is drawn without the
    // new child in it.
    prepare(*child);
    self->insert(child, self->children.size());
    return Clip(child);
}

}  // namespace

std::shared_ptr<Node> Clip::node() const {
    // The shared pointer returned keeps the node alive for as long as the caller holds it, even if
    // the tree lets go of it meanwhile.
    return target.lock();
}

const std::string& Clip::name() const {
    const auto self = node();
    return self ? self->name : none;
}

void Clip::setName(std::string_view name) const {
    if (const auto self = node()) self->name = name;
}

const std::string& Clip::className() const {
    const auto self = node();
    if (self && self->definition) return self->definition->name;
    return self && self->picture ? self->picture->name : none;
}

std::string Clip::path() const {
    if (!*this) return {};
    // Unnamed objects add neither text nor dot: "b" inside an unnamed clip inside "a" gives "a.b".
    const std::string above = parent().path();
    return above.empty() || name().empty() ? above + name() : above + '.' + name();
}

Clip Clip::operator[](std::string_view path) const {
    Clip found = find(path);
    // An empty handle has no stage to record on, so a lookup through one that already failed adds
    // no second fault.
    if (const auto self = node(); self && !found) {
        self->stage.recordFault("missing child \"" + std::string(path) + "\" of " + describe(*this));
    }
    return found;
}

Clip Clip::find(std::string_view path) const {
    Node* current = node().get();
    while (current) {
        const std::size_t dot = path.find('.');
        const std::string_view step = path.substr(0, dot);
        // For "a.b" the first round looks up "a" and leaves "b" for the second. An empty step, as
        // in "", "a." or "a..b", finds nothing.
        current = step.empty() ? nullptr : current->findChild(step);
        if (dot == std::string_view::npos) break;
        path.remove_prefix(dot + 1);
    }
    return current ? Clip(current->weak_from_this()) : Clip();
}

Clip Clip::parent() const {
    const auto self = node();
    return self && self->parent ? Clip(self->parent->weak_from_this()) : Clip();
}

std::vector<Clip> Clip::children() const {
    std::vector<Clip> result;
    if (const auto self = node()) {
        for (const auto& child : self->children) result.emplace_back(child);
    }
    return result;
}

bool Clip::isWithin(const Clip& ancestor) const {
    // An empty `ancestor` gives null here, which the loop never compares with, so the answer is
    // false.
    const Node* wanted = ancestor.node().get();
    for (const Node* current = node().get(); current; current = current->parent) {
        if (current == wanted) return true;
    }
    return false;
}

bool Clip::isOnStage() const {
    const auto self = node();
    return self && self->isOnStage();
}

Clip Clip::addNew(std::string_view className) const {
    return addNode(*this, className, [](Node&) {});
}

Clip Clip::addEmpty() const {
    return addNew({});
}

Clip Clip::addArea(const Rect& box) const {
    return addNode(*this, {}, [&](Node& child) { child.area = Area{box, {}}; });
}

Clip Clip::addSnapshot(const Clip& source) const {
    return addNode(*this, {}, [&](Node& child) {
        child.snapshot = std::make_unique<DrawList>();
        child.snapshot->push_back(draw::Fill{viewRect, {255, 255, 255}, {}, 1});
        // The world matrix puts the drawing in view space, over the white that fills the view.
        if (const auto shown = source.node()) shown->draw(*child.snapshot, shown->worldMatrix(), 1);
    });
}

void Clip::addChild(const Clip& child) const {
    if (const auto self = node()) addChildAt(child, static_cast<int>(self->children.size()));
}

void Clip::addChildAt(const Clip& child, int index) const {
    const auto self = node();
    const auto moved = child.node();
    // `isWithin` is also true for the object itself. Moving an object into itself or its own
    // descendant would close the parent chain into a loop.
    if (!self || !moved || isWithin(child)) return;
    if (moved->parent == self.get()) {
        // Within one parent the child leaves the list first, so the index counts the siblings
        // without it: moving a to 1 in a, b, c gives b, a, c. `moved` keeps the node alive while
        // no list holds it.
        std::erase(self->children, moved);
        moved->reordered = true;
    } else {
        moved->detach();
    }
    self->insert(moved, static_cast<std::size_t>(std::max(index, 0)));
}

void Clip::remove() const {
    if (const auto self = node()) self->detach();
}

void Clip::bringToFront() const {
    // The parent stays the same, so this takes the reordering branch of `addChildAt` and does not
    // detach. Without a parent it does nothing.
    parent().addChild(*this);
}

int Clip::index() const {
    const auto self = node();
    if (!self || !self->parent) return -1;
    const auto& siblings = self->parent->children;
    return static_cast<int>(ranges::find(siblings, self) - siblings.begin());
}

void Clip::gotoAndStop(Frame frame) const {
    goTo(*this, frame, false);
}

void Clip::gotoAndPlay(Frame frame) const {
    goTo(*this, frame, true);
}

void Clip::play() const {
    if (const auto self = node()) self->setPlaying(true);
}

void Clip::stop() const {
    if (const auto self = node()) self->setPlaying(false);
}

void Clip::stopAll() const {
    stop();
    for (const Clip& child : children()) child.stopAll();
}

void Clip::nextFrame() const {
    stop();  // First, because a script still due on frame 1 may move the playhead.
    // On the last frame, say 10 of 10, the smaller of 11 and 10 is 10, so the playhead stays and
    // no fault is recorded.
    gotoAndStop(std::min(frame() + 1, frameCount()));
}

void Clip::prevFrame() const {
    stop();
    gotoAndStop(std::max(frame() - 1, 1));
}

int Clip::frame() const {
    const auto self = node();
    return self ? self->frame : 0;
}

int Clip::frameCount() const {
    const auto self = node();
    return self ? self->frameCount() : 0;
}

bool Clip::isPlaying() const {
    const auto self = node();
    return self && self->playing;
}

const std::string& Clip::label() const {
    const auto self = node();
    if (!self || !self->definition) return none;
    const auto& labels = self->definition->labels;
    // Needs the labels sorted by frame. With labels on 5 and 10, frame 7 finds the one on 10 and
    // steps back to the one on 5; frame 3 finds the first label and has none before it.
    const auto after = ranges::upper_bound(labels, self->frame, {}, &FrameLabel::frame);
    return after == labels.begin() ? none : std::prev(after)->name;
}

bool Clip::hasLabel(std::string_view label) const {
    const auto self = node();
    return self && self->frameOf(label);
}

bool Clip::isVisible() const {
    const auto self = node();
    return self && self->visible;
}

bool Clip::isShown() const {
    for (const Node* current = node().get(); current; current = current->parent) {
        if (!current->visible) return false;
    }
    return isOnStage();
}

void Clip::setVisible(bool visible) const {
    if (const auto self = node()) self->visible = visible;
}

float Clip::alpha() const {
    const auto self = node();
    return self ? self->stance().alpha : 0;
}

void Clip::setAlpha(float alpha) const {
    if (const auto self = node()) self->ownAlpha = std::clamp(alpha, 0.0F, 1.0F);
}

Point Clip::position() const {
    const auto self = node();
    return self ? self->stance().matrix.apply(Point{}) : Point{};
}

void Clip::moveTo(Point position) const {
    const auto self = node();
    if (!self) return;
    // The node's own matrix is stored whole, so scale and rotation are copied from the current
    // stance and only the offset changes.
    Matrix matrix = self->stance().matrix;
    matrix.tx = position.x;
    matrix.ty = position.y;
    self->ownMatrix = matrix;
}

Point Clip::scale() const {
    const auto self = node();
    if (!self) return {1, 1};
    const Matrix m = self->stance().matrix;
    // The sign of the determinant marks a mirrored object and is given to x; y is never negative.
    // With a = 2, d = -3 and no b or c, the determinant is -6 and the scale reads as -2, 3, with
    // `rotation` supplying the half turn.
    return {std::copysign(std::hypot(m.a, m.b), m.a * m.d - m.b * m.c), std::hypot(m.c, m.d)};
}

void Clip::setScale(float x, float y) const {
    // Position and rotation are read from the old stance before the new matrix replaces it. Only
    // these and the scale are passed on, so a skew is not carried over.
    if (const auto self = node()) self->ownMatrix = Matrix::placed(position(), {x, y}, rotation());
}

float Clip::rotation() const {
    const auto self = node();
    if (!self) return 0;
    const Matrix m = self->stance().matrix;
    // Taken from the y axis, because `scale` puts mirroring on x: a mirrored but unturned object
    // still reads as 0 degrees. With c = -1 and d = 0 the result is 90.
    return std::atan2(-m.c, m.d) * 180 / std::numbers::pi_v<float>;
}

void Clip::setGlow(std::optional<Glow> glow) const {
    if (const auto self = node()) self->glow = glow;
}

bool Clip::hasGlow() const {
    const auto self = node();
    return self && self->glow;
}

void Clip::setLook(Looks looks) const {
    if (const auto self = node()) self->looks = std::move(looks);
}

Look Clip::look() const {
    const auto self = node();
    return self && self->looks ? self->looks(self->stage.now()) : Look{};
}

void Clip::setMask(const Clip& mask) const {
    if (const auto self = node()) self->setMask(mask.node());
}

const std::string& Clip::text() const {
    const auto self = node();
    return self ? self->text : none;
}

void Clip::setText(std::string_view text) const {
    const auto self = node();
    if (!self) return;
    // The fault does not end the call: the text is still stored, and `text` returns it.
    if (!self->field) self->stage.recordFault("no text field: " + describe(*this));
    self->text = text;
}

Taps Clip::taps() const {
    const auto self = node();
    return self ? self->taps : Taps{false, false};
}

void Clip::setTaps(bool self) const {
    // Passes the children's flag back unchanged, as `setChildTaps` does with the object's own.
    setTaps(self, taps().children);
}

void Clip::setTaps(bool self, bool children) const {
    if (const auto object = node()) object->taps = {self, children};
}

void Clip::setChildTaps(bool children) const {
    setTaps(taps().self, children);
}

void Clip::setButtonMode(bool on) const {
    if (const auto self = node()) self->buttonMode = on;
}

Rect Clip::bounds() const {
    const auto self = node();
    return self ? self->bounds(self->worldMatrix()) : Rect{};
}

Point Clip::toView(Point local) const {
    const auto self = node();
    return self ? self->worldMatrix().apply(local) : local;
}

Point Clip::toLocal(Point view) const {
    const auto self = node();
    return self ? self->worldMatrix().inverse().apply(view) : view;
}

void Clip::startDrag() const {
    const auto self = node();
    if (!self) return;
    // The stage has one slot for the dragged object, so a new drag replaces the one before it.
    self->stage.dragged = *this;
    self->stage.followPointer();
}

void Clip::stopDrag() const {
    const auto self = node();
    // Clears the slot only if this object holds it, so a late stop leaves another object's drag
    // running.
    if (self && self->stage.dragged == *this) self->stage.dragged = {};
}

void Clip::dispatch(std::string_view type) const {
    // `self` holds the node until delivery returns, so a handler may remove the object without
    // destroying it in the middle of the call.
    if (const auto self = node()) self->stage.deliver(*self, {type, *this, self->stage.pointer()});
}

}  // namespace wumble
