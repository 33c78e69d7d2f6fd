// The frames on which the living room's clips make a sound or move the story on.

#include "activities/living_room/living_room.h"
#include "game/activity/cues.h"
#include "game/clips/held_kitten.h"
#include "platform/display/ranges.h"

namespace wumble {
namespace {

using Room = Step3_WumbleCat;

/// A sound that is still playing would ignore a new start.
auto restart(int playing, std::string_view key) {
    return [playing, key](Room& room) {
        room.stopSound(playing);
        room.playEffects(key);
    };
}

/// How the kitten on Tibby's lap takes each step between Katy's hiss and the milk.
std::string_view lookOnLap(std::string_view code) {
    constexpr std::array<std::string_view, 6> sadSteps{"k_Dtoy1",  "h_Dpillow1", "m_DbowlF",
                                                       "m_DbowlK", "m_mom4",     "h_Dwumble1"};
    if (code == "m_mom3") return "scared_bandage";
    return ranges::find(sadSteps, code) != sadSteps.end() ? "sad" : "normal_bandage";
}

}  // namespace

void Room::registerClips(Scripts& clips) {
    registerHeldKitten(clips);
    registerTibby(clips);
    registerToys(clips);
    registerWumble(clips);
    registerKaty(clips);
    registerMom(clips);
}

void Room::registerHeldKitten(Scripts& clips) {
    for (const std::string_view pose : heldKittenPoses) {
        clips[pose].at(1, [](Room& room, const Clip& self) {
            const bool bleeds = self.parent().isAt("sad_look_mom_wumble");
            const bool smellsMilk = room.nextAction == "h_Dwumble1";
            self["wumble"].gotoAndStop(bleeds ? "sob_blood" : smellsMilk ? "normal_bandage" : "sad");
        });
    }
    for (const char* pose : {"Babystndstpnormallook_katy_834", "Babystndstp5sobwumbleSS_743"}) {
        clips[pose].at(1, [](Room& room, const Clip& self) { self["wumble"].gotoAndStop(lookOnLap(room.nextAction)); });
    }
    // "sad" is the look with which every other pose begins.
    constexpr std::pair<std::string_view, std::string_view> looks[] = {
        {"BabystndstpKittyhelpyou_747", "angry"},
        {"Babystndstpnocaty_832", "scared_bandage"},
        {"Babystndstpcall_mom_NewS_837", "scared_bandage"},
        {"Babystndstpfrustratedlookmom_833", "scared_bandage"},
        {"Babystndstpnocatycopy_842", "scared_bandage"},
        {"Babystndstpfrustratedheyguys_850", "normal_bandage"},
        {"Babystndstpfrustratedheyguyscopy_851", "normal_bandage"},
    };
    for (const auto& [pose, look] : looks) clips[pose].at(1, cue::heldKitten<Room>(look));
}

void Room::registerTibby(Scripts& clips) {
    // She comes home, tells Mom, soothes the kitten, lays her on the pillow and promises to help.
    clips["tbzcomewumble_799"].at(3, cue::stopAndCall(&Room::tibbyCameInWumble));
    cue::talks(clips["BabystndstpKittyishurtSS_744"], 5, 27).at(30, cue::stopAndCall(&Room::tibbySaidThisKittyIsHurt));
    clips["BabystndstpKittyhelpyou_747"]
        .at(5, cue::sound<Room>("talk"))
        .at(22, cue::repeatTalk(&Room::loopCntH, 2))
        .at(25, cue::stopAndCall(&Room::tibbySaidMomWantsToHelp));
    clips["Babystndstp_place_wumble_on_pillow_750"]
        .at(14, cue::call(&Room::wumblePlaced))
        .at(23, cue::stopAndCall(&Room::tibbyPlacedWumbleOnPillow));
    cue::talks(clips["Babystndi_wl_clean_ur_wounds_751"], 5, 24)
        .at(27, cue::stopAndCall(&Room::tibbySaidIwlCleanWounds));

    // She is sorry for the kitten and thinks of toys.
    clips["Babystndstpdown_look_sad_824"].at(9, cue::nextPoseAfter<Room>(&Room::loopCntH, 2, "think_toys"));
    clips["Babystndstpthink_825"]
        .at(1, [](Room& /*room*/, const Clip& self) { self["text1"].hide(); })
        .at(11, cue::afterPasses(&Room::loopCntH, 2, &Room::thinkToyDone));

    // She scolds Katy and calls Mom.
    clips["Babystndstpnocaty_832"].at(4, cue::sound<Room>("no")).at(29, cue::nextPose<Room>("call_mom"));
    cue::talks(clips["Babystndstpcall_mom_NewS_837"], 3, 23).at(25, cue::stopAndCall(&Room::tibbyScoldKaty1));

    // She sees the blood, starts again from near by, and picks the kitten up.
    clips["BabystndstpshockSS_look_wumble_839"]
        .at(2,
            [](Room& room) {
                if (room.loopCntH == 0) room.playEffects("shock");
            })
        .at(9, cue::afterPasses(&Room::loopCntH, 2, &Room::shockDone));
    clips["Babystndstpshock_821"].at(2, cue::sound<Room>("shock")).at(7, cue::nextPose<Room>("pick_wumble1"));
    clips["Babystndstppick_wumbleSAD_826"]
        .at(4,
            [](Room& room, const Clip& self) {
                leave(room.currentWumble);
                self["wumble"].gotoAndStop("sob_blood");
            })
        .at(8, cue::stopAndCall(&Room::pickedWumble));

    // She reads until Katy comes, and makes her jealous by cuddling the kitten.
    clips["Babystndstpbook_764"].at(9, cue::onPass(&Room::loopCntH, 2, &Room::katyComing));
    clips["Babystndstppamperwumble_849"].at(10, [](Room& room) {
        if (countPass(room.loopCntH, 2)) {
            room.bothLaugh();
        } else {
            room.currentKaty.gotoAndStop("angry");
            room.playEffects("katy_angry_meow");
        }
    });

    // She scolds Katy again, thinks, and offers her a bath.
    clips["Babystndstpnocatycopy_842"].at(4, cue::sound<Room>("no")).at(11, cue::stopAndCall(&Room::thinking));
    clips["Babystndstpthink_with_scared_wumble_843"].at(7, cue::nextPoseAfter<Room>(&Room::loopCntH, 2, "wannaBath"));
    cue::talks(clips["Babystndstpfrustratedheyguys_850"], 6, 23).at(25, cue::nextPose<Room>("ask_bath_katy"));
    cue::talks(clips["Babystndstpfrustratedheyguyscopy_851"], 7, 27).at(31, cue::stopAndCall(&Room::katyJump));
}

void Room::registerToys(Scripts& clips) {
    clips["Mc_biscuits_options_zoomtoy_944"]
        .at(4, [](Room& room) { room.busy = false; })
        .at(7, cue::call(&Room::showSparkle));

    const auto playedTwice = cue::afterPasses(&Room::loopCntH, 2, &Room::playToyDone);

    // The mouse: Tibby lets it go, and it makes its two runs by itself.
    clips["Babystndstpmouse_805"]
        .at(21,
            [](Room& room) {
                room.playEffects("toy01_");
                room.child("toy4").show();
                room.child("toy4").gotoAndPlay(2);
                room.currentWumble.gotoAndStop("play_toy01");
            })
        .at(24, cue::nextPose<Room>("look_toy01"));
    clips["Mouseplay_918"].at(13, [playedTwice](Room& room, const Clip& self) {
        playedTwice(room, self);
        if (self.isPlaying()) self.gotoAndPlay(2);
    });

    // The snowman, the fish, the bell and the duck.
    clips["Babystndstpice_807"].at(9, playedTwice);
    clips["Babystndstpfish_809"].at(2, restart(SOUND_TOY3_FISH, "toy03_")).at(9, playedTwice);
    clips["Babystndstpplayghantti_811"].at(10, playedTwice);
    clips["Babystndstpplaysticktoy_817"].at(11, restart(SOUND_TOY6_DUCK, "toy06_")).at(26, playedTwice);

    // The wool: at the second toss the kitten snatches it, gets caught in it, and has to be freed.
    clips["Babystndstpplaywool_816"]
        .at(2, restart(SOUND_TOY5_WOOLEN_BALL, "toy05_"))
        .at(5,
            [](Room& room) {
                if (room.loopCntH == 1) room.snatchWoolBall();
            })
        .at(16, [](Room& room) { ++room.loopCntH; });
    clips["Mc_Wumblewoolen_908"]
        .at(6,
            [](Room& room) {
                room.loopCntH = 0;
                room.currentBaby.gotoAndStop("look_table");
            })
        .at(10, cue::nextPose<Room>("play_wool"));
    clips["Mc_Wumblewooltangle_909"].at(15, cue::stopAndCall(&Room::caughtInWool));
    clips["Mc_Wumblewooltanglesob_disappear_wool_917"].at(9, cue::stopAndCall(&Room::playToyDone));
}

void Room::registerWumble(Scripts& clips) {
    // Woken by Tibby she is sad; woken by Katy she shakes until she is lifted.
    clips["Mc_Wumblewakeup_scared_904"].at(13, [](Room& room, const Clip& self) {
        const bool byKaty = self.parent().isAt("wake_up_scared");
        if (byKaty) room.playEffects("wumble_shivering");
        self.parent().gotoAndStop(byKaty ? "shake_bandage" : "sad1");
    });
    clips["Mc_Wumblesad_398"].at(9, cue::stopAndCall(&Room::wumbleWokeUp));
    clips["Mc_Wumbleshaking_417"].at(6, cue::onPass(&Room::loopCntF, 2, &Room::tibbyWannaGoNearTable));

    // She flees from Katy.
    clips["Mc_Wumbleshock_892"]
        .at(2, cue::sound<Room>("wumble_shock"))
        .at(15, cue::nextPose<Room>("jump_on_tibby_lap"));
    clips["jumptotbzcopy_897"]
        .at(6, [](Room& room) { room.child("pillowRinkle").hide(); })
        .at(8, cue::sound<Room>("jump"))
        .at(11, cue::stopAndCall(&Room::wumbleOnTibbyLap));

    // She drinks twice, and then her leg hurts.
    clips["Mc_Wumblemilkdrink_898"]
        .at(1, cue::sound<Room>("cat_drink"))
        .at(21, [](Room& room) { room.stopSound(SOUND_CAT_DRINK); })
        .at(27, cue::afterPasses(&Room::loopCntF, 2, &Room::bandageBleeds));
    clips["Mc_Wumbleblooddrop_900"].at(9, [](Room& room) {
        if (++room.loopCntF == 1) room.playEffects("wumble_sob");
        if (room.loopCntF == 2) room.wumbleMeowedInPain();
    });
}

void Room::registerKaty(Scripts& clips) {
    // She comes in: to find the kitten on her pillow ("come_in"), or to find the balloon.
    clips["catjumpin_861"]
        .at({5, 11}, cue::sound<Room>("jump"))
        .at(10,
            [](Room& room) {
                if (!room.currentMom) return;
                room.currentBaby.gotoAndStop("look_katy1");
                room.currentMom.gotoAndStop("look_katy1");
            })
        .at(16, [](Room& room, const Clip& self) {
            if (self.parent().isAt("come_in")) {
                self.parent().gotoAndStop("look_around");
            } else {
                room.katyWantTable();
            }
        });
    clips["standafraid_1516"].at(9, cue::nextPose<Room>("angry1"));
    clips["standangry_866"].at(7, [](Room& room, const Clip& self) {
        const Clip katy = self.parent();
        if (katy.isAt("angry1") && countPass(room.loopCntK, 2)) katy.gotoAndStop("think_sleeping_pillow");
    });
    clips["standthink_859"].at(9, cue::afterPasses(&Room::loopCntK, 2, &Room::thinkPillowKDone));
    clips["catjumpintbl_863"].at(5, cue::sound<Room>("jump")).at(9, [](Room& room, const Clip& self) {
        if (self.parent().isAt("jump_on_table")) {
            room.katyJumpedOnTable();
        } else {
            room.katyJumpedOnTable1();
        }
    });

    // She hisses, plays with her ball until Mom is back, and drinks. While both cats drink, the kitten makes the sound.
    clips["standmeow_864"]
        .at(3, cue::sound<Room>("katy_angry_meow"))
        .at(11, [](Room& room) { room.currentWumble.gotoAndStop("shock"); })
        .at(18, cue::nextPose<Room>("meow_angrily1"));
    clips["standtoyplay_868"].at(23, cue::onPass(&Room::loopCntK, 2, &Room::momBringsMilk));
    clips["standmilkdrink_871"]
        .at(1,
            [](Room& room) {
                if (!room.currentWumble.isAt("drink_milk")) room.playEffects("cat_drink");
            })
        .at(23, [](Room& room) {
            if (!room.currentWumble.isAt("drink_milk")) room.stopSound(SOUND_CAT_DRINK);
        });

    // She pulls the balloon, threatens the kitten, jumps for joy and runs off to the bathroom.
    const auto tug = [](Room& room) { room.child("balloon").parent().gotoAndPlay(2); };
    clips["standpull_balloon_872"]
        .at(10, cue::sound<Room>("jump"))
        .at(11, tug)
        .at(14, cue::stopAndCall(&Room::katyPulledBalloon));
    clips["standplaytoy_874"].at(5, tug).at(13, cue::afterPasses(&Room::loopCntK, 2, &Room::katyPulledBalloon));
    clips["standscare_wumble_with_paw_877"]
        .at(10, cue::sound<Room>("jump"))
        .at(14, cue::afterPasses(&Room::loopCntK, 2, &Room::katyScaredWumble));
    clips["standjump1_867"]
        .at(9, cue::sound<Room>("jump"))
        .at(13, cue::afterPasses(&Room::loopCntK, 2, &Room::katyWannaGoBathroom));
    clips["catjumpinexit_879"].at(6, cue::sound<Room>("jump")).at(21, cue::stopAndCall(&Room::tibbyLaugh));
}

void Room::registerMom(Scripts& clips) {
    clips["Mom_sitingshocking_692"].at(10, cue::nextPoseAfter<Room>(&Room::loopCntM, 2, "sad_look_baby2"));

    // One pose says both of her lines.
    const auto promisesFirstAid = [](const Clip& self) { return self.parent().isAt("dnt_worry_i_wl_gt_firstAid"); };
    clips["Mom_sitingDon_tworry_695"]
        .at(2, [](const Clip& self) { self["text1"].gotoAndStop(self.parent().label()); })
        .at(6,
            [promisesFirstAid](Room& room, const Clip& self) {
                room.playEffects(promisesFirstAid(self) ? "dnt_wry_firstAid" : "M_take_wumble_to_pet_hospital");
            })
        .at(19, cue::repeatFrom("talkA", &Room::loopCntM, 2))
        .at(23, [promisesFirstAid](Room& room, const Clip& self) {
            if (promisesFirstAid(self)) {
                room.momSaidDntWry();
            } else {
                room.takeHerToHospital();
            }
        });

    // The kitten hisses at her hand; she thinks of a pillow and fetches it.
    clips["Mom_sitingnormalmaidbox_take_wumble_from_tibby_700"]
        .at(4,
            [](Room& room) {
                if (room.loopCntM != 0) return;
                room.playEffects("wumble_angry");
                room.currentBaby["baby.wumble"].gotoAndStop("angry");
            })
        .at(7, cue::afterPasses(&Room::loopCntM, 2, &Room::triedToTakeWumble));
    clips["Mom_sitingthink_704"].at(8, cue::afterPasses(&Room::loopCntM, 4, &Room::thinkPillowDone));
    clips["momroom_643"].at(18, cue::sound<Room>("appear")).at(34, cue::stopAndCall(&Room::momCameWithPillow));

    // She thinks of milk and fetches it. Each of her moods brings the tray afresh.
    clips["Mom_sitingthink_milk_newS11_714"].at(9, cue::afterPasses(&Room::loopCntM, 2, &Room::katy2Jumping));
    clips["momroomkitchenin_647"].at(14, cue::stopAndCall(&Room::momCameWithMilk));
    clips["Mom_normalmilk_618"].at(1, [](Room& room, const Clip& self) {
        if (room.pick1) self["bowlF"].hide();
    });
}

}  // namespace wumble
