// The dinner's set-up, its input and its hints.

#include "activities/kitchen_dining/dining.h"

#include "platform/display/ranges.h"

namespace wumble {
namespace {

// A "stop" key silences the sound that its partner started: "stopEat" ends "eat".
constexpr SoundKey soundKeys[] = {
    plays("eat", SOUND_EAT),
    plays("petEat", SOUND_PET_EAT),
    plays("drink", SOUND_DRINK),
    plays("hiccup", SOUND_HICHKI),
    plays("sshh_sound", SOUND_SSHH),
    plays("laugh_roxy", SOUND_LAUGH_R),
    plays("laugh_katy", SOUND_KATY_LAUGH),
    plays("laugh_wumble", SOUND_WUMBLE_LAUGH),
    plays("laugh_jake", SOUND_J_LAUGH),
    plays("jakeTense", SOUND_JAKE_TENSE),
    plays("jakeSob", SOUND_JAKE_SOB),
    stops("stopEat", SOUND_EAT),
    stops("stopJakeTense", SOUND_JAKE_TENSE),
    stops("stopJakeSob", SOUND_JAKE_SOB),
};

// Kept waiting, Jake goes from normal to tense, then swings between sobbing and tense. Each change
// between those two stops the old sound before it starts the new one.
Moods jakeMoods() {
    return {.impatience = {plainStep("normal", "tense", {"jakeTense"}),
                           plainStep("tense", "sobbing", {"stopJakeTense", "jakeSob"}),
                           plainStep("sobbing", "tense", {"stopJakeSob", "jakeTense"})},
            .sounds = {{SOUND_JAKE_TENSE, {"tense"}}, {SOUND_JAKE_SOB, {"sob"}}}};
}

}  // namespace

Step12_WumbleCat::Step12_WumbleCat(Stage& stage, GameGlobals& game)
    : Mealtime(stage, game, "Step12_WumbleCat", soundKeys),
      tibby(*this, currentBaby, patience, tibbyMealtimeMoods()),
      jake(*this, currentJake, patience, jakeMoods()) {
    currentBaby = child("tibby1");
    // Out of play until the story wants them: actHintH arms "glass1" for the water, and actHintR
    // arms "b2" for the quarrel.
    disarm({"glass1", "glass2", "b1", "b2", "b3"});
    putAway({"lid"});
}

void Step12_WumbleCat::decideFirstAction() {
    bubbleH.place({588.85F, 241.55F}, mirrored);
    tibbyAsks("fr_openBowl");
}

void Step12_WumbleCat::onDrop() {
    if (isCarrying("Dscoop")) {
        // The hint hand's frame tells which bowl is due. On frame 3, atJakesBowl, a drop on bowl3
        // pours the scoop, and a drop on another bowl does nothing.
        if (hand.frame() == atJakesBowl && isOver(bowl3)) {
            pourScoop(bowl3, "lookAtJake");
        } else if (hand.frame() == atTibbysBowl && isOver(bowl2)) {
            pourScoop(bowl2, "lookAtBowl");
        } else if (hand.frame() == atPot && isOver(bowl1)) {
            returnScoop();
        }
    } else if (const Serving* turn = serving()) {
        // During a fish's turn just the bowl of the cat in question counts; the children are not
        // tested.
        if (isOver(turn->bowl)) feedCat(*turn);
    } else if (isOver(currentBaby)) {
        onBabyClick();
    } else if (isOver("jake1.hitJake")) {
        onJakeClick();
    }
}

// Reached from onDrop, when something is let go over Tibby, not from a tap.
void Step12_WumbleCat::onBabyClick() {
    if (isCarrying("Dcookies") && bubbleH.asks("fr_cookies")) giveTibbyCookie();
}

void Step12_WumbleCat::onJakeClick() {
    // It is Tibby's bubble that asks for Jake's water; the donuts and his cookie are asked for by
    // his own.
    if (isCarrying("Dglass") && bubbleH.asks("fr_water")) {
        giveWater();
    } else if (isCarrying("Ddonuts") && bubbleJ.asks("fr_donuts")) {
        giveDonut();
    } else if (isCarrying("Dcookies") && bubbleJ.asks("fr_cookies")) {
        giveJakeCookie();
    }
}

void Step12_WumbleCat::onTap() {
    if (str == "bowl1" && bubbleH.asks("fr_openBowl")) {
        openPot();
    } else if (str == "bowl1" && bubbleH.asks("fr_corn") && scoopCntr == 0) {
        dipScoop();  // The later scoops start with the drop of the empty one.
    } else if (str == "fishPlate" && serving()) {
        pickFish(*serving());
    } else if (str == "tibby1" && bubbleH.asks("fr_clickMe")) {
        startEating();
    } else if (str == "glass1") {
        pickGlass();
    } else if (str == "donuts" && bubbleJ.asks("fr_donuts")) {
        takeFromPlate("donuts", "Ddonuts");
    } else if (str == "cookies" && (bubbleH.asks("fr_cookies") || bubbleJ.asks("fr_cookies"))) {
        takeFromPlate("cookies", "Dcookies");
    } else if (str == "b2" && bubbleR.asks("fr_clickRoxy")) {
        startQuarrel();
    }
}

// The callback of bubbleH. Things are armed here rather than in tibbyAsks, so they follow the
// bubble.
void Step12_WumbleCat::actHintH() {
    tibby.expect();
    if (nextActionH == "fr_corn") arm("bowl1");
    if (nextActionH == "fr_clickMe") arm("tibby1");
    if (nextActionH == "fr_water") {
        arm("glass1");
        showHint(atGlass);
    }
}

void Step12_WumbleCat::actHintR() {
    arm("b2");
    showHint(atKatysFish);
}

void Step12_WumbleCat::tibbyAsks(std::string_view code) {
    // bubbleH was built on nextActionH, so the code must be in place before the request.
    nextAction = nextActionH = code;
    currentBaby.gotoAndStop("normal");
    tibby.expect();
    bubbleH.close();
    bubbleH.request();
}

// As tibbyAsks, but with Jake's own code and bubble, so a request of Tibby's keeps its code in
// nextActionH. nextAction, which they share, is overwritten.
void Step12_WumbleCat::jakeAsks(std::string_view code) {
    nextAction = nextActionJ = code;
    currentJake.gotoAndStop("normal");
    jake.expect();
    bubbleJ.request();
}

void Step12_WumbleCat::take(std::string_view copy) {
    playEffects("click");
    carry(child(copy));
}

void Step12_WumbleCat::takeFromPlate(std::string_view plate, std::string_view copy) {
    // Each pick moves the plate on by one frame.
    child(plate).nextFrame();
    take(copy);
}

void Step12_WumbleCat::offerScoop(std::string_view look, Pointing pointing) {
    pose("Dscoop", look);
    handOver("Dscoop", pointing);
    tibby.expect();
}

const Step12_WumbleCat::Serving* Step12_WumbleCat::serving() const {
    // The turns are chained by their last field: fr_fish1 leads to fr_fish2, that to fr_fish3, and
    // that to fr_clickMe, which ends the fish. The table is static because callers get a pointer
    // into it.
    static constexpr Serving turns[] = {
        {"fr_fish1", "fishPlate.f1", "b1", "roxy1", atRoxysBowl, "fr_fish2"},
        {"fr_fish2", "fishPlate.f2", "b3", "wumble1", atWumblesBowl, "fr_fish3"},
        {"fr_fish3", "fishPlate.f3", "b2", "katy1", atKatysBowl, "fr_clickMe"},
    };
    // The codes differ, so one turn at most can match what the bubble asks.
    const auto* turn = ranges::find_if(turns, [&](const Serving& each) { return bubbleH.asks(each.code); });
    return turn == std::end(turns) ? nullptr : turn;
}

void Step12_WumbleCat::poseChildren(std::string_view label) const {
    for (const Clip& figure : {currentBaby, currentJake}) figure.gotoAndStop(label);
}

void Step12_WumbleCat::poseCats(std::string_view label) const {
    for (const Clip& figure : {currentRoxy, currentKaty, currentWumble}) figure.gotoAndStop(label);
}

void Step12_WumbleCat::laugh(std::initializer_list<std::string_view> voices, Beat followUp) {
    // The voices are started one after another without waiting, so they laugh together; the
    // follow-up is left to holdLaugh.
    for (const std::string_view key : voices) playEffects(key);
    holdLaugh(laughTicks, followUp);
}

}  // namespace wumble
