#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "platform/display/clip.h"
#include "platform/display/event.h"

namespace wumble {

class Stage;

/// The code behind a clip: a unit, a screen or an activity. It makes its clip and keeps it alive, on or off the
/// stage. Frame scripts of the clips inside find it by its type. Its listeners, timers and tweens end with it.
class Actor {
public:
    /// With no class name the clip is empty.
    explicit Actor(Stage& stage, std::string_view className = {});
    Actor(const Actor&) = delete;
    Actor& operator=(const Actor&) = delete;
    virtual ~Actor();

    Clip clip() const { return Clip(node); }
    /// A child of its clip that must be there.
    Clip child(std::string_view path) const { return clip()[path]; }
    /// Sends a named event to whoever listens on its clip.
    void send(std::string_view type) const { clip().dispatch(type); }

    /// An actor has one listener for each object and type: a second one is ignored.
    void listen(const Clip& source, std::string_view type, Handler handler);
    void unlisten(const Clip& source, std::string_view type);

    /// Expires when the actor is retired.
    std::weak_ptr<const void> lifetime() const { return alive; }

    Stage& stage;

private:
    friend struct RetireActor;
    void leave();

    std::shared_ptr<Node> node;
    std::shared_ptr<const void> alive;
};

/// Takes an actor off the stage and silences it at once, but destroys it only when the current event is over, so
/// that a handler may drop its own actor and go on.
struct RetireActor {
    void operator()(Actor* actor) const;
};

template <class T>
using ActorPtr = std::unique_ptr<T, RetireActor>;

template <class T, class... Arguments>
ActorPtr<T> makeActor(Arguments&&... arguments) {
    return ActorPtr<T>(new T(std::forward<Arguments>(arguments)...));
}

}  // namespace wumble
