/*
 * Ties an actor to the node it makes and to the listeners it places on other nodes. Those
 * listeners carry the `alive` token, so resetting it expires them together, wherever they hang.
 */
#include "platform/display/actor.h"

#include "platform/display/node.h"
#include "platform/display/ranges.h"

namespace wumble {

Actor::Actor(Stage& stage, std::string_view className)
    : stage(stage), node(Node::make(stage, className)), alive(std::make_shared<char>()) {
    node->actor = this;
}

Actor::~Actor() {
    leave();
}

void Actor::leave() {
    // An actor retired through `RetireActor` comes here twice, at once and from its destructor.
    // With the token gone, `listen` refuses new listeners in between.
    alive.reset();
    node->actor = nullptr;
    node->detach();
}

void Actor::listen(const Clip& source, std::string_view type, Handler handler) {
    const auto heard = source.node();
    if (!heard || !alive) return;
    auto& listeners = heard->listeners;
    // Expired entries go before the duplicate test, or a new actor at a reused address could match
    // a dead one's listener.
    std::erase_if(listeners, [](const Listener& listener) { return listener.lifetime.expired(); });
    const auto same = [&](const Listener& listener) { return listener.actor == this && listener.type == type; };
    if (ranges::any_of(listeners, same)) return;

    const std::uint64_t id = ++stage.listenerCount;
    listeners.push_back({id, std::string(type), this, alive, std::make_shared<Handler>(std::move(handler))});
    if (type == event::tick) stage.tickListeners.push_back({heard, id});
}

void Actor::unlisten(const Clip& source, std::string_view type) {
    if (const auto heard = source.node()) {
        std::erase_if(heard->listeners,
                      [&](const Listener& listener) { return listener.actor == this && listener.type == type; });
    }
}

void RetireActor::operator()(Actor* actor) const {
    const Stage::Step step(actor->stage);
    actor->leave();
    actor->stage.retiredActors.emplace_back(actor);
}

}  // namespace wumble
