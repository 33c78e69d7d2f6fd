// The kitchen's set-up, and how a tap becomes a part of one of Tibby's errands.

#include "activities/kitchen_dining/kitchen.h"

#include "platform/display/ranges.h"

namespace wumble {
namespace {

// Sets up the kitchen and turns taps and drops into steps of the errand that Tibby is asking for.
// When her bubble opens, actHintH shows the hint and makes the source tappable; a tap then goes
// through errandOfTap to pick, and a drop on the target goes through onDrop to finish, which calls
// the errand's next beat. Errands without a copy skip the carrying and finish at the tap. The
// frame of the hint hand is shared state as well as a picture, since taps on the fridge, the
// freezer and the close-up corn are judged by it.
constexpr SoundKey soundKeys[] = {
    plays("cornMix", SOUND_CORN_MIX),
    plays("toolsAppear", SOUND_TOOLS_APPEAR),
    plays("eat", SOUND_EAT),
    plays("cornPilling", SOUND_CORN_REMOVE),
    plays("drink", SOUND_DRINK),
    plays("so_yummy", SOUND_SO_YUMMY),
    plays("short_laugh", SOUND_SHORT_LAUGH),
    plays("thanx", SOUND_THANX_FOR_TREATING_KITTY),
    plays("cough", SOUND_COUGH),
};

/// Where the cob lies in its basket on the worktop.
constexpr Point cobPlace{224.35F, 389.9F};

}  // namespace

using Kitchen = Step11_WumbleCat;

Kitchen::Step11_WumbleCat(Stage& stage, GameGlobals& game) : Mealtime(stage, game, "Step11_WumbleCat", soundKeys) {
    setScreen();
}

void Kitchen::setScreen() {
    // The first list holds props that stay out of sight until a beat brings them, as placePot does
    // with "bowl2" and "led". The second holds clips that must ignore taps until they are armed.
    putAway({"oil2", "pepper2", "salt2", "cornBasket2", "spatuala11", "bowl2", "bowl3", "fishPlate1", "led",
             "fishPlate2", "glass11", "glass22", "tray2"});
    disarm({"tibby1", "tibby2", "tibby3", "oil", "salt", "pepper", "piller", "spatuala", "spatuala1", "spoon", "tray1",
            "hitPlaceTurnOnGrill", "hitPlacePickFishF", "hitPlacePickGlass"});
}

// Errands.

void Kitchen::actHintH() {
    tibby.expect();
    // The result is used without a null test, so an errand has to be current whenever bubbleH
    // opens.
    const Errand& errand = *currentErrand();
    // A thing picked early may already be in hand when the bubble opens. Then the hint goes
    // straight to the target and the source is not armed again.
    if (isCarrying() && isCarrying(errand.copy)) {
        showHint(errand.carrying);
        return;
    }
    showHint(errand.before);
    if (errand.offer) {
        (this->*errand.offer)();
    } else {
        arm(errand.source);
    }
}

/// What can go back to its place may be picked whenever it takes taps; all else only when the bubble asks for it.
const Kitchen::Errand* Kitchen::errandOfTap() const {
    const auto isTapped = [this](const Errand& errand) {
        const Clip source = errand.source.empty() ? Clip() : clip().find(errand.source);
        return source && tapped.isWithin(source);
    };
    // The asked errand is tried first, so it wins when another errand shares its source. An empty
    // source gives an empty Clip and so does not match a tap.
    if (const Errand* asked = currentErrand(); asked && bubbleH.canAct() && isTapped(*asked)) return asked;
    for (const Errand& errand : errands()) {
        if (errand.miss == Miss::returns && isTapped(errand)) return &errand;
    }
    return nullptr;
}

void Kitchen::onTap() {
    if (const Errand* errand = errandOfTap()) {
        if (errand->copy.empty()) {
            finish(*errand);
        } else {
            pick(*errand);
        }
    } else if (ranges::find(doors, str) != doors.end()) {
        tapped.gotoAndStop(tapped.isAt("shut") ? "open" : "shut");
    } else if (str == "fridge") {
        tapFridge();
    } else if (str == "freezer" && hand.frame() == atFreezer) {
        openFreezer();
    } else if (str == "corn" && hand.frame() == atCloseUpCorn) {
        turnCorn();
    }
}

void Kitchen::pick(const Errand& errand) {
    const Clip source = child(errand.source);
    // An early pick leaves the hand alone, because it may be pointing at something else that is
    // being asked for.
    if (bubbleH.asks(errand.code)) showHint(errand.carrying);
    source.setTaps(false, false);
    if (errand.take) {
        (this->*errand.take)();
    } else {
        source.hide();
    }
    if (errand.bubble == Bubble::closesAtPick) {
        bubbleH.close();
        tibby.rest();
    }
    if (source != currentBaby) playEffects("click");
    // The source is passed along as the place to go back to; an empty Clip marks a thing that
    // stays where it is dropped.
    carry(child(errand.copy), errand.miss == Miss::returns ? source : Clip());
}

void Kitchen::onDrop() {
    const Errand* errand = currentErrand();
    if (!errand || !isCarrying(errand->copy) || !isOver(errand->target)) return;
    // A thing that goes back can be in hand before Tibby asks, and its drop does not count until
    // the bubble can act, unless the errand is marked notNeeded.
    const bool tooEarly = errand->miss == Miss::returns && errand->bubble != Bubble::notNeeded && !bubbleH.canAct();
    if (!tooEarly) finish(*errand);
}

// The errand's beat runs last, because it often opens the next bubble; closing afterwards would
// shut that one. A source without a copy is disarmed here, as it did not pass through pick.
void Kitchen::finish(const Errand& errand) {
    if (errand.copy.empty()) disarm(errand.source);
    endStep();
    if (errand.bubble != Bubble::staysOpen) bubbleH.close();
    tibby.rest();
    (this->*errand.done)();
}

void Kitchen::onMiss() {
    if (isCarrying("Dcorn")) {
        returnItem(cobPlace);
    } else {
        Activity::onMiss();
    }
}

void Kitchen::onReturned() {
    Activity::onReturned();
    // Undoes takeCob, which hid the cob inside the basket and not the basket itself.
    if (isCarrying("Dcorn")) child("cornBasket2.basket.corn11").show();
    const Errand* asked = currentErrand();
    if (asked && bubbleH.canAct() && isCarrying(asked->copy)) showHint(asked->before);
}

// The fridge.

void Kitchen::offerFridge() {
    arm("fridge");
}

void Kitchen::tapFridge() {
    if (hand.frame() == atFridgeForFish) {
        openFridge(atFreezer);
    } else if (hand.frame() == atFridge && bubbleH.asks("fr_lemon")) {
        // One hint frame serves two requests, so the code asked for decides between lemon and
        // juice. With neither, the tap does nothing.
        openFridge(atLemon);
    } else if (hand.frame() == atFridge && bubbleH.asks("fr_juice")) {
        openFridge(atNothing);
        currentBaby.gotoAndStop("normal");
        tibby.expect();
    }
}

void Kitchen::openFridge(Pointing next) {
    child("fridge").setTaps(false, true);
    pose("fridge", "open");
    child("fridge.lemon").setVisible(next == atLemon);  // It is used up the first time.
    playSound(SOUND_FRIDGE);
    showHint(next);
}

// What the story's beats are made of.

void Kitchen::ask(std::string_view code) {
    currentBaby.gotoAndStop("normal");
    ask(bubbleH, code);
}

void Kitchen::laugh(std::string_view label, Beat afterwards) {
    currentBaby.gotoAndStop(label);
    playEffects("laugh");
    holdLaugh(laughTicks, afterwards);
}

void Kitchen::laughAndAsk(std::string_view label, std::string_view code) {
    currentBaby.gotoAndStop(label);
    playEffects("laugh");
    // The lambda keeps a view, not a copy, of the code, so its text must outlive the laugh; string
    // literals do.
    holdLaugh(laughTicks, [this, code] { ask(code); });
}

// Makes another figure the current one but does not hide the last, which has to be done
// separately, as takeTibby does.
void Kitchen::moveTibbyTo(std::string_view figure, std::string_view label) {
    currentBaby = child(figure);
    currentBaby.show();
    currentBaby.gotoAndStop(label);
}

/// For the poses in which Tibby reaches over the worktop: they show it and the prop themselves, under her hands.
void Kitchen::workWith(std::string_view prop, std::string_view label) {
    child("innerTable").hide();
    child(prop).hide();
    currentBaby.gotoAndStop(label);
}

void Kitchen::finishWorkWith(std::string_view prop) {
    child("innerTable").show();
    child(prop).show();
}

void Kitchen::turnSwitch(std::string_view label) {
    pose("grill.grill2.gSwitch", label);
    playSound(SOUND_GRILL);
}

void Kitchen::takeTibby() {
    currentBaby.gotoAndStop("blank");
    currentBaby.hide();
}

}  // namespace wumble
