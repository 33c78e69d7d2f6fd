// The frames on which the visit's clips make a sound or move the story on, in the order of the story.

#include "activities/visit/visit.h"
#include "game/activity/cues.h"

namespace wumble {

using Visit = Step10_WumbleCat;

namespace {

/// The kitten in Tibby's arms shakes through the first pass and is calm afterwards.
constexpr auto calmKitten = [](Visit& visit, const Clip& self) {
    self["wumble"].gotoAndStop(visit.loopCntH == 0 ? "shaking" : "normal");
};

/// The children sip on and on. They drink up once Roxy is after the treat.
Scripts::Class& drinks(Scripts::Class& pose, int endOfSip) {
    return pose
        .at(3,
            [](Visit& visit, const Clip& self) {
                if (visit.child("roxy11").isAt("tryToReach")) self["glass.glass1"].gotoAndPlay(2);
            })
        .at(endOfSip, [](const Clip& self) {
            if (self["glass.glass1"].frame() == 1) self.gotoAndPlay("ani1");
        });
}

}  // namespace

void Visit::registerClips(Scripts& clips) {
    registerMilkClips(clips);
    registerGuestClips(clips);
    registerTreatClips(clips);
    registerQuarrelClips(clips);
    registerPeaceClips(clips);
    registerPhotoClips(clips);

    // Tibby's and the cats' bubbles picture the treat that is in the bowl.
    for (const char* bubble : {"hint_bubble_tbz_Level4_home_1911", "hint_bubble_KATY_Level4_home_1919"}) {
        clips[bubble].at(2, [](Visit& visit, const Clip& self) {
            if (const Clip bowl = self.find("hint.treatBowl")) bowl.gotoAndStop(visit.child("treat").label());
        });
    }
    // The panel of juices or foods opens and closes.
    clips["Mc_objectappear_food_1923"]
        .at(3, cue::sound("zoomInSound"))
        .at(4, [](Visit& visit) { visit.busy = false; })
        .at(7, cue::call(&Visit::pannelGone));
}

void Visit::registerMilkClips(Scripts& clips) {
    // Tibby and the kitten play ball.
    clips["Babystndstpballthrow_1683"]
        .at({7, 18}, cue::sound("ball1"))
        .at(20, cue::onPass(&Visit::loopCntH, 1, &Visit::katyComing));

    // Katy bounds in, looks round, wants the ball, jumps on the table and hisses.
    clips["catjumpin_861"].at({5, 11}, cue::sound<Visit>("jump")).at(16, [](Visit& /*visit*/, const Clip& self) {
        self.parent().gotoAndStop("look_around");
    });
    clips["standafraid_1516"].at(9, cue::nextPoseAfter<Visit>(&Visit::loopCntK, 2, "think_ball"));
    clips["standthink2_1799"].at(7, cue::afterPasses(&Visit::loopCntK, 2, &Visit::katyWannaGoOnTable));
    clips["catjumpintbl_863"].at(5, cue::sound<Visit>("jump")).at(9, cue::stopAndCall(&Visit::katyJumpedOnTable));
    clips["standangry_866"].at(3, cue::onPass(&Visit::loopCntK, 1, &Visit::wumbleScared));

    // The kitten's fur rises, and Tibby says no.
    clips["Mc_Wumbleshock_without_bandage_1779"]
        .at(2, cue::sound("wumble_shock"))
        .at(6, cue::sound("wumble_angry"))
        .at(27, cue::sound("wumbleShivering"))
        .at(27, cue::nextPose("shake"));
    clips["Babysaysno_1705"].at(9, cue::call(&Visit::tibbyNoDone));

    // She calms the kitten and thinks of milk; she goes out and comes back with a tray.
    clips["BabystndstpnormalwumbleSSpatting22_1686"]
        .at(1, calmKitten)
        .at(9, cue::nextPoseAfter<Visit>(&Visit::loopCntH, 3, "think_wumble"));
    clips["Babystndstpthink_with_wumble_in_hand_1687"].at(9, cue::afterPasses(&Visit::loopCntH, 2, &Visit::thinkDone));
    clips["KWgoinside_1668"].at(7, cue::call(&Visit::startTimer));
    clips["tbzcome_1688"].at(2, cue::sound("appear")).at(6, cue::stopAndCall(&Visit::tibbyCameWithTray));

    // She calls Katy, who plays on until her ball knocks the bowl over.
    clips["Babystndstp_look_katy_823"].at(9, cue::nextPoseAfter<Visit>(&Visit::loopCntH, 2, "katy_drink_milk"));
    clips["Babysitting_katy_come_drink_milk_772"].at(5, cue::sound("katy_drink_milk")).at(25, cue::nextPose("think"));
    cue::talks(clips["Babystndstphelpme_1689"], 5, 23).at(26, cue::nextPose("lookAtKetty"));
    clips["standballplay1_1801"].at(4, cue::sound("ball1")).at(21, [](Visit& visit) {
        if (visit.currentBaby.isAt("lookAtKetty")) visit.currentKaty.gotoAndStop("ball1");
    });
    clips["standballtuchbowl_1803"]
        .at(4, cue::sound("ball1"))
        .at(6, cue::sound("ballBounce1"))
        .at(6, [](Visit& visit) { visit.pose("bowlK", 2); })
        .at(11, cue::sound("ballBounce3"))
        .at(15, cue::stopAndCall(&Visit::katyTumbledMilk));
    clips["Mc_Emptymediumfall_1853"]
        .at(5, cue::sound("bowlFall"))
        .at(5, cue::sound("angry_katy"))
        .at(25, [](const Clip& spill) { spill.setChildTaps(true); });

    // The kitten pushes her own milk over, Katy laps it up, and the kitten is content.
    clips["Mc_Wumblemilktocaty_1780"].at(10, cue::stopAndCall(&Visit::gaveMilkToKaty));
    clips["standmilkdrinkcopy_1806"]
        .at({5, 9, 13, 17, 21}, cue::sound("sip"))
        .at({7, 11, 15, 19, 23}, [](const Clip& self) { self["bowl"].nextFrame(); })
        .at(27, cue::stopAndCall(&Visit::disappearBowls));
    clips["Mc_Wumblesmile_1778"].at(5, cue::afterPasses(&Visit::loopCntF, 3, &Visit::bothResting));

    // Tibby thinks before and after the call. Only her second thought is pictured.
    clips["Babystndstpthink_825"]
        .at(1, [](Visit& /*visit*/, const Clip& self) { self["text1"].setVisible(self.parent().isAt("think2")); })
        .at(11, [](Visit& visit) {
            if (visit.currentBaby.isAt("think1")) {
                visit.think1Done();
            } else if (countPass(visit.loopCntH, 2)) {
                visit.think2Done();
            }
        });
    clips["Babystndstpdailcall_1690"].at({7, 9, 13}, cue::sound("keypress")).at(19, cue::nextPose("talk_phone"));
    cue::talks(clips["Babystndstpphontalk_1692"], 7, 45)
        .at(2, cue::sound("phoneBubble"))
        .at(75, cue::stopAndCall(&Visit::phoneCallDone));
}

void Visit::registerGuestClips(Scripts& clips) {
    // Tibby reads; Jake comes in; they greet each other.
    clips["Babystndstpbook_764"].at(9, cue::onPass(&Visit::loopCntH, 2, &Visit::jakeRoxyCome));
    clips["jackin_1767"].at(3, cue::sound("appear")).at(4, cue::nextPose("hi_tibby"));
    clips["Mc_ZuzazaD1_1769"].at(7, cue::sound("J_hi_tibby")).at(17, cue::stopAndCall(&Visit::jakeSaidHiTibby));
    clips["TibbySayhi_1834"].at(5, cue::sound("hi_jake")).at(17, cue::stopAndCall(&Visit::tibbySaidHiJake));

    // Tibby and Jake drink their juice.
    drinks(clips["BabystndjuiceSS_776"], 11)
        .at(19, cue::sound("stopDrink"))
        .at(21, cue::stopAndCall(&Visit::juiceDone));
    drinks(clips["Mc_Zuzazasittingjuice_1846"], 12)
        .at(20, cue::sound("stopDrink"))
        .at(22, [](Visit& visit) { visit.emptyGlass("juice01"); })
        .at(22, cue::nextPose("normal"));

    // Roxy stretches for the treat. In stage 18, where nobody drinks, it is her third try that starts the laughter.
    clips["Roxy_trytoreach_1820"]
        .at(3,
            [](Visit& visit) {
                if (++visit.loopCntR == 2) visit.playEffects("angry_roxy");
            })
        .at(9, [](Visit& visit) {
            if (visit.nextAction == "fr_treatBowl1" && visit.loopCntR == 3) visit.juiceDone();
        });

    // The kitten wakes up cross, and Tibby proposes a meal.
    clips["Mc_Wumblewakeup_1785"]
        .at(13, cue::call(&Visit::bothWannComeNearTable))
        .at(13, cue::sound("wumble_angry"))
        .at(13, cue::nextPose("Tense"));
    cue::talks(clips["Babystnd_lets_have_treat_1835"], 5, 32).at(35, cue::stopAndCall(&Visit::tibbySaidLetsHaveTreat));
}

void Visit::registerTreatClips(Scripts& clips) {
    // The children take turns to chat, but not while Roxy is making a scene.
    const auto turnIsOver = [](Visit& visit, int& counter) {
        return !visit.currentRoxy.isAt("fight") && !visit.currentRoxy.labelContains("tryToReach") &&
               countPass(counter, 3);
    };
    clips["Babystndstpnormal6sittinggossipi_1837"].at(7, [turnIsOver](Visit& visit) {
        if (turnIsOver(visit, visit.loopCntH)) visit.poseChildren("lookAtJake", "fr_talk");
    });
    clips["Mc_Zuzazasittingnomalgossipi_1848"].at(9, [turnIsOver](Visit& visit) {
        if (turnIsOver(visit, visit.loopCntJ)) visit.poseChildren("fr_talk", "lookAtBaby");
    });

    // Tibby introduces the kitten, who hisses at Jake's hand. Tibby hushes her, pats her and promises a treat.
    cue::talks(clips["Babystndstpwichclock_1697"], 5, 20).at(22, cue::stopAndCall(&Visit::tibbyIntroduceDone));
    clips["Mc_Zuzazatrywumble_1770"]
        .at(9, cue::sound("wumble_angry"))
        .at(9, [](Visit& visit) { visit.currentWumble.gotoAndStop("angry"); })
        .at(11, cue::sound("jakeTense"))
        .at(18, cue::stopAndCall(&Visit::jakeTryToTouchWumble));
    clips["Babystndstpshush_1685"].at(5, cue::sound("shush")).at(18, cue::nextPose("pat_wumble_on_table2"));
    clips["Babypat_wumble_on_tablecopy_1706"]
        .at(9, [](Visit& visit) { visit.currentWumble.gotoAndStop("normal"); })
        .at(14, cue::call(&Visit::tibbyPatDone));
    cue::talks(clips["Babystndstptalk6_1716"], 9, 43).at(48, cue::stopAndCall(&Visit::tibbySaidSurpriseTreat));

    // Katy tucks in.
    clips["cateat_1874"].at(7, [](Visit& visit) {
        if (!std::exchange(visit.petEating, true)) visit.playEffects("petEat");
    });
}

void Visit::registerQuarrelClips(Scripts& clips) {
    // Roxy hisses Katy away and eats alone.
    clips["Roxy_angry_1746"].at(9, [](Visit& visit) {
        if (countPass(visit.loopCntR, 3)) visit.currentRoxy.gotoAndStop("eat_treat");
        if (visit.loopCntR == 2) visit.currentKaty.gotoAndStop("goBack");
    });
    clips["cattenselookroxy_go_back_1878"].at(8, cue::stopAndCall(&Visit::katyScaredWentBack));
    clips["Roxy_biseat_1749"].at(22, cue::onPass(&Visit::loopCntR, 1, &Visit::katyWannaEat));

    // Katy dares to come back, Roxy hisses again, and the kitten has an idea.
    clips["cattenselookroxy_go_farward_1881"]
        .at(9, [](Visit& visit) { visit.loopCntK = 0; })
        .at(9, cue::nextPose("eat_treat1"));
    clips["cateatagain_1877"].at(31, [](Visit& visit) {
        if (++visit.loopCntK != 1) return;
        visit.loopCntR = 0;
        visit.currentRoxy.gotoAndStop("angryAgain");
    });
    clips["Roxy_catyangryagain_1818"].at(7, [](Visit& visit) {
        if (++visit.loopCntR != 1) return;
        visit.loopCntF = 0;
        visit.currentWumble.gotoAndStop("think");
    });
    clips["Mc_Wumblelookkatycopy_1790"].at(8, cue::afterPasses(&Visit::loopCntF, 2, &Visit::askToClick));

    // She fluffs up and scares Roxy. Katy laughs and joins in, and all three fight.
    clips["Mc_Wumbleshock_without_bandage_look_front_1791"]
        .at(10,
            [](Visit& visit) {
                visit.currentRoxy.gotoAndStop("scare");
                visit.loopCntK = 0;
                visit.currentKaty.gotoAndStop("laugh1");
            })
        .at(27, cue::stopAndCall(&Visit::wumbleScaredRoxy));
    clips["Roxy_scare_1752"].at(7, cue::stopAndCall(&Visit::roxyScared));
    clips["catlaugh1copy_1873"].at(7, cue::nextPoseAfter<Visit>(&Visit::loopCntK, 2, "scareRoxy"));
    clips["Catscaringroxy_1887"].at(15, cue::call(&Visit::clickOnRoxy));
    clips["Roxy_meowfight_1821"].at(7, cue::onPass(&Visit::loopCntR, 3, &Visit::bothWannaGo));

    // The children are shocked, and Tibby tells the cats that they are all friends.
    clips["Babystndstpshock_821"]
        .at(2, cue::soundOnFirstPass<Visit>(&Visit::loopCntH, "shock"))
        .at(7, cue::nextPoseAfter<Visit>(&Visit::loopCntH, 2, "u_all_r_frnds"));
    clips["Mc_Zuzazastndshock_1774"].at(9, cue::nextPose("normal"));
    cue::talks(clips["BabystndGuyss_1701"], 6, 24).at(27, cue::stopAndCall(&Visit::jakeAskForRoxy));
}

void Visit::registerPeaceClips(Scripts& clips) {
    // Jake strokes Roxy, who cheers up after the first pass.
    clips["Mc_Zuzazapampper_1771"]
        .at(1, [](Visit& visit, const Clip& self) { self["roxy"].gotoAndStop(visit.loopCntJ == 0 ? "sad" : "laugh"); })
        .at(9, cue::onPass(&Visit::loopCntJ, 1, &Visit::tibbyAskForPamper));

    // Tibby cuddles and praises the kitten, then Katy.
    clips["BabystndstpnormalwumbleSSpatting22copy_1713"]
        .at(1, calmKitten)
        .at(8, cue::nextPoseAfter<Visit>(&Visit::loopCntH, 2, "cutePets"));
    cue::talks(clips["Babystndstpcutepets_1714"], 6, 29).at(31, cue::stopAndCall(&Visit::keepDownWumble));
    clips["Babypamperkaty1_1708"].at(8, cue::nextPoseAfter<Visit>(&Visit::loopCntH, 2, "cutePets2"));
    cue::talks(clips["Babystndstpcutepetskaty_1715"], 6, 26).at(29, cue::stopAndCall(&Visit::keepDownKaty));

    // Katy cuddles the kitten, who then wonders where Roxy is.
    clips["catwumblu_1885"].at(21, cue::stopAndCall(&Visit::katyCuddleWumble));
    clips["Mc_Wumbleconfused_1788"].at(23, [](Visit& visit) {
        if (visit.currentWumble.isAt("confused2")) visit.wumbleAskForRoxy();
    });

    // All three eat, and play ball.
    clips["Mc_Wumbleeat_1787"].at(20, cue::afterPasses(&Visit::loopCntF, 2, &Visit::disappearTreat));
    clips["catwumbluroxyballplay_1886"]
        .at({4, 32}, cue::sound("ball1"))
        .at(19, cue::sound("ball2"))
        .at(44, cue::onPass(&Visit::loopCntK, 2, &Visit::finalLaugh));
}

void Visit::registerPhotoClips(Scripts& clips) {
    // The camera zooms in, Tibby says cheese, and the camera shakes twice.
    clips["Camnew_1927"].at(2, cue::sound("zoomInSound")).at(4, cue::call(&Visit::tibbySaysCheese));
    cue::talks(clips["BabysaysCheese_1702"], 5, 18).at(20, cue::stopAndCall(&Visit::tibbyAskForCamera));
    clips["cam1_1928"].at(4, cue::sound("camShake")).at(6, [](Visit& visit, const Clip& self) {
        if (countPass(visit.loopCnt, 2)) {
            self.gotoAndStop(1);
        } else {
            self.gotoAndPlay(2);
        }
    });

    // The flash, the photo and its arrow.
    clips["Symbol9_1932"].at(2, cue::sound("camera")).at(9, [](Visit& visit) { visit.photo.gotoAndPlay(2); });
    clips["Mc_photo_1890"]
        .at(4, cue::call(&Visit::sendAllToNormal))
        .at(7, cue::call(&Visit::createSignature))
        .at(10, cue::sound("zoomInSound"))
        .at(20, [](Visit& visit) { visit.gameOver(); });
    clips["nextbtn_1895"].at(3, cue::call(&Visit::giveGlowToArrow));
}

}  // namespace wumble
