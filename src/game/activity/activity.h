#pragma once

#include <functional>
#include <initializer_list>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/activity/countdown.h"
#include "game/activity/highlight.h"
#include "game/activity/hint_bubble.h"
#include "game/activity/impatience.h"
#include "game/activity/sound_keys.h"
#include "game/activity/step.h"
#include "platform/display/ranges.h"
#include "platform/display/stage.h"

namespace wumble {

/// What a held thing keeps clear of as it moves aside.
struct Clearance {
    std::vector<Clip> faces;
    std::vector<Clip> furniture;
};

/// How every activity is played: tap a thing to pick it up, tap again to put it down. This class runs the order of
/// a tick and of a tap, the carrying, the screen furniture and the end cards; a derived class tells the story by
/// overriding the hooks. What its clips' scripts need is public.
class Activity : public Step_WumbleCat {
public:
    struct Setup {
        std::string_view scene;
        /// The tick on which `decideFirstAction` is called.
        int firstActionDelay = 4;
        /// Besides the keys that all activities have.
        std::span<const SoundKey> soundKeys;
        bool hoverSound = true;
    };

    Activity(Stage& stage, GameGlobals& game, const Setup& setup);

    void init() final;
    void onEnter(const Event& event) final;
    void onDown(const Event& event) final;
    void onMove(const Event& event) final;
    void onOut(const Event& event) final;
    Clip carriedItem() const final { return dragObject; }

    /// The scripts of the hint bubbles and the end cards.
    static void registerTemplateClips(Scripts& clips);

    // Sound.

    /// Plays or stops the sound of a key; silent once the level is over. An unknown key is a fault.
    void playEffects(std::string_view key);
    void playSound(int id) const { game.soundController->playSound(id); }
    void stopSound(int id) const { game.soundController->stopSound(id); }

    // The scene. A name is a path from the scene, such as "baby1" or "pawZoom.zoom1".

    /// Sends a figure or prop to a label and stops it there.
    void pose(std::string_view name, Frame frame) const { child(name).gotoAndStop(frame); }
    /// Shows it, tappable as a whole.
    Clip bringIn(std::string_view name) const;
    /// Hides them and makes them ignore taps.
    void putAway(std::initializer_list<std::string_view> names) const;
    /// Makes it take taps as a whole.
    void arm(std::string_view name) const { child(name).setTaps(true, false); }
    /// Makes them and their children ignore taps.
    void disarm(std::initializer_list<std::string_view> names) const;
    void disarm(std::string_view name) const { disarm({name}); }
    /// Moves a drop area out of the view, where no drop test can find it.
    void park(std::string_view name) const;
    /// Whatever can be touched looks touchable only while a touch on it acts: until then it is drawn dim.
    void showActs(const Clip& thing, bool acts) const;
    void showHint(Frame gesture) const { hand.gotoAndStop(gesture); }
    void hideHint() const { hand.gotoAndStop(1); }

    /// Leaves everybody laughing for so many unpaused ticks. Then Tibby, Jake and the three cats fall silent, and the
    /// story goes on with `then`, just before that tick's `onTick`.
    void holdLaugh(int ticks, std::function<void()> then) { laughHold = {ticks, std::move(then)}; }
    template <class Story>
    void holdLaugh(int ticks, void (Story::*then)()) {
        holdLaugh(ticks, [this, then] { (static_cast<Story&>(*this).*then)(); });
    }
    /// Cuts a held laugh short. The story does not go on from it.
    void stopLaugh();

    // Carrying (carrying.cpp).

    bool isCarrying() const { return static_cast<bool>(dragObject); }
    bool isCarrying(const Clip& copy) const { return copy && dragObject == copy; }
    bool isCarrying(std::string_view copyName) const { return dragObject.name() == copyName; }
    /// Whether the pointer lies within the object's box, whatever its flags say.
    bool isOver(const Clip& object) const { return object.contains(stage.pointer()); }
    bool isOver(std::string_view name) const { return isOver(child(name)); }
    /// Hangs a drag copy on the pointer, silently. With no `home` a miss leaves it on the finger.
    void carry(const Clip& copy, const Clip& home = {});
    /// Held things keep clear of the face of whoever `figure`, a field of the story, shows; those of the characters
    /// who grow impatient they keep clear of already.
    void keepFaceClear(const Clip& figure) { otherFaces.push_back(&figure); }
    /// The next thing taken up comes off `wearer`, and keeps clear of its face too while held, even a patient's: an
    /// old bandage pulled off the kitten's leg is not laid over her face on its way to the dustbin.
    void takeOffFrom(const Clip& wearer) { nextWearer = wearer; }
    /// A held thing that moves aside from a face goes the other way sooner than onto `piece`.
    void keepAsideOff(const Clip& piece) { heldClear.furniture.push_back(piece); }
    /// The usual pick of a thing: it clicks, `source` is hidden, and a miss takes the copy back there.
    void pickUp(const Clip& copy, const Clip& source);
    /// Empties the hands: the copy is parked out of view.
    void removeDragObject();
    /// Lets the carried copy glide to `place`, with the sound of a miss, and saddens whoever expects an action.
    void returnItem(Point place);
    bool isReturning() const { return returnMove.isRunning(); }

