#include "shell/grown_up_gate.h"

#include <functional>
#include <utility>

#include "platform/display/stage.h"

namespace wumble {
namespace {

/// Factors from 3 to 9 and from 4 to 9: every product has two digits, and none is in reach of a child of six.
constexpr int smallestFactor = 3;
constexpr int factorChoices = 7;

}  // namespace

/// The sum and the keys, on top of everything the view shows.
class GrownUpGate::Question : public Actor {
public:
    using Answered = std::function<void(bool isRight)>;

    Question(Stage& stage, Answered answered)
        : Actor(stage, "GrownUpGate"),
          first(smallestFactor + stage.random.below(factorChoices)),
          second(smallestFactor + 1 + stage.random.below(factorChoices - 1)),
          answered(std::move(answered)) {
        child("sum").setText(std::to_string(first) + " \u00d7 " + std::to_string(second) + " =");
        listen(clip(), event::click, [this](const Event& click) { onClick(click.target.name()); });
        stage.root().addChild(clip());
    }

private:
    void onClick(const std::string& name) {
        if (name == "gateClose") return answered(false);
        if (name.size() != 4 || !name.starts_with("key")) return;
        typed += name.back();
        child("answer").setText(typed);
        const std::string wanted = std::to_string(first * second);
        if (typed.size() == wanted.size()) answered(typed == wanted);
    }

    int first;
    int second;
    std::string typed;
    Answered answered;
};

void GrownUpGate::close() {
    question.reset();
}

bool GrownUpGate::launch(const std::string& address) {
    question = makeActor<Question>(stage, [this, address](bool isRight) {
        close();
        if (isRight) browser.open(address);
    });
    return true;
}

}  // namespace wumble
