// The frames on which the treatment room's clips make a sound or move the story on.

#include "activities/pet_hospital/treatment.h"
#include "game/activity/cues.h"

namespace wumble {

using Room = Step7_WumbleCat;

void Room::registerClips(Scripts& clips) {
    registerKitten(clips);
    registerProps(clips);
    registerPanels(clips);
}

void Room::registerKitten(Scripts& clips) {
    const auto thenPose = [](std::string_view label) { return [label](Room& room) { room.poseKitten(label); }; };

    // She sniffs the powder.
    clips["Wumblesell_1266"].at(5, cue::sound("wumble_smell")).at(13, [](Room& room, const Clip& self) {
        self.stop();
        room.powderSniffed();
    });
    // She starts at the second cotton ball.
    clips["Wumblesurprised_jerk_1292"].at(9, thenPose("look_down"));

    // She tries the paw that has been set, and sniffs.
    clips["Wumblelook_at_paw_move_paw_1291"].at(9, thenPose("pain_sniff"));
    clips["Wumblesadsniff_1263"].at(11, cue::stopAndCall(&Room::xRayDone));

    // She refuses the first spoon of syrup, takes the second and calms down.
    clips["Wumbleangry_1267"].at(5, cue::stopAndCall(&Room::syrupExpDone));
    clips["Wumblesyurp_1283"]
        .at(4,
            [](Room& room) {
                room.child("syrup").show();
                room.child("syrup.syrup2").hide();
            })
        .at(16, thenPose("calm"));
    clips["Wumblecalm_1295"].at(10, cue::stopAndCall(&Room::syrupDone));

    // She takes a treat, chews twice over and licks her lips.
    clips["WumbleBiscuitseat_1282"]
        .at(3, [](Room& room) { room.dragObj.setX(-1000); })
        .at(4, cue::sound("wumble_eat"))
        .at(15, cue::repeatFrom("eatLoop", &Room::loopCntF, 2))
        .at(18, cue::stopAndCall(&Room::treatDone));
    clips["Wumbleyumanimation_1289"].at(3, cue::sound("wumble_yumm")).at(10, cue::stopAndCall(&Room::yumAnimDone));

    // A sprayed flea is gone.
    const auto fleaGone = [](Room& room, const Clip& flea) {
        flea.hide();
        room.checkFlea();
    };
    clips["bugupp_1254"].at(5, fleaGone);
    clips["bbbpp_1258"].at(6, fleaGone);
}

void Room::registerProps(Scripts& clips) {
    // The powder's puff, its cloud and its flowers.
    clips["powderdrop_1320"]
        .at(4, [](Room& room) { room.powderSmoke.gotoAndPlay(2); })
        .at(7,
            [](Room& room) {
                room.powderFlowers.show();
                for (const Clip& flower : room.powderFlowers.children()) flower.gotoAndPlay(2);
            })
        .at(8, cue::call(&Room::powderDone));
    clips["powder_1322"].at(10, [](Room& /*room*/, const Clip& smoke) { smoke.hide(); });
    // The flowers outlast their job, so they must leave `busy` to whatever job has begun since.
    clips["Heart001flower_1325"].at(9, [](Room& room) { room.powderFlowers.hide(); });

    // The plate rolls in and out.
    clips["Mc_Biscuits_1343"].at(4, cue::call(&Room::plateCame)).at(7, cue::call(&Room::plateGone));
}

void Room::registerPanels(Scripts& clips) {
    const auto cameToRest = [](Room& room) { room.busy = false; };

    // The x-ray close-up and its tray of bones.
    clips["Mc_Budgiezoombone_1351"]
        .at(3, cue::call(&Room::xRayZooming))
        .at(4, cue::call(&Room::xRayZoomIn))
        .at(7, cue::call(&Room::xRayZoomOut));
    clips["mc_bone_parts_1357"].at(4, cameToRest).at(8, [](Room& room) { room.xRayZoom.gotoAndPlay("xrayPlay2"); });

    // The paw close-up.
    clips["Mc_YcatearZoom_hospital_1349"]
        .at(3, [](Room& room) { room.bandage01.hide(); })
        .at(4, cue::call(&Room::pawZoomIn))
        .at(7, cue::call(&Room::pawZoomOut));

    // The treats to choose from.
    clips["Mc_biscuits_options_terat1_1371"].at(4, cameToRest).at(7, cue::call(&Room::showSparkle));
}

}  // namespace wumble
