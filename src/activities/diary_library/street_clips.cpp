// The frames on which the street's clips make a sound or move the story on.

#include "activities/diary_library/street.h"
#include "game/activity/cues.h"

namespace wumble {

using Street = Step2_WumbleCat;

void Street::registerClips(Scripts& clips) {
    registerChildren(clips);
    registerCats(clips);
    registerKneelingTibby(clips);
}

void Street::registerChildren(Scripts& clips) {
    // The girls walk from the library to the gate.
    clips["Mc_Tibbywalklibratogate_380"].at(59, cue::stopAndCall(&Street::tibbyAskForSeaSaw));
    clips["Mc_Miawalklibratofate_348"].at(68, cue::nextPose("look_down"));

    // Kalvin walks in, notices the kitten, and walks out.
    clips["Calvincomein_529"].at(11, cue::stopAndCall(&Street::kalvinCame));
    clips["Japni_normalburgerlook_518"].at(7, cue::afterPasses(&Street::loopCntK, 2, &Street::giveBurgerToWumble));
    clips["calvinwalk_521"].at(20, cue::stopAndCall(&Street::catEntry));

    // Tibby tells Mia about the cats, and starts at their fight.
    clips["KW_d1copy_386"].at(66, cue::onPass(&Street::loopCntH, 1, &Street::clickCat));
    clips["KW_shocklook_392"].at(9, cue::afterPasses(&Street::loopCntH, 1, &Street::tibbyShocked));

    // Mia, then Tibby, waves goodbye.
    clips["bellafrontnormal_look_bye_357"]
        .at(3, cue::soundOnFirstPass(&Street::loopCntM, "M_ok_bye"))
        .at(8, cue::afterPasses(&Street::loopCntM, 2, &Street::miaSaidBye));
    clips["KW_Norsitbyebye_437"]
        .at(3, cue::soundOnFirstPass(&Street::loopCntH, "goodBye"))
        .at(9, cue::afterPasses(&Street::loopCntH, 2, &Street::tibbySaidBye));
}

void Street::registerCats(Scripts& clips) {
    // The kitten wiggles twice, then tucks in.
    clips["Mc_Wumblehappy_414"].at(5, cue::afterPasses(&Street::loopCntF, 2, &Street::startEating));
    clips["Mc_Wumbleneatbread_466"].at(26, cue::nextPose("eat_bread1"));

    // The black cat stalks in and glares until the burger is tapped.
    clips["Mc_Roadcat1angrycome_446"].at(21, cue::nextPose("angry"));
    clips["Mc_Roadcat1angry_455"]
        .at(4, cue::sound("blackCatAngry"))
        .at(6,
            [](Street& street) {
                if (street.loopCntBlC != 0) return;
                street.wumble1.gotoAndStop("look_other_cats");
                street.child("burger1").show();
            })
        .at(24, [](Street& street) { ++street.loopCntBlC; });

    // The brown cat jumps in and hisses on every third pass.
    clips["Mc_Roadcat2comein_487"].at(13, cue::sound("jump")).at(18, cue::nextPose("angry"));
    clips["Mc_Roadcat2lookwumbleangry_491"]
        .at(2,
            [](Street& street) {
                if (street.loopCntBrn % 3 == 0) street.playEffects("brownCatAngry");
            })
        .at(19, cue::onPass(&Street::loopCntBrn, 2, &Street::tibbyPlayingDone));

    // The kitten stands her ground while the brown cat pounces; a cloud of dust; the dust settles.
    clips["Mc_Wumbleangrylookfight_470"].at(17, [](Street& street) {
        street.putAway({"bread1", "burger1"});
        street.playEffects("cat_fight");
    });
    clips["Mc_Roadcat2angryjumptowumblecopy_494"].at(25, cue::stopAndCall(&Street::startFight));
    clips["Mc_Wumbleangrylookfightcopy_481"].at(11, cue::onPass(&Street::loopCntF, 1, &Street::bothShocked));
    clips["Mc_Wumbleangrylookfightcopy2_482"]
        .at(3, cue::call(&Street::catFightDone1))
        .at(6, cue::stopAndCall(&Street::catFightDone));

    // Both bound away, the black one with the burger.
    clips["Mc_Roadcat1gotoscreenout_463"]
        .at({11, 24, 38, 52}, cue::sound("jump"))
        .at(58, cue::stopAndCall(&Street::blackCatGone));
    clips["Mc_Roadcat2gotoscreenout_493"]
        .at({10, 24, 38, 52}, cue::sound("jump"))
        .at(58, cue::stopAndCall(&Street::brownCatGone));
}

void Street::registerKneelingTibby(Scripts& clips) {
    // She worries, and asks for the kitten once more.
    clips["KW_tensesitdownknee_408"].at(9, [](Street& street, const Clip& self) {
        if (!countPass(street.loopCntH, 2)) return;
        self.stop();
        street.hintH.request();
    });

    // "Poor kitty".
    clips["KW_onopoor_439"]
        .at(6, cue::sound("talk"))
        .at(31, cue::sound("stopTalk"))
        .at(33, cue::stopAndCall(&Street::tibbySaidPoorKitty));

    // She pats the kitten. One counter runs through the scene: the kitten hisses at the first pat (pass 1), Tibby is
    // startled (2 and 3), and the kitten lets her pat on (4 to 6).
    clips["KW_pampperingsad_409"]
        .at(1, [](Street& street,
                  const Clip& self) { self["wumble"].gotoAndStop(street.loopCntH >= 3 ? "sad" : "tense"); })
        .at(7,
            [](Street& street, const Clip& self) {
                if (street.loopCntH != 0) return;
                street.playEffects("wumble_angry");
                self["wumble"].gotoAndStop("angry");
            })
        .at(10, [](Street& street) {
            if (++street.loopCntH == 1) {
                street.currentMia.gotoAndStop("scared");
                street.playEffects("shock");
                street.currentBaby.gotoAndStop("tensed_wumble");
            } else if (street.loopCntH == 6) {
                street.loopCntH = 0;
                street.currentMia.gotoAndStop("look_baby_sad");
                street.currentBaby.gotoAndStop("i_wl_take_her_home");
            }
        });
    clips["KW_shocklooksitkneeswumble_429"].at(8, [](Street& street) {
        if (++street.loopCntH != 3) return;
        street.currentMia.gotoAndStop("look_baby_sad");
        street.currentBaby.gotoAndStop("pat_wumble");
    });

    // "I will take her home", said twice over; then she gets up.
    clips["KW_I_lltake_430"]
        .at(5, cue::sound("talk"))
        .at(24, cue::repeatTalk(&Street::loopCntH, 2))
        .at(27, cue::nextPose("stand_up"));
    clips["KW_Norsitkneeswumbleyy_434"].at(7, cue::stopAndCall(&Street::tibbyStoodUp));
}

}  // namespace wumble
