// The end of the kitchen's story: the table is laid and the juice is poured.

#include "activities/kitchen_dining/kitchen.h"

namespace wumble {
namespace {

// Compared with spCntr in both pourJuice and juicePoured. The two glasses are also named one by
// one there, so raising this number alone would not fill a third.
constexpr int juiceGlasses = 2;

}  // namespace

using Kitchen = Step11_WumbleCat;

void Kitchen::placeFishOnTable() {
    child("spatuala1").show();
    ask("fr_diningTable");
}

void Kitchen::serveFish() {
    child("fishPlate2").show();
    ask("fr_pickTibby");
}

void Kitchen::setTibbyAtTable() {
    moveTibbyTo("tibby1", "normal");
    // Placed without the mirroring that the bubble had by the freezer and the grill.
    bubbleH.place(bubbleByTable);
    ask("fr_placeCornBowl");
}

void Kitchen::serveCorn() {
    pose("bowl3", "corn");
    child("bowl3").show();
    ask("fr_keepGlass");
}

void Kitchen::takeGlasses() {
    // The errand's source is only the hit place "hitPlacePickGlass", so the glasses themselves
    // must be put away here. serveGlasses then shows a different pair on the table.
    putAway({"glass111", "glass222"});
}

void Kitchen::serveGlasses() {
    child("glass11").show();
    child("glass22").show();
    ask("fr_placeTray");
}

void Kitchen::placeTray() {
    // "tray1" is what was dragged; the tray on the table is a clip of its own, which holds the
    // juice glasses and is later the source of "fr_tray2".
    child("tray2").show();
    ask("fr_juice");
}

void Kitchen::pourJuice() {
    currentBaby.gotoAndStop("normal");
    // Counts before it compares. Starting from 0, the first pour makes spCntr 1, which is below 2,
    // so juice01 is filled and the bubble stays open. The second makes it 2, so the bubble closes
    // and juice02 is filled.
    if (++spCntr < juiceGlasses) {
        child("tray2.juice01.glass").gotoAndPlay("pour");
        return;
    }
    bubbleH.close();
    child("tray2.juice02").nextFrame();
    child("tray2.juice02.glass").gotoAndPlay("pour");
}

void Kitchen::juicePoured() {
    stopSound(SOUND_JUICE_POUR);
    // Relies on pourJuice having counted already: at 1 the juice is handed over again for the
    // second glass, at 2 the pouring is over.
    if (spCntr < juiceGlasses) {
        attachJuice();
    } else {
        juicePouringDone();
    }
}

void Kitchen::attachJuice() {
    // The juice returns to the finger without another trip to the fridge, and its next drop runs
    // pourJuice again.
    handOver("Djuice", atJuiceGlasses);
    tibby.expect();
}

void Kitchen::juicePouringDone() {
    pose("tray2.juice01", "juice");
    pose("tray2.juice02", "juice");
    pose("fridge", 1);
    ask("fr_tray2");
}

void Kitchen::giveTray() {
    // The farewell goes from this laugh to sayThanks, and wannaGoNow then asks the last errand,
    // whose done step is leaveKitchen.
    laugh("laughWithTray", &Kitchen::sayThanks);
}

void Kitchen::sayThanks() {
    currentBaby.gotoAndStop("thanku");
}

void Kitchen::wannaGoNow() {
    currentBaby.gotoAndStop("ExpNormalTray");
    ask(bubbleH, "fr_wannaGo");
}

void Kitchen::leaveKitchen() {
    // Takes back what openCornGame set, before the leaving pose starts.
    canPick = false;
    currentBaby.gotoAndStop("goingNow");
}

}  // namespace wumble
