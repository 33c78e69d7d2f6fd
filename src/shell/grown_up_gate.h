#pragma once

#include <string>

#include "platform/display/actor.h"
#include "platform/services/browser.h"

namespace wumble {

class Stage;

/// The one way from the game to the web. An address that the browser would take opens only once a grown-up has
/// worked out a sum on the question that this lays over everything; a wrong answer, the cross or the back key closes
/// the question and opens nothing. A small child alone never reaches the open web, however it taps.
class GrownUpGate : public Browser {
public:
    GrownUpGate(Stage& stage, Browser& browser) : stage(stage), browser(browser) {}

    bool isAsking() const { return question != nullptr; }
    /// Closes the question, if one is up, and opens nothing.
    void close();

private:
    class Question;

    /// Asks the question; the address opens once it is answered. Another address asked for meanwhile replaces it.
    bool launch(const std::string& address) override;

    Stage& stage;
    Browser& browser;
    ActorPtr<Actor> question;
};

}  // namespace wumble
