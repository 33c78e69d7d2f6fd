// The end of the visit: the camera takes a photo of the friends, and the player puts stickers on its corners.

#include "activities/visit/visit.h"

namespace wumble {
namespace {

// Ties a corner's drop area, its sticker clip and its marker to the global that remembers the
// choice. The pointer to member lets the loops below read and write four separate fields alike.
struct Corner {
    std::string_view area;
    std::string_view sticker;
    std::string_view marker;
    /// Where the scrapbook finds the sticker again.
    std::string GameGlobals::*kept;
};

constexpr Corner corners[] = {
    {"pic1.hitSt1", "pic1.allSticker1", "circle1", &GameGlobals::corner1Stckr},
    {"pic1.hitSt2", "pic1.allSticker2", "circle2", &GameGlobals::corner2Stckr},
    {"pic1.hitSt3", "pic1.allSticker3", "circle3", &GameGlobals::corner3Stckr},
    {"pic1.hitSt4", "pic1.allSticker4", "circle4", &GameGlobals::corner4Stckr},
};

// Takes st and exactly one more character: st1 passes, st10 and st do not.
bool isSticker(std::string_view name) {
    return name.size() == 3 && name.starts_with("st");
}

}  // namespace

using Visit = Step10_WumbleCat;

void Visit::clearCorners() {
    // The kept value is used as a frame label by trackSticker, so an untouched corner needs a
    // label too and not an empty string.
    for (const Corner& corner : corners) game.*corner.kept = "blank";
}

void Visit::tibbySaysCheese() {
    currentBaby.gotoAndStop("saysCheese");
}

void Visit::tibbyAskForCamera() {
    currentBaby.gotoAndStop("normal");
    child("camMC.camMC2").gotoAndPlay(2);
    ask(hintH, "fr_cam");
}

void Visit::takePhoto() {
    playEffects("stopCamShake");
    pose("camMC.camMC2", 1);
    poseChildren("laugh666", "laugh");
    poseCats("laugh");
    child("camMC").play();
    child("camFlash").gotoAndPlay(2);
}

/// The photo has come up and waits for its stickers.
void Visit::createSignature() {
    for (const Corner& corner : corners) photo[corner.marker].hide();
    showHint("sticker");
}

void Visit::tapPhoto() {
    if (!photo.isAt("stopForSign")) return;
    if (isSticker(str)) {
        hideHint();
        for (const Corner& corner : corners) photo[corner.marker].show();
        playEffects("click");
        carry(copyAt("Dstickers", str));
    } else if (tapped == arrowGlow.object()) {
        busy = true;
        arrowGlow.stop();
        photo.gotoAndPlay(photo.frame() + 1);
    }
}

void Visit::dropSticker() {
    for (const Corner& corner : corners) {
        if (!isOver(photo[corner.area])) continue;
        // The label is read before removeDragObject ends the carrying. A sticker dropped on a
        // filled corner replaces the old one.
        game.*corner.kept = dragObject.label();
        trackSticker();
        photo[corner.marker].hide();
        // Hiding is not enough, as tapPhoto shows all four markers again with the next sticker.
        photo[corner.marker].gotoAndStop("empty");
        removeDragObject();
        const Clip arrow = photo["btnPlayPhoto"];
        // Starts the arrow with the first sticker only; later ones find it past frame 1.
        if (arrow.frame() == 1) arrow.gotoAndPlay(2);
        return;
    }
}

void Visit::trackSticker() {
    for (const Corner& corner : corners) photo[corner.sticker].gotoAndStop(game.*corner.kept);
}

void Visit::giveGlowToArrow() {
    arrowGlow.start(photo["btnPlayPhoto"]);
}

}  // namespace wumble
