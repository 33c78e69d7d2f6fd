#include "game/clips/shared_clips.h"

#include "game/activity/activity.h"

namespace wumble {
namespace {

/// A clip that dresses itself from the game's state whenever the pose that holds it begins.
auto showsLabelOf(std::string GameGlobals::*state) {
    return [state](Activity& activity, const Clip& self) {
        const std::string& label = activity.game.*state;
        if (self.hasLabel(label)) self.gotoAndStop(label);
    };
}

void registerAppearance(Scripts& clips) {
    // Tibby's dress.
    clips["KWdress_362"].at(1, [](Activity& activity, const Clip& self) {
        if (activity.game.DRESS_CHANGED) self.gotoAndStop(2);
    });
    // The kitten's left and right leg, and her balloon from the hospital.
    clips["Mc_Wumbleleg1_405"].at(1, showsLabelOf(&GameGlobals::leftLeg));
    clips["Mc_Wumbleleg1copy_399"].at(1, showsLabelOf(&GameGlobals::rightLeg));
    clips["mc_goodeis_options_636"].at(1, showsLabelOf(&GameGlobals::currentGoodies));
    // The tray that Tibby carries during the visit.
    clips["tray_1676"].at(1, showsLabelOf(&GameGlobals::CURRENT_TRAY));
}

void registerTreatment(Scripts& clips) {
    // The dustbin slides in and out.
    clips["dusbbin_appear_treatment_1081"]
        .at(4,
            [](TreatmentHost& host, const Clip& dustbin) {
                dustbin["dustbin1"].gotoAndStop(2);
                host.dustbinCame();
            })
        .at(7, [](TreatmentHost& host, const Clip& dustbin) {
            dustbin.gotoAndStop(1);
            host.dustbinGone();
        });
    // Something falls into it.
    clips["dropobject_1083"]
        .at(2, [](Activity& activity) { activity.playEffects("drop_in_dustbin"); })
        .at(3, [](TreatmentHost& host, const Clip& self) {
            const Clip bin = self.parent();
            host.garbageDropped();
            bin.gotoAndStop(1);
            bin.parent().gotoAndPlay("dustbinPlay2");
        });
    // The bandage is wound round the paw.
    clips["Bandageonpates_apply_1067"]
        .at(35, [](Activity& activity) { activity.stopSound(SOUND_BANDAGE_WRAP); })
        .at(35, [](TreatmentHost& host) { host.bandageDone(); });
}

}  // namespace

void registerSharedClips(Scripts& clips) {
    Activity::registerTemplateClips(clips);
    registerAppearance(clips);
    registerTreatment(clips);

    // The room-change icon.
    clips["iconk1_530"].at(4, [](RoomIconHost& host, const Clip& self) {
        self.stop();
        host.roomIconArrived(self);
    });
}

}  // namespace wumble
