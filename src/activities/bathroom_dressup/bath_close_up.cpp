// The close-up, which opens three times: for the dirty paws, for the stuck brush and for the nails.

#include "activities/bathroom_dressup/bath.h"
#include "platform/display/ranges.h"

namespace wumble {
namespace {

using Bath = Step8_WumbleCat;

// The scrubbing count runs on over both paws, so 7 completes the first paw and 14 the second.
constexpr int dustSpotsOnPaw = 7;
constexpr int nailsOnPaw = 4;

struct Nail {
    std::string_view paw;
    /// Of both its tap area and its drawing in the paw.
    std::string_view name;
    Point cutterPos;
};

// A name alone tells the paw, since the second paw has "nail01" where the first has "nail1". The
// table's length, 8, is also the count at which the cutting ends.
constexpr Nail nails[] = {
    {"paw1", "nail1", {26.15F, 17.2F}},    {"paw1", "nail2", {93.95F, 19.05F}},   {"paw1", "nail3", {159.25F, -7.25F}},
    {"paw1", "nail4", {161.05F, -101.6F}}, {"paw2", "nail01", {130.25F, 32.65F}}, {"paw2", "nail02", {63.15F, 36.3F}},
    {"paw2", "nail03", {-3.05F, 7.3F}},    {"paw2", "nail04", {-2.1F, -89.75F}},
};

}  // namespace

// The view chosen here also decides, in wumbleZoomOut, which step follows. The scene stays busy
// until the zoom clip calls wumbleZoomIn.
void Bath::openCloseUp(std::string_view view) {
    busy = true;
    hideHint();
    wumbleZoom.gotoAndPlay(2);
    f1().gotoAndStop(view);
}

void Bath::closeCloseUp() {
    wumbleZoom.gotoAndPlay("tubPlay2");
}

void Bath::wumbleZoomIn() {
    busy = false;
    if (showsTangle()) {
        showHint("click_comb1");
    } else {
        spotHand.afterPick();
    }
}

void Bath::wumbleZoomOut() {
    busy = false;
    // Must be tested before the view. Leaving early and freeing the brush both close the view
    // "hairBrush", and only this flag tells them apart.
    if (zoomClosed) {
        // The brush is still stuck, so the kitten must go on offering her close-up.
        zoomClosed = false;
        katy.gotoAndStop("normal");
        currentBaby.gotoAndStop("normal");
        showHint("click_wumble");
    } else if (f1().isAt("hairBrush")) {
        calmCats();
        currentBaby.gotoAndStop("normal");
        askForTool("h_DhairBrush1");
    } else if (f1().labelContains("scrubber")) {
        // By now pawSparkled has moved the view on to "scrubber1", so the label is searched for
        // the word and not compared whole.
        nextAction.clear();
        currentWumble.gotoAndStop("relax_eye_closed_smile2");
        playEffects("laugh");
        tibbyLaughs("laugh3", &Bath::askForFirstShower);
    } else {
        nextAction.clear();
        currentWumble.gotoAndStop("laugh");
        playEffects("laugh");
        playEffects("laugh_wumble");
        tibbyLaughs("laugh44", &Bath::finishNails);
    }
    wumbleZoom.gotoAndStop(1);
}

// The dirty paws.

void Bath::scrub(const Clip& spot) {
    // The dustbin has such a name, too.
    if (!spot.name().starts_with("dust") || !spot.isWithin(wumbleZoom)) return;
    // A hidden spot is no longer offered by spotsLeft, so the hint hand moves on to the others.
    spot.hide();
    playEffects("pawScrubber");
    spotHand.removeHint();
    if (++spotsScrubbed % dustSpotsOnPaw != 0) {
        spotHand.afterTouch();
        return;
    }

    f1()["sparkMC"].gotoAndPlay(2);
    if (f1().isAt("scrubber")) {
        // The scrubber is only out of sight while the first paw sparkles; pawSparkled shows it
        // again for the second.
        dragObj.hide();
    } else {
        finishTool("scrubber");
    }
}

void Bath::pawSparkled() {
    stopSound(SOUND_SCRUBBER_COMPLETED);
    if (f1().isAt("scrubber")) {
        dragObj.show();
        f1().gotoAndStop("scrubber1");
        spotHand.afterPick();
    } else {
        closeCloseUp();
    }
}

// The stuck brush comes free at the second pull.

bool Bath::showsTangle() const {
    // The view alone would not do, because f1 keeps its last view after the close-up has gone.
    return wumbleZoom.isAt("tubStop2") && f1().isAt("hairBrush");
}

void Bath::pullAtTangle() {
    busy = true;
    hideHint();
    // Resumes the clip where it stands. The first pull reaches frame 5 and tangleLoosened, the
    // second goes on to frame 11 and hairbrushRemoved.
    f1()["comb"].play();
    playEffects("comb");
}

void Bath::tangleLoosened() {
    busy = false;
    showHint("click_comb2");
}

void Bath::hairbrushRemoved() {
    child("hairBrush").show();
    after(breatherTicks, &Bath::closeCloseUp);
}

void Bath::leaveTangle() {
    busy = true;
    zoomClosed = true;
    hideHint();
    closeCloseUp();
}

// The nails.

void Bath::cutNail() {
    // Areas of the other paw may be missing from the view, so the clip is tested before it is
    // asked anything. If the cutter touches two nails, the earlier one in the table is cut.
    const auto* nail = ranges::find_if(nails, [&](const Nail& each) {
        const Clip area = f1().find(each.name);
        return area && area.isVisible() && area.overlaps(dragObj);
    });
    if (nail == std::end(nails)) return;

    removeDragObject();
    spotHand.removeHint();
    // With its tap area hidden, a nail cannot be found and counted twice.
    f1()[nail->name].hide();
    // Has to be set before the cutter plays, as frame 3 of its clip moves this nail on to its next
    // frame.
    currentNail = f1()[nail->paw][nail->name];
    const Clip cutter = f1()["cutter"];
    cutter.show();
    cutter.moveTo(nail->cutterPos);
    cutter.gotoAndPlay(2);
}

void Bath::nailCutterDone() {
    f1()["cutter"].hide();
    if (++nailsCut == std::ssize(nails)) {
        busy = true;
        closeCloseUp();
        finishTool("nailCutter");
        return;
    }
    // cutNail took the cutter out of the hand for the snip. It is given back after each nail but
    // the eighth; after the fourth the second paw follows.
    hold("nailCutter");
    spotHand.afterTouch();
    if (nailsCut == nailsOnPaw) {
        after(breatherTicks, &Bath::showSecondPaw);
    }
}

void Bath::showSecondPaw() {
    f1().gotoAndStop("nailCutter1");
    spotHand.afterPick();
}

}  // namespace wumble