    // The steps that the bubbles ask for.

    /// Makes `code` the step asked for, and asks for a bubble that shows `nextAction`.
    void ask(HintBubble& bubble, std::string_view code) {
        nextAction = code;
        bubble.request();
    }
    /// The row of a story's table of steps whose `code` is `nextAction`; null if there is none.
    template <std::ranges::contiguous_range Table>
    const std::ranges::range_value_t<Table>* stepAskedFor(const Table& table) const {
        const auto found = ranges::find(table, nextAction, &std::ranges::range_value_t<Table>::code);
        return found == std::ranges::end(table) ? nullptr : &*found;
    }
    /// A step is done: the hands are emptied and the hint hand goes.
    void endStep() {
        removeDragObject();
        hideHint();
    }
    /// The step that `bubble` asked for is done. Besides, the bubble closes and the one who asked rests.
    void closeStep(const HintBubble& bubble, Impatience& asker) {
        endStep();
        bubble.close();
        asker.rest();
    }

    // The end of a stage (end_cards.cpp).

    /// Adds a correct action's points to the stage's score.
    void updateScoreBar();
    /// The reward card, with its coins and the stage's praise. Its Next button calls `onRewardTaken`.
    void showPawScreen();
    void removePawScreen();
    /// The card that ends the level: adds its coins, marks the level as done and saves.
    void showLevelUp();
    /// Goes on to the next stage of the level. This activity is off the stage when it returns.
    void gameOver();

    /// Tibby's figure, in the activities that have one.
    Clip currentBaby;
    /// The hint hand.
    Clip hand;
    /// The object under the last pointer-down, and its name.
    Clip tapped;
    std::string str;
    /// The drag copy on the finger, and where a miss takes it.
    Clip dragObject;
    Clip targetObject;

    /// A scripted scene is playing: taps reach the pause button and the end cards only.
    bool busy = false;
    bool canPick = true;
    /// The level is over.
    bool endGame = false;
    /// Stops the ticks and the pause button under an end card.
    bool levelPop = false;
    /// The finger cursor follows the pointer while the hands are empty.
    bool showHand = true;

    // The passes that a character's looping pose has made. All poses of a character share its counter.
    int loopCntH = 0;  ///< Tibby
    int loopCntF = 0;  ///< Wumble
    int loopCntK = 0;  ///< Katy, or Kalvin
    int loopCntM = 0;  ///< Mom, or Mia

protected:
    /// Poses the stage's first state, once the activity is on the stage.
    virtual void begin() {}
    virtual void decideFirstAction() = 0;

    /// First in every tick, also during a pause.
    virtual void beforeTick() {}
    /// The story's own waits: after the first action, before bubbles and impatience.
    virtual void onTick() {}
    /// Last in every tick that is not paused.
    virtual void afterTick() {}

    /// A tap while something is carried. A drop that fits empties the hands.
    virtual void onDrop() {}
    /// After `onDrop`, when the item is still carried. One with a home goes back there.
    virtual void onMiss();
    /// The return move has ended, and its item is still `dragObject`. Shows `targetObject` again.
    virtual void onReturned();
    /// A tap with empty hands, also the one that has just emptied them. `tapped` and `str` tell what it hit.
    virtual void onTap() = 0;
    /// A pointer move, for rubbing gestures. `busy` does not hold it back.
    virtual void onRub(const Event& /*event*/) {}
    virtual void onRewardTaken() { gameOver(); }

private:
    friend class Highlight;
    friend class HintBubble;
    friend class Impatience;

    struct LaughHold {
        int ticksLeft = 0;
        std::function<void()> then;
    };

    static constexpr int promptScore = 10;
    static constexpr int lateScore = 4;

    void showCoins() const;
    void beckonInBubbles() const;
    void attachHand() const;
    void pause();
    void tickLaugh();
    void bubbleOpened(const Clip& bubble);
    /// Whether the reward card is up and the sound is one of the sad voices that it silences.
    bool mutesUnderTheCard(int sound) const;
    bool rewardNextActs() const;
    bool levelUpButtonActs(std::string_view button) const;
    void showWhichCardButtonsAct() const;
    void onCardButton();
    void onLevelUpButton();

    Setup setup;
    const int stageNumber;
    std::vector<HintBubble*> bubbles;
    std::vector<Impatience*> characters;
    Highlight* highlight = nullptr;
    Countdown firstAction;
    LaughHold laughHold;
    Tween returnMove{*this};
    /// When the thing now carried was taken up.
    Duration heldSince{};
    /// How much higher than the finger the held thing is drawn, so that it stands above where it lay.
    float heldRise = 0;
    /// The figures of the characters in view when it was taken up, whose faces it keeps clear of, and the furniture.
    Clearance heldClear;
    std::vector<const Clip*> otherFaces;
    Clip nextWearer;
    Clip bigHand;
    Clip btnPause;
    Clip coins;
    Clip soundPannel;
    /// What a held thing leaves on its place.
    Clip liftShadow;
    Clip pawScreen;
    bool rewarded = false;
    bool isOnBtn = false;
    int addScore = promptScore;
    int gameScore = 0;
};

}  // namespace wumble
