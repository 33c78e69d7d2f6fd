// What a tap does in the living room: the tables of the steps that are carried and of those that are tapped.

#include "activities/living_room/living_room.h"
#include "platform/display/ranges.h"

namespace wumble {
namespace {

using Room = Step3_WumbleCat;

/// Whose bubble asks for a step.
constexpr bool byTibby = true;
constexpr bool byMom = false;

// pick() chooses by load how the copy gets onto the finger. onTap() and onDrop() each make one
// exception: a loose thing may be picked unasked, and a person may be dropped although the bubble
// is closed.
enum class Load : std::uint8_t {
    /// Tibby or Mom. She stays on the finger after a miss, and her bubble closes as soon as she is picked.
    person,
    /// Stays on the finger after a miss.
    kitten,
    /// A thing that stays on the finger after a miss.
    clinging,
    /// A thing that goes back after a miss.
    returning,
    /// A thing that goes back, and that can be picked before anybody asks for it.
    loose,
};

bool isArea(std::string_view name) {
    return name.starts_with("hit");
}

}  // namespace

/// A step in which something is carried.
struct Room::Errand {
    std::string_view code;
    bool inTibbysBubble;
    Load load;
    /// What is tapped, the drag copy with its label, and where it goes.
    std::string_view from, copy, look, to;
    /// Where the hint hand points while it is carried.
    std::string_view gesture;
    Beat dropped;
    Beat picked = nullptr;
};

// One source can serve several rows: baby4, mom2 and hitBowl each stand in two, and the code that
// the bubble asks for tells them apart. The table is static because errand keeps a pointer to a
// row long after the tap.
std::span<const Room::Errand> Room::errands() {
    using enum Load;
    // clang-format off
    static constexpr Errand table[] = {
        {"h_baby1",       byTibby, person,    "baby1",     "Dbaby",   "sad_wumble",      "hitBaby2",     "drop_baby2",     &Room::setTibbyByMom},
        {"m_DfirstAid",   byMom,   loose,     "firstAid",  "dragObj", "firstAid",        "mom1",         "",               &Room::giveFirstAidToMom},
        {"m_mom1",        byMom,   person,    "mom1",      "Dmom",    "mom",             "hitMom2",      "drop_mom2",      &Room::sendMomForPillow,  &Room::putFirstAidBack},
        {"m_Dpillow",     byMom,   clinging,  "pillow1",   "dragObj", "pillow1",         "hitPillow",    "drop_pillow",    &Room::layPillowOnTable,  &Room::takeFromMom},
        {"m_mom2",        byMom,   person,    "mom2",      "Dmom",    "mom",             "hitMom1",      "drop_mom1",      &Room::seatMomAgain},

        {"h_Dtoy",        byTibby, returning, "toy3",      "dragObj", "",                "baby4",        "",               &Room::giveToyToTibby,    &Room::takeToy},
        {"h_Dbaby1",      byTibby, person,    "baby4",     "Dbaby",   "normal1",         "hitBaby4_sit", "drop_baby4_sit", &Room::seatTibby},
        {"m_mom3",        byMom,   person,    "mom3",      "Dmom",    "mom",             "hitMom2",      "drop_mom2",      &Room::sendMomForMilk},
        {"k_Dtoy1",       byMom,   loose,     "toy1",      "dragObj", "toy1",            "katy2",        "",               &Room::giveToyToKaty},
        {"h_Dpillow1",    byTibby, clinging,  "pillow",    "dragObj", "pillow",          "hitPillow2",   "drop_pillow2",   &Room::layPillowOnSofa,   &Room::takePillow},
        {"m_DbowlF",      byMom,   clinging,  "hitBowl",   "dragObj", "bowl",            "hitBowlF",     "drop_bowlF",     &Room::serveWumble,       &Room::takeWumblesBowl},
        {"m_DbowlK",      byMom,   clinging,  "hitBowl",   "dragObj", "bowl",            "hitBowlK",     "drop_bowlK",     &Room::serveKaty,         &Room::takeFromMom},
        {"m_mom4",        byMom,   person,    "mom2",      "Dmom",    "mom",             "hitMom3",      "drop_mom3",      &Room::seatMomByCats},
        {"h_Dwumble1",    byTibby, kitten,    "hitWumble", "Dwumble", "tense",           "hitPillow",    "drop_wumble",    &Room::setWumbleAtBowl,   &Room::takeWumbleOffLap},
        {"h_Dbaby2",      byTibby, person,    "baby4",     "Dbaby",   "tense",           "hitBaby4",     "drop_baby4",     &Room::standTibbyUp},
        {"h_DbowlF",      byTibby, returning, "bowlF",     "dragObj", "bowlF",           "hitBowlF1",    "drop_bowlF1",    &Room::moveBowlAway},

        {"h_Dbook",       byTibby, loose,     "book",      "dragObj", "book",            "baby2",        "",               &Room::giveBookToTibby},
        {"h_baby2",       byTibby, person,    "baby2",     "Dbaby",   "normal",          "hitBaby4",     "drop_baby4",     &Room::setTibbyByTable,   &Room::putBookBack},
        {"fr_giveWumble", byTibby, kitten,    "wumble1",   "Dwumble", "normal_bandage1", "baby4",        "",               &Room::giveWumbleToTibby, &Room::liftWumble},
    };
    // clang-format on
    return table;
}

/// A step that is one tap.
struct Room::Touch {
    std::string_view code;
    bool inTibbysBubble;
    std::string_view target;
    Beat beat;
};

std::span<const Room::Touch> Room::touches() {
    static constexpr Touch table[] = {
        {"m_kitty", byMom, "hitKitty", &Room::momReachesForWumble},
        {"h_Dpillow", byTibby, "pillow", &Room::tibbyBringsWumbleToPillow},
        {"h_Dwumble", byTibby, "wumble1", &Room::gameOver},
        {"h_wumble", byTibby, "wumble1", &Room::wakeWumble},
        {"h_wumble1", byTibby, "wumble1", &Room::untangleWumble},
        {"k_katy1", byMom, "table", &Room::letKatyOnTable},
        {"m_mom5", byMom, "mom3", &Room::momThinksOfTreat},
        {"fr_wantTable", byMom, "katy1", &Room::letKatyAtBalloon},
        {"fr_clickKaty2", byTibby, "katy2", &Room::sendKatyOut},
    };
    return table;
}

/// What an open bubble wants tapped next, if anything.
Clip Room::thingAskedFor() {
    const auto isAsked = [this](const auto& step) { return bubbleOf(step.inTibbysBubble).asks(step.code); };
    // While something is carried, its destination is what counts. A thing on its way back, or one
    // picked before it was asked for, gives an empty clip.
    if (isCarrying()) return isAsked(*errand) && !isReturning() ? child(errand->to) : Clip{};
    if (const Touch* step = stepAskedFor(touches()); step && isAsked(*step)) return child(step->target);
    for (const Errand& step : errands()) {
        // Mom holds this pillow herself. child("pillow1") would find the one that the constructor
        // puts away and that layPillowOnSofa() brings in for another stage.
        if (isAsked(step)) return step.code == "m_Dpillow" ? currentMom["mom.pillow1"] : child(step.from);
    }
    return {};
}

// A tap is offered to the toy panel, the one-tap steps, the room icon and the things to carry, in
// that order, and the first to use it ends the search.
void Room::onTap() {
    if (tapToyPanel() || tapForStory()) return;
    if (tapped == hintArrow && iconActs()) {
        glow.stop();
        gameOver();
        return;
    }
    const auto wanted = ranges::find_if(errands(), [this](const Errand& row) {
        // For a tap on hitBowl while the bubble asks for m_DbowlK, the m_DbowlF row fails on its
        // code and the search goes on to the next row.
        return row.from == str && (row.load == Load::loose || bubbleOf(row.inTibbysBubble).asks(row.code));
    });
    if (wanted != errands().end()) pick(*wanted);
}

bool Room::tapForStory() {
    const Touch* step = stepAskedFor(touches());
    if (!step || step->target != str || !bubbleOf(step->inTibbysBubble).canAct()) return false;
    if (isArea(str)) disarm(str);
    closeStep(bubbleOf(step->inTibbysBubble), askerOf(step->inTibbysBubble));
    (this->*step->beat)();
    return true;
}

void Room::pick(const Errand& wanted) {
    errand = &wanted;
    HintBubble& bubble = bubbleOf(wanted.inTibbysBubble);
    const Clip copy = child(wanted.copy);
    if (!wanted.look.empty()) copy.gotoAndStop(wanted.look);

    // This has to come before the switch, where a person's bubble is closed. A loose thing picked
    // early skips it: the hint hand stays as it is and no area is armed.
    if (bubble.asks(wanted.code)) {
        // An empty gesture puts the hand on frame 1, at which afterTick() lets the twinkle mark
        // the destination instead.
        showHint(wanted.gesture.empty() ? Frame(1) : Frame(wanted.gesture));
        if (isArea(wanted.from)) disarm(wanted.from);
        if (isArea(wanted.to)) arm(wanted.to);
    }
    switch (wanted.load) {
        case Load::person:
            bubble.close();
            leave(tapped);
            carry(copy);
            break;
        case Load::kitten: carry(copy); break;
        case Load::clinging:
            playEffects("click");
            carry(copy);
            break;
        case Load::returning:
        case Load::loose: pickUp(copy, tapped); break;
    }
    // For the kitten and for clinging things the switch leaves the source on the set. Taking it
    // away is the work of this beat, as in liftWumble() and takePillow().
    if (wanted.picked) (this->*wanted.picked)();
}

void Room::onDrop() {
    HintBubble& bubble = bubbleOf(errand->inTibbysBubble);
    // A person's bubble was closed at the pick, so asking it again here would refuse the drop.
    const bool asked = errand->load == Load::person || bubble.asks(errand->code);
    if (!asked || !isOver(errand->to)) return;
    if (isArea(errand->to)) disarm(errand->to);
    // The old step is closed before the beat runs, because the beat may ask for the next one in
    // the same bubble. giveFirstAidToMom() does so in hintM, which has just asked for m_DfirstAid.
    closeStep(bubble, askerOf(errand->inTibbysBubble));
    (this->*errand->dropped)();
}

void Room::onMiss() {
    // bowlF is the one thing in the table that goes back after a miss and also has a gesture.
    // Without this the hand would go on pointing at hitBowlF1 with no bowl on the finger.
    if (errand->from == "bowlF") hideHint();
    Activity::onMiss();
}

void Room::onReturned() {
    Activity::onReturned();
    // The first-aid box, for one, can be picked and let go while another step is due, and the hint
    // for that step must stay as it is.
    if (errand->code != nextAction) return;
    // pick() moved the hand to frame 1 for these two, so the hint to pick them up is put back.
    if (nextAction == "h_Dtoy") showHint("pick_toy");
    if (nextAction == "h_Dbook") showHint("petName_book");
}

}  // namespace wumble
