// The frames on which the bath's clips make a sound or move the story on.

#include "activities/bathroom_dressup/bath.h"
#include "game/activity/cues.h"

namespace wumble {
namespace {

using Bath = Step8_WumbleCat;

/// Sends a figure or prop of the scene to a label; the clip plays on.
auto poses(std::string_view name, std::string_view label) {
    return [name, label](Activity& activity) { activity.pose(name, label); };
}

/// A tool's puff of stars, which moves the tool on to its tick.
auto ticksOff(std::string_view tool) {
    return [tool](Activity& activity) { activity.child(tool).nextFrame(); };
}

}  // namespace

void Bath::registerClips(Scripts& clips) {
    registerTibby(clips);
    registerKitten(clips);
    registerKaty(clips);
    registerProps(clips);
    registerCloseUp(clips);
}

void Bath::registerTibby(Scripts& clips) {
    // She comes in, looks round, and speaks of the bandage and of the healed leg.
    clips["tbzbathin_1551"].at(5, cue::sound("stopAppear")).at(5, cue::stopAndCall(&Bath::tibbyCameToBathroom));
    clips["Babystndstpnormalwumble1copy_1379"].at(15, cue::nextPose("lets_remove_bandage"));
    cue::talks(clips["Babystndstp_lets_remove_ur_bandage_1539"], 5, 22)
        .at(24, cue::stopAndCall(&Bath::tibbySaidLetsRemoveBandage));
    cue::talks(clips["Babystndstp_ur_wound_is_healed_1540"], 4, 21)
        .at(24, cue::stopAndCall(&Bath::dropBandageInDustbin));

    // She laughs at the splashes and at the bubbles, and starts at the kitten's shake.
    clips["Babystndstpwatrflash_1552"].at(5, cue::sound("laugh"));
    clips["Babystndstpbubbleblast_1553"].at(5, cue::sound("laugh"));
    clips["Babystndstpshockcopy_1544"].at(2, cue::sound("shock"));

    // One clip offers the treat and names the kitten; its caption tells which.
    const auto caption = [](const Clip& self) { self["text1"].gotoAndStop(self.parent().label()); };
    cue::talks(clips["Babystndstpi_will_call_you_wumble_1545"], 5, 21).at(2, caption).at(23, [](Bath& bath) {
        if (bath.currentBaby.isAt("i_wl_cal_u_wumble")) {
            bath.currentBaby.gotoAndStop("i_wl_cal_u_wumble1");
        } else {
            bath.plateCame();
        }
    });
    cue::talks(clips["Babystndstpi_will_call_you_wumblecopy_1546"], 6, 33)
        .at(2, caption)
        .at(35, cue::stopAndCall(&Bath::bodyShakeDone2));

    // She warns of the stuck brush, and thinks of the toy.
    cue::talks(clips["Babystndstp_be_careful_dnt_hurt_1548"], 4, 21)
        .at(23, cue::stopAndCall(&Bath::tibbySaidDntHurtHer));
    clips["Babystndstpthinkcopy_1554"].at(11, cue::stopAndCall(&Bath::tibbyAskForToy));
}

void Bath::registerKitten(Scripts& clips) {
    // A new pose has its fur at once, and not only from the next tick on.
    clips["BathFurPart"].at(1, [](Bath& bath, const Clip& self) { self.gotoAndStop(bath.hairLabel); });
    const auto takesDragCopy = [](Bath& bath) { bath.dragObj.setX(-1000); };

    // She splashes twice; the first time Katy and Tibby duck.
    clips["Wumblenotubflasing_1473"]
        .at({3, 10}, cue::sound("splash"))
        .at(5,
            [](Bath& bath) {
                if (bath.loopCntF != 0) return;
                bath.katy.gotoAndStop("protect");
                bath.playEffects("laugh_katy");
            })
        .at(11,
            [](Bath& bath) {
                if (bath.loopCntF == 0) bath.currentBaby.gotoAndStop("protect");
            })
        .at(12, cue::afterPasses(&Bath::loopCntF, 2, &Bath::splashingDone));

    // She shakes her head at the scrubber, complains, and eats the biscuit.
    clips["Wumblenotub_1451"]
        .at(2, cue::soundOnFirstPass(&Bath::loopCntF, "no_wumble"))
        .at(7, cue::afterPasses(&Bath::loopCntF, 2, &Bath::tibbySaidHwAbtTreat));
    clips["Wumblemeow_loudly_1454"].at(14, poses("baby", "hw_abt_treat_fr_wumble")).at(14, cue::nextPose("angry"));
    clips["WumbleBiscuitseattub_1458"]
        .at(3, takesDragCopy)
        .at(4, cue::sound("eat"))
        .at(19, [](Bath& bath, const Clip& self) {
            if (countPass(bath.loopCntF, 2)) {
                bath.treatDone();
            } else {
                self.gotoAndPlay("eatLoop");
            }
        });

    // She sighs with pleasure, is showered, and shakes the water off.
    clips["Wumblehappytubrelaxeyesclose_1434"].at(3, cue::sound("wumble_relax"));
    clips["Wumblehappytubrelaxeyesclosecopy_1435"].at(3, cue::sound("wumble_relax")).at(10, cue::nextPose("normal"));
    clips["Wumbleshower_1467"].at(5, cue::stopAndCall(&Bath::showerDone));
    clips["Wumbleshakewtr_1470"]
        .at(3, cue::sound("wiggle"))
        .at(3, [](Bath& bath) { bath.child("waterDrops").gotoAndPlay(2); })
        .at(14, cue::nextPose("normal"));

    // She throws the towel at Katy.
    clips["Wumbletowelthrow_1471"]
        .at(2, takesDragCopy)
        .at(14, cue::sound("throwTowel"))
        .at(16, poses("katy", "withTowel"))
        .at(17, cue::stopAndCall(&Bath::towelThrowDone));

    // The brush sticks; the powder tickles.
    clips["Wumblecomb_1439"].at(11, cue::stopAndCall(&Bath::combGotStuck));
    clips["Wumblesneeze_1450"].at(11, cue::sound("sneeze")).at(19, cue::stopAndCall(&Bath::sneezeDone));

    // She hisses at the nail cutter until she gets the mouse, plays with it, and throws it to Katy.
    clips["Wumblenoramltubangrycopy2_1457"].at(9, [](Bath& bath) {
        if (++bath.loopCntF == 1) bath.currentBaby.gotoAndStop("thinkForToy");
    });
    clips["Wumblehappytubmouseplay_1459"].at(15, cue::nextPose("throw"));
    clips["Wumblehappytubmouseplaythrow_1474"]
        .at(7, cue::call(&Bath::katyIndex))
        .at(13, cue::stopAndCall(&Bath::toyPlayDone));
}

void Bath::registerKaty(Scripts& clips) {
    // Her ball game: its first pass brings the knock at the start, and the scrubber later.
    clips["standballplay_1509"].at(4, cue::sound("ball1")).at(12, cue::sound("ball2")).at(18, [](Bath& bath) {
        if (++bath.loopCntK != 1) return;
        if (bath.katy.isAt("ball2")) {
            bath.tibbyAskForScrubber2();
        } else if (bath.currentBaby.isAt("blank")) {
            bath.doorKnocking();
        }
    });
    // She jumps away from the splashes, and up at a bubble.
    clips["stand_jump_protect_1530"].at(13, cue::nextPose("normal"));
    clips["stand_jump_burst_bubble_1506"].at(13, cue::stopAndCall(&Bath::bubbleBurst));
}

void Bath::registerProps(Scripts& clips) {
    clips["knock_1380"].at({4, 8}, cue::sound("knock"));
    // The bandage falls into the dustbin.
    clips["bandageee_bathcopy_1383"]
        .at(2, cue::sound("dropInDustibin"))
        .at(6, cue::stopAndCall(&Bath::bandageInDustbin));

    // A hand brings the plate and takes it away; the panel of biscuits has closed.
    clips["Mc_Biscuits3hand_1622"]
        .at(2, cue::sound("zoomInSound"))
        .at(4, poses("baby", "hw_abt_treat_fr_wumble"))
        .at(7, cue::call(&Bath::plateGone));
    clips["Mc_biscuits_options_zoom_pemo_1631"].at(7, cue::call(&Bath::bZoomDone));

    // A drop of soap; a patch of foam is full; the soap bubbles rise, and Katy bursts the very first.
    clips["lotionbottle_liquid_drop_1557"].at(7, cue::sound("shampooDrop")).at(13, cue::call(&Bath::soapLanded));
    clips["mc_bubbles_in_tub_appear_1498"].at(5, [](const Clip& self) { self.parent().nextFrame(); });
    const auto isKatysBubble = [](const Bath& bath, const Clip& self) {
        return self.name() == "bubbleAnim1" && bath.loopCntK == 0;
    };
    clips["bublycopy3_1494"]
        .at(4,
            [=](Bath& bath, const Clip& self) {
                if (isKatysBubble(bath, self)) bath.katy.gotoAndStop("jump_burst");
            })
        .at(6,
            [=](Bath& bath, const Clip& self) {
                if (isKatysBubble(bath, self)) self["bubble01"].gotoAndPlay(2);
            })
        .at(24, [](Bath& bath, const Clip& self) {
            ++bath.loopCntK;
            self.gotoAndPlay(2);
        });
    clips["Mc_bABBULE_1495"].at(5, [](const Clip& self) { self.gotoAndStop(1); });

    // The drops that the kitten shakes off hit Tibby; the water runs out.
    clips["MC_water_6_1604"].at(6, poses("baby", "shocked2")).at(10, poses("baby", "i_wl_cal_u_wumble"));
    clips["waterdrain_1404"].at(5, [](Bath& bath, const Clip& self) {
        if (self.parent().name() == "water1") bath.waterGone();
    });

    // The dryer on the finger.
    clips["drayrrcopy_1638"].at(1, cue::sound("stopDryer")).at(2, cue::sound("dryer"));
    // A puff of powder.
    clips["powderdrop_Bathroom_1556"]
        .at(5,
            [](Bath& bath) {
                bath.child("powderSmoke").show();
                bath.child("powderSmoke").gotoAndPlay(2);
            })
        .at(6,
            [](Bath& bath) {
                bath.child("powderFlowers").show();
                bath.child("powderFlowers.flower1").gotoAndPlay(2);
                bath.child("powderFlowers.flower2").gotoAndPlay(2);
                bath.playEffects("flower");
            })
        .at(10, cue::call(&Bath::powderLanded));

    clips["cutteerDD_1569"].at(2, cue::sound("objDisappear")).at(2, ticksOff("hairDryer"));
    clips["drayeerDD_1575"].at(2, ticksOff("scrubber"));
    clips["shampooshDDD_1572"].at(2, ticksOff("nailCutter"));
    clips["spongeeDD_1580"].at(2, ticksOff("hairBrush"));

    // The gift is called up, appears, and shakes twice in a row.
    clips["com_1444"].at(4, [](Bath& bath) { bath.giftBox.gotoAndPlay(2); });
    clips["Mc_box_1581"]
        .at(2, [](Bath& bath) { bath.playSound(SOUND_ICON_APPEAR); })
        .at(4, cue::call(&Bath::giftAppeared));
    clips["Mc_giftbox_1582"]
        .at(2, [](Bath& bath) { bath.playSound(SOUND_OBJ_SHAKE); })
        .at(7, [](Bath& bath, const Clip& self) {
            if (countPass(bath.loopCnt, 2)) {
                bath.giftShakingDone();
            } else {
                self.gotoAndPlay(2);
            }
        });
}

void Bath::registerCloseUp(Scripts& clips) {
    clips["Mc_YcatearZoomtub_1585"]
        .at(2, cue::sound("zoomInSound"))
        .at(3, cue::call(&Bath::wumbleZoomIn))
        .at(4, [](Bath& bath) { bath.stopSound(SOUND_SCRUBBER_COMPLETED); })
        .at(5, cue::call(&Bath::wumbleZoomOut));

    // A clean paw sparkles, and then its star shines.
    clips["Turtttlglowss_1601"].at(2, cue::sound("scrubberCompleted")).at(5, [](const Clip& self) {
        self["star1"].gotoAndPlay(2);
    });
    clips["stars_3copy2_1603"].at(7, cue::stopAndCall(&Bath::pawSparkled));

    // The two pulls at the stuck brush.
    clips["Mc_hair_1588"].at(5, cue::call(&Bath::tangleLoosened)).at(11, cue::call(&Bath::hairbrushRemoved));
    // The cutter snips.
    clips["Mc_nailclippercut_1596"]
        .at(3, cue::sound("nailCut"))
        .at(3, [](Bath& bath) { bath.currentNail.nextFrame(); })
        .at(6, cue::call(&Bath::nailCutterDone));
}

}  // namespace wumble
