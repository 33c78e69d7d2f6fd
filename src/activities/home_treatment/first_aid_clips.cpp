// The frames on which the first aid's clips make a sound or move the story on.

#include "activities/home_treatment/first_aid.h"
#include "game/activity/cues.h"

namespace wumble {

using FirstAid = Step4_WumbleCat;

namespace {

constexpr float outOfView = -1000;

/// The end of a talking loop that runs twice.
void talkTwice(FirstAid& home, const Clip& self, std::string_view loop) {
    if (countPass(home.loopCntH, 2)) {
        home.playEffects("stopTalk");
    } else {
        self.gotoAndPlay(loop);
    }
}

}  // namespace

void FirstAid::registerClips(Scripts& clips) {
    registerTibby(clips);
    registerKitten(clips);
    registerProps(clips);
}

void FirstAid::registerTibby(Scripts& clips) {
    const auto caption = [](FirstAid& home, const Clip& self) { self["text1"].gotoAndStop(home.currentBaby.label()); };

    // Her first line and her last, both to the player.
    clips["KW_talking_to_user_L4copy_1030"]
        .at(2, caption)
        .at(5,
            [](FirstAid& home) {
                home.playEffects(home.currentBaby.isAt("thanku") ? "thanku_for_treating_kitty" : "talk");
            })
        .at(26,
            [](FirstAid& home, const Clip& self) {
                if (!home.currentBaby.isAt("thanku")) talkTwice(home, self, "talk1");
            })
        .at(29, [](FirstAid& home) {
            home.currentBaby.isAt("thanku") ? home.tibbySaidThanku() : home.startCleaningWound();
        });

    // An idle line.
    clips["KW_Waiting_exp_L4_1039"]
        .at(2, caption)
        .at(5, cue::sound("talk"))
        .at(18, [](FirstAid& home, const Clip& self) { talkTwice(home, self, "talkA"); })
        .at(22, cue::call(&FirstAid::expDone));

    // She comforts the kitten over the thorn, and over the sore paw.
    clips["KW_talking_to_wumble_1035"]
        .at(2, caption)
        .at(5, cue::sound("talk"))
        .at(37, cue::sound("stopTalk"))
        .at(40, [](FirstAid& home) {
            home.currentBaby.isAt("plz_dnt_cry") ? home.tibbySaidPlzDntCry() : home.tibbySaidLetUsRemoveThorn();
        });

    clips["KW_shhh_1036"].at(3, cue::sound("H_shhh")).at(15, cue::call(&FirstAid::tibbySaidShhh));

    // She watches the kitten cry, and then speaks to her.
    clips["KW_tense_look_left_1033"].at(12, [](FirstAid& home) {
        if (home.currentBaby.isAt("tensed_look_wumble1") && countPass(home.loopCntH, 2)) home.poseTibby("plz_dnt_cry");
    });
}

void FirstAid::registerKitten(Scripts& clips) {
    // She hisses and scratches.
    clips["Wumblepanja_L4_1001"]
        .at(2, cue::sound("wumbleAngry"))
        .at(5, cue::sound("wumble_scratch"))
        .at(19, cue::call(&FirstAid::pawExpDone));

    // She shakes her head twice.
    clips["Wumbleno_L4_1006"]
        .at(2, cue::soundOnFirstPass(&FirstAid::loopCntF, "noF"))
        .at(5, cue::afterPasses(&FirstAid::loopCntF, 2, &FirstAid::wumbleSaidNoToThermometer));

    // She takes a bite or a spoonful, and chews twice over.
    clips["WumbleBiscuitseat_L4_1019"]
        .at(3, [](FirstAid& home) { home.needsMoreSpoonfuls() ? home.attachSpoon() : home.Dbiscuit.setX(outOfView); })
        .at(5, [](FirstAid& home) { home.stopSound(SOUND_CAT_MUNCHING); })
        .at(5, cue::sound("wumble_munching"))
        .at(17,
            [](FirstAid& home, const Clip& self) {
                if (countPass(home.loopCntF, 2)) {
                    home.stopSound(SOUND_CAT_MUNCHING);
                } else {
                    self.gotoAndPlay("eatLoop");
                }
            })
        .at(20, cue::call(&FirstAid::treatDone));

    // From frame 3 the pose itself shows the thermometer.
    clips["Wumblenoraml_take_thermometer_in_open_mouth_1011"]
        .at(3, [](FirstAid& home) { home.child("Dthermometer").setX(outOfView); })
        .at(6, cue::call(&FirstAid::tookThermometer));

    clips["Wumblemeowinrelief_1016"].at(14, cue::call(&FirstAid::treatmentDone));

    // She shivers twice, then sobs.
    clips["Wumbleshaking_crying_1017"].at(5, [](FirstAid& home) {
        if (countPass(home.loopCntF, 2)) home.poseKitten("sob");
    });

    // A brushed leaf has fallen.
    clips["FallingLeaf"].at(5, cue::call(&FirstAid::leafDone));
}

void FirstAid::registerProps(Scripts& clips) {
    // The tray of tools.
    clips["Mc_watchpopup_1041"]
        .at(5, cue::call(&FirstAid::toolsPopupCame))
        .at(8, cue::sound("icon_disappear"))
        .at(12, cue::call(&FirstAid::toolsPopupGone));

    // The paw close-up, the thorn in it, and the paw as it is snatched away.
    clips["Mc_YcatearZoom_1063"].at(4, cue::call(&FirstAid::pawZoomIn)).at(7, cue::call(&FirstAid::pawZoomOut));
    clips["tssdsdcopy2_1075"].at(7, cue::call(&FirstAid::halfThornRemoved));
    clips["Wumblepamback_1080"].at(7, cue::call(&FirstAid::pawMovedBack));

    // The treat plate, the treat panel and the band-aid panel.
    clips["Mc_Biscuits_Level1_4_1088"].at(5, cue::call(&FirstAid::plateCame));
    clips["Mc_biscuits_options_zoom_L1_1092"].at(7, cue::call(&FirstAid::treatPanelClosed));
    clips["Mc_biscuits_options_zoombandenge_1090"].at(7, cue::call(&FirstAid::bandAidPanelClosed));

    // The thermometer's readout, and its verdict.
    clips["thermo_1058"].at(10, [](const Clip& self) { self["text1"].gotoAndPlay(2); });
    clips["normal_1061"].at(12, cue::call(&FirstAid::thermometerDone));
}

}  // namespace wumble
