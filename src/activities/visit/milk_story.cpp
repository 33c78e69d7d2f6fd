// Stage 13, beat by beat: Katy frightens the kitten and spills her own milk, the kitten shares, and Tibby rings Jake.

#include "activities/visit/visit.h"
#include "platform/display/ranges.h"

namespace wumble {

using Visit = Step10_WumbleCat;

// Rows that end after the first handler, such as k_table and f_wumble1, have nothing to carry. The
// broom has a pick handler but no place to drop it, because onRub finishes that step.
std::span<const Visit::StoryStep> Visit::milkSteps() {
    // clang-format off
    static constexpr StoryStep table[] = {
        {"h_Dball",    &Visit::hintH, {"ball"},    &Visit::throwBall,        &Visit::pickLooseThing,   "baby1"},
        {"k_table",    &Visit::hint,  {"katy1"},   &Visit::jumpOnTable},
        {"h_Dbaby1",   &Visit::hintH, {"baby1"},   &Visit::askForKatysBall,  &Visit::pickTibby,        "hitBaby2",   "drop_baby2"},
        {"fr_ball",    &Visit::hintH, {"ball"},    &Visit::giveKatyBall,     &Visit::pickLooseThing,   "katy2",      "ball_katy"},
        {"fr_wumble",  &Visit::hintH, {"wumble1"}, &Visit::patWumble,        &Visit::pickScaredWumble, "baby2"},
        {"h_Dwumble1", &Visit::hintH, {"wumble"},  &Visit::setWumbleOnTable, &Visit::pickCalmWumble,   "hitWumble2", "drop_wumble2"},
        {"h_Dbaby2",   &Visit::hintH, {"baby2"},   &Visit::fetchMilk,        &Visit::pickTibby,        "hitBaby3",   "drop_baby3"},
        {"h_Dmilk",    &Visit::hintH, {"hitTray"}, &Visit::serveMilk,        &Visit::pickMilk,         "hitMilk",    "drop_milk"},
        {"h_Dbaby3",   &Visit::hintH, {"baby4"},   &Visit::callKaty,         &Visit::pickTibby,        "hitBaby2",   "drop_baby2"},
        {"h_Dbroom",   &Visit::hintH, {"broom"},   &Visit::floorIsClean,     &Visit::pickBroom},
        {"f_wumble1",  &Visit::hint,  {"wumble2"}, &Visit::shareMilk},
        {"h_Dphone",   &Visit::hintH, {"phone"},   &Visit::dial,             &Visit::pickLooseThing,   "baby2"},
        {"h_Dbaby4",   &Visit::hintH, {"baby2"},   &Visit::fetchJuice,       &Visit::pickTibby,        "hitBaby3",   "drop_baby3"},
    };
    // clang-format on
    return table;
}

void Visit::beginMilk() {
    steps = milkSteps();
    currentBaby = enter("baby1", "normal");
    currentWumble = enter("wumble1", "normal");
}

// The ball, and Katy's temper.

/// Tibby's pose shows the kitten and the ball as well.
void Visit::throwBall() {
    currentBaby.gotoAndStop("ball");
    currentWumble.hide();
    // Only a placeholder: katyWannaGoOnTable puts k_table in its place, and tibbyNoDone asks for
    // h_Dbaby1 once Katy's scene is over.
    nextAction = "h_Dbaby1";
}

void Visit::katyComing() {
    currentKaty = enter("katy1", "come_in");
}

void Visit::katyWannaGoOnTable() {
    loopCntK = 0;
    currentKaty.gotoAndStop("normal");
    hint.place({590, 302});
    ask(hint, "k_table");
}

void Visit::jumpOnTable() {
    currentKaty.gotoAndStop("jump_on_table");
    // No row has an empty code, so no step is on while Katy jumps and rages. tibbyNoDone asks for
    // the next one.
    nextAction.clear();
}

void Visit::katyJumpedOnTable() {
    // Katy has one clip on the floor and another on the table. The first must go before
    // currentKaty moves to the second, or she would be seen twice.
    putAway({"katy1"});
    currentKaty = enter("katy2", "angry");
    playEffects("angry_katy");
}

void Visit::wumbleScared() {
    loopCntH = 0;
    currentBaby.gotoAndStop("no");
    // Tibby's new pose no longer shows the ball and the kitten, so both get their own clips back.
    // currentWumble needs no change, as it still refers to wumble1.
    child("ball").show();
    enter("wumble1", "fluff_up");
}

void Visit::tibbyNoDone() {
    currentBaby.gotoAndStop("normal");
    currentKaty.gotoAndStop("normal");
    loopCntK = 0;
    ask(hintH, "h_Dbaby1");
}

// Moves Tibby and her hint together but asks for nothing, because the callers differ:
// askForKatysBall asks at once, while callKaty leaves the hint to katyTumbledMilk.
void Visit::standByTable(std::string_view label) {
    currentBaby = enter("baby2", label);
    hintH.place({284, 263});
}

void Visit::askForKatysBall() {
    standByTable("normal");
    ask(hintH, "fr_ball");
}

void Visit::giveKatyBall() {
    currentKaty.gotoAndStop("ball");
    loopCntH = 0;
    currentBaby.gotoAndStop("normal");
    ask(hintH, "fr_wumble");
}

void Visit::pickScaredWumble() {
    putAway({"wumble1"});
    playEffects("stopWumbleShivering");
    carry(copyAt("Dwumble", "normal2"));
}

void Visit::patWumble() {
    loopCntH = 0;
    currentBaby.gotoAndStop("pat_wumble");
}

void Visit::thinkDone() {
    currentBaby.gotoAndStop("normal_wumble");
    ask(hintH, "h_Dwumble1");
}

void Visit::pickCalmWumble() {
    // The kitten is part of Tibby's pose since patWumble, so changing her pose is what takes him
    // from her. currentWumble still refers to the hidden wumble1 until setWumbleOnTable.
    currentBaby.gotoAndStop("normal");
    tibby.responseTime = 0;
    carry(copyAt("Dwumble", "normal"));
}

void Visit::setWumbleOnTable() {
    currentWumble = enter("wumble2", "lookAtKaty");
    currentBaby.gotoAndStop("normal");
    ask(hintH, "h_Dbaby2");
}

// The milk.

void Visit::goInside() {
    // Shared by both trips through the door. The callers set nextAction right after it, and
    // startTimer needs that to know which trip this is.
    currentBaby = bringIn("baby3");
    currentBaby.gotoAndPlay(2);
    playEffects("appear");
    hintH.place({578, 162}, mirrored);
}

void Visit::fetchMilk() {
    goInside();
    nextAction = "h_Dmilk";
}

/// She is through the door: back with the milk in two seconds, or gone to the kitchen for the juice.
void Visit::startTimer() {
    if (nextAction == "h_Dmilk") {
        // The timer fires once. fetchMilk set h_Dmilk and so gets here; fetchJuice set h_Djuice
        // and ends the stage in the other branch.
        gTimer.start(std::chrono::seconds(2), 1, [this] { tibbyWentIn(); });
    } else {
        gameOver();
    }
}

void Visit::tibbyWentIn() {
    // Hides the Tibby at the door while currentBaby still refers to her; the next assignment
    // replaces it with the one who carries the tray.
    currentBaby.hide();
    game.CURRENT_TRAY = "milk";
    currentBaby = enter("baby4", "come_in_milk");
    playEffects("appear");
}

void Visit::tibbyCameWithTray() {
    currentBaby.gotoAndStop("normal_tray");
    // The step was already set by fetchMilk, so the hint is only requested and no new code is
    // given.
    hintH.request();
}

void Visit::pickMilk() {
    currentBaby.gotoAndStop("normal");
    takeFromTibby("hitTray");
}

void Visit::serveMilk() {
    loopCntH = 0;
    currentBaby.gotoAndStop("normal");
    currentWumble.gotoAndStop("laugh");
    child("bowlK").show();
    child("bowlF").show();
    ask(hintH, "h_Dbaby3");
}

// The kitten's bowl, bowlF, is hidden while he drinks or gives his milk away and shown again by
// floorIsClean in between. A change to one of these poses has to keep that pairing.
void Visit::callKaty() {
    standByTable("look_katy");
    currentWumble.gotoAndStop("drink_milk");
    child("bowlF").hide();
    nextAction = "h_Dbroom";
}

void Visit::katyTumbledMilk() {
    child("ball1").show();
    currentKaty.gotoAndStop("sad");
    currentBaby.gotoAndStop("normal");
    hintH.request();
}

void Visit::pickBroom() {
    tapped.hide();
    playEffects("click");
    carry(copyAt("dragObj", "broom"));
}

/// The broom wipes up each pool that it passes over.
void Visit::onRub(const Event& event) {
    if (!isCarrying() || picked != "broom" || !event.target.name().starts_with("milk")) return;
    // The pool is hidden before the test below. Otherwise the last one would still count as wet,
    // and the step would not finish.
    event.target.hide();
    tibby.rest();
    currentBaby.gotoAndStop("normal");

    // Looks at all three pools, so the order of wiping does not matter. With milk1 and milk3 gone,
    // wiping milk2 finishes the step; with milk3 still there, the player keeps the broom.
    const auto isWet = [spill = event.target.parent()](const char* pool) { return spill[pool].isVisible(); };
    if (ranges::none_of(std::array{"milk1", "milk2", "milk3"}, isWet)) finishStep(*currentStep());
}

void Visit::floorIsClean() {
    pose("bowlK", 3);
    child("broom").show();
    currentWumble.gotoAndStop("normal");
    child("bowlF").show();
    hint.place({369, 319}, mirrored);
    ask(hint, "f_wumble1");
}

void Visit::shareMilk() {
    currentWumble.gotoAndStop("give_katy_milk");
    child("bowlF").hide();
    // The next step is named already, but its hint waits for think1Done, after the laughs and the
    // thought of Jake.
    nextAction = "h_Dphone";
    busy = true;
}

void Visit::gaveMilkToKaty() {
    currentWumble.gotoAndStop("look_katy");
    currentKaty.gotoAndStop("smile");
    playEffects("laugh_katy");
    child("bowl").show();
    // The first of two chained laughs: this one leads to katyDrinks, which holds the next until
    // milkLaughDone. The bowl shown here is hidden again there.
    holdLaugh(12, &Visit::katyDrinks);
}

void Visit::katyDrinks() {
    child("bowl").hide();
    currentKaty.gotoAndStop("drink_milk");
    currentBaby.gotoAndStop("laugh44");
    currentWumble.gotoAndStop("laugh");
    playEffects("laugh");
    playEffects("laugh_wumble");
    holdLaugh(40, &Visit::milkLaughDone);
}

void Visit::disappearBowls() {
    child("bowlK.bowl").gotoAndPlay(2);
    enter("bowl", 6)["bowl"].gotoAndPlay(2);
    currentKaty.gotoAndStop("normal");
}

void Visit::milkLaughDone() {
    currentBaby.gotoAndStop("normal");
    currentWumble.gotoAndStop("normal");
    showPawScreen();
}

// The phone call.

void Visit::thinkOfJake() {
    currentBaby.gotoAndStop("think1");
    loopCntF = 0;
    currentWumble.gotoAndStop("smile_roxy");
}

void Visit::bothResting() {
    // The sleep goes on into stage 17, where beginGuests poses both cats as resting; wakeCats ends
    // the sound.
    playEffects("wumble_sleep");
    currentKaty.gotoAndStop("resting");
    currentWumble.gotoAndStop("resting");
}

void Visit::think1Done() {
    currentBaby.gotoAndStop("normal");
    hintH.request();
}

void Visit::dial() {
    currentBaby.gotoAndStop("dail_phone");
    nextAction = "h_Dbaby4";
}

void Visit::phoneCallDone() {
    currentBaby.gotoAndStop("think2");
    child("phone").show();
}

void Visit::think2Done() {
    currentBaby.gotoAndStop("normal");
    hintH.request();
}

void Visit::fetchJuice() {
    goInside();
    game.CURRENT_TRAY = "juice";
    // Not a step of this stage but the first of stage 17. Here it only makes startTimer call
    // gameOver instead of bringing Tibby back.
    nextAction = "h_Djuice";
    disarm({"book", "phone"});
}

}  // namespace wumble
