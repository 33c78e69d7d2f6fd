// The frames on which the kitchen's clips make a sound or move the story on.

#include "activities/kitchen_dining/kitchen.h"
#include "game/activity/cues.h"

namespace wumble {

using Kitchen = Step11_WumbleCat;

namespace {

auto playsId(int sound) {
    return [sound](Kitchen& kitchen) { kitchen.playSound(sound); };
}

auto stopsId(int sound) {
    return [sound](Kitchen& kitchen) { kitchen.stopSound(sound); };
}

/// The end of a loop within a pose: back to `start` until the last pass, which stops the sound and plays on.
auto repeatWithSound(int passes, Frame start, int sound) {
    return [passes, start, sound](Kitchen& kitchen, const Clip& self) {
        if (countPass(kitchen.loopCntH, passes)) {
            kitchen.stopSound(sound);
        } else {
            self.gotoAndPlay(start);
        }
    };
}

/// A tool has left the worktop and is back where it is kept.
auto putsBack(std::string_view prop) {
    return [prop](Kitchen& kitchen) { kitchen.child(prop).show(); };
}

/// One fish is seasoned: the shaker moves on to the next.
auto handsOn(std::string_view nextFish, std::string_view label) {
    return [nextFish, label](const Clip& self) { self.parent()[nextFish].gotoAndPlay(label); };
}

}  // namespace

void Kitchen::registerClips(Scripts& clips) {
    registerCornPoses(clips);
    registerCornProps(clips);
    registerFishPoses(clips);
    registerFishProps(clips);
    registerTableClips(clips);
}

void Kitchen::registerCornPoses(Scripts& clips) {
    // Tibby runs in, looks round the kitchen, and thinks of corn.
    clips["tibby_coming_inkitchen_1942"].at(6, cue::stopAndCall(&Kitchen::tibbyCameInside));
    clips["KW_lookaroundkitchen_1944"]
        .at({2, 25}, cue::sound("short_laugh"))
        .at(57, stopsId(SOUND_SHORT_LAUGH))
        .at(57, cue::nextPose("thinkForCorn"));
    clips["KW_Thinkcopy_1947"].at(9, cue::afterPasses(&Kitchen::loopCntH, 2, &Kitchen::placeObjects));

    // She smells the grilled cob, and follows it to the pot.
    clips["KW_smell_1962"].at(4, playsId(SOUND_SMELL)).at(21, cue::stopAndCall(&Kitchen::smellDone));
    clips["tibby_slide_1945"].at(7, cue::stopAndCall(&Kitchen::tibbyWentOtherSide));

    // She strips the cob, spills some, squeezes the lemon and stirs twice.
    clips["KW_removingcorn_1964"]
        .at({6, 19}, cue::sound("cornPilling"))
        .at(33, cue::stopAndCall(&Kitchen::cornPillingDone));
    clips["KW_ooppscopy_1974"].at(9, cue::afterPasses(&Kitchen::loopCntH, 2, &Kitchen::oopsDone));
    clips["KW_lemon_1975"].at(5, playsId(SOUND_LEMON)).at(21, cue::stopAndCall(&Kitchen::lemonDone));
    clips["KW_mixing_corn_1978"]
        .at(11, repeatWithSound(2, 1, SOUND_CORN_MIX))
        .at(16, cue::stopAndCall(&Kitchen::spatualaDone));

    // She tastes: tangy, but "so yummy".
    clips["KW_eating_1980"].at(8, cue::sound("eat")).at(25, stopsId(SOUND_EAT)).at(25, cue::nextPose("tangy"));
    clips["KW_doingyuumani_1981"].at(23, cue::sound("so_yummy")).at(39, cue::stopAndCall(&Kitchen::spoonDone));
}

void Kitchen::registerCornProps(Scripts& clips) {
    // The close-up: the bar has come in; the cob hops as it is turned.
    clips["progressbar_2146"].at(8, cue::stopAndCall(&Kitchen::startCooking));
    clips["Mc_Gasstove_2copy_2144"].at(2, playsId(SOUND_CORN_UP));

    // The pot is salted and scooped from; the small bowl is filled; the empty basket is cleared away.
    clips["bowl_1_2084"]
        .at({6, 13, 20}, playsId(SOUND_SALT_DROP))
        .at(28, cue::stopAndCall(&Kitchen::saltDone))
        .at(35, cue::stopAndCall(&Kitchen::attachScoop));
    clips["glassbowlsmallcopy7_2106"].at(12, cue::stopAndCall(&Kitchen::tibbyAskForTest));
    clips["corn_basket_1copy_2083"].at(7, cue::stopAndCall(&Kitchen::placeBowl));
}

void Kitchen::registerFishPoses(Scripts& clips) {
    // Tibby thinks of fish, and goes back to the grill.
    clips["KW_Thinkcopy2_1983"].at(25, cue::stopAndCall(&Kitchen::appearAllEquipments));
    clips["tibby_slidecopy_1946"].at(7, cue::stopAndCall(&Kitchen::tibbyWentBack));

    // She watches the pan, fans the steam away and turns the fish.
    clips["KW_Normallookdownkitchen2_1940"].at(9, cue::nextPoseAfter<Kitchen>(&Kitchen::loopCntH, 4, "blow"));
    clips["KW_handani_1989"].at(9, cue::afterPasses(&Kitchen::loopCntH, 2, &Kitchen::tibbyAskForSpatuala));
    clips["KW_flip_spatula_1993"].at(36, cue::stopAndCall(&Kitchen::fishTurningDone));

    // The smoke makes her cough three times; she drinks, laughs and puts the glass down.
    clips["KW_handanicopy_1991"].at(9, cue::nextPoseAfter<Kitchen>(&Kitchen::loopCntH, 2, "cough"));
    clips["KW_coughside_2020"]
        .at(3, cue::sound("cough"))
        .at(9, repeatWithSound(3, "ani1", SOUND_COUGH))
        .at(12, cue::stopAndCall(&Kitchen::tibbyAskForWater));
    clips["KW_drinkingwater_2002"]
        .at(2, cue::sound("drink"))
        .at(20, stopsId(SOUND_DRINK))
        .at(23, cue::stopAndCall(&Kitchen::waterDrinkingDone));
    clips["KW_laugh_withwate_2004"].at(10, cue::stopAndCall(&Kitchen::turnFishAgain));

    // She turns the fish again and admires them; once they are seasoned she finds them perfect.
    clips["KW_flip_again_2001"].at(39, cue::stopAndCall(&Kitchen::fishTurningDone2));
    clips["KW_Normallookdownkitchenfish_1941"].at(9, cue::afterPasses(&Kitchen::loopCntH, 2, &Kitchen::laughAtFish));
    cue::talks(clips["KW_talk_2_2007"], 6, 54).at(58, cue::stopAndCall(&Kitchen::disappearTools));
}

void Kitchen::registerFishProps(Scripts& clips) {
    // The oil, pepper, salt and turner come onto the worktop and go again.
    clips["mc_oilbottle_2_2098"].at(7, putsBack("oil"));
    clips["paper_1_2097"].at(8, putsBack("pepper"));
    clips["salt_3_2096"].at(8, putsBack("salt"));
    clips["spatula_1_2095"].at(4, cue::call(&Kitchen::equipmentsAppeared)).at(7, cue::call(&Kitchen::placeFishOnTable));

    // The oil has spread in the pan.
    clips["Mc_Gasstove_2_2089"].at(15, cue::stopAndCall(&Kitchen::oilDone));

    // The three fish on the plate are salted one after the other, and then peppered.
    clips["FishOnPlate"].at({12, 18, 25, 31}, playsId(SOUND_SALT_DROP));
    clips["mc_fish_inplate_2104"].at(21, handsOn("f2", "salt")).at(34, handsOn("f2", "pepper"));
    clips["mc_fish_inplatecopy2_2103"].at(21, handsOn("f3", "salt")).at(34, handsOn("f3", "pepper"));
    clips["mc_fish_inplatecopy3_2101"]
        .at(21, cue::call(&Kitchen::tibbyAskForPepper))
        .at(34, cue::call(&Kitchen::sprinkleDone));
}

void Kitchen::registerTableClips(Scripts& clips) {
    // The two glasses on the tray fill with juice.
    for (const char* filling : {"bow1_mango1_juice_1filling_2038", "bow1_mango1_juice_2filling_2045"}) {
        clips[filling].at(2, playsId(SOUND_JUICE_POUR)).at(15, cue::stopAndCall(&Kitchen::juicePoured));
    }

    // Tibby thanks the player, and carries the tray out.
    clips["KW_Normalwithtraytalk_3_2014"]
        .at(8, cue::sound("thanx"))
        .at(63, cue::sound("stopTalk"))
        .at(67, cue::stopAndCall(&Kitchen::wannaGoNow));
    clips["tibby_goinginlivongroom_2015"].at(8, cue::stopAndCall(&Activity::gameOver));
}

}  // namespace wumble
