#pragma once

// The engine's own view of a display object. Game code uses `Clip` instead.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/stage.h"

namespace wumble {

/// Marks one step of the game: a handler or a script, with all that it calls. When the outermost step ends, the
/// first-frame scripts of the clips that it made run, and what it removed is destroyed.
class Stage::Step {
public:
    explicit Step(Stage& stage) : stage(stage) { ++stage.stepDepth; }
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;
    ~Step();

private:
    Stage& stage;
};

struct Listener {
    std::uint64_t id = 0;
    std::string type;
    const Actor* actor = nullptr;
    std::weak_ptr<const void> lifetime;
    std::shared_ptr<Handler> handler;
};

class Node : public std::enable_shared_from_this<Node> {
public:
    explicit Node(Stage& stage) : stage(stage) {}
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node();

    /// An instance of a class, or an empty clip for no name. An unknown class gives a fault and an empty clip.
    static std::shared_ptr<Node> make(Stage& stage, std::string_view className);

    // The timeline (node.cpp).

    int frameCount() const { return definition ? definition->frameCount : 1; }
    int followingFrame() const { return frame % frameCount() + 1; }
    std::optional<int> frameOf(std::string_view label) const;
    void goTo(int target, bool play);
    void setPlaying(bool play);
    void advance();
    void runFirstScript();

    // The tree (node.cpp).

    void insert(std::shared_ptr<Node> child, std::size_t index);
    void detach();
    /// Takes it off its parent's timeline, keeping it as it stands.
    void release();
    Node* findChild(std::string_view wanted) const;
    bool isOnStage() const;
    void setMask(const std::shared_ptr<Node>& shape);

    // Geometry (picking.cpp).

    /// As it stands on its parent's frame number `parentFrame`.
    Stance stanceOn(int parentFrame) const;
    Stance stance() const { return stanceOn(parent ? parent->frame : 1); }
    Matrix worldMatrix() const;
    Rect bounds(const Matrix& world) const;
    Node* targetAt(Point point);

    // Drawing (drawing.cpp).

    void draw(DrawList& list, const Matrix& world, float alpha) const;

    Stage& stage;
    std::string name;
    Node* parent = nullptr;
    std::vector<std::shared_ptr<Node>> children;
    Actor* actor = nullptr;
    std::vector<Listener> listeners;

    // What it shows: one of these, or nothing.
    const ClipDefinition* definition = nullptr;
    const Picture* picture = nullptr;
    const TextField* field = nullptr;
    std::optional<Area> area;
    std::unique_ptr<DrawList> snapshot;
    std::string text;

    /// Its entry in its parent's timeline; null for what code has added.
    const Placement* placement = nullptr;
    std::optional<Matrix> ownMatrix;
    std::optional<float> ownAlpha;
    bool reordered = false;

    int frame = 1;
    bool playing = true;
    bool visible = true;
    Taps taps;
    bool buttonMode = false;
    std::optional<Glow> glow;
    Looks looks;
    std::weak_ptr<Node> mask;
    bool isMask = false;

private:
    static std::shared_ptr<Node> make(Stage& stage, const Placement& placement);
    void become(const ClipDefinition& clip);
    void enter(int target);
    void rebuild(int previousFrame);
    void place(const Placement& entry);
    void runScripts();

    const std::vector<Scripts::FrameScript>* scripts = nullptr;
    bool firstScriptPending = false;
    std::uint64_t movedInTick = 0;
};

}  // namespace wumble
