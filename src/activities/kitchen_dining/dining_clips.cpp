// The frames on which the dinner's clips make a sound or move the story on.

#include "activities/kitchen_dining/dining.h"
#include "game/activity/cues.h"

namespace wumble {
namespace {

using Dinner = Step12_WumbleCat;

constexpr int passesPerBite = 11;

/// Goes round the loop that begins at `label`.
auto loopTo(std::string_view label) {
    return [label](const Clip& self) { self.gotoAndPlay(label); };
}

/// The end of a loop of three passes: calls `beat` on the first, and plays on after the last.
auto thriceRound(int Dinner::*counter, void (Dinner::*beat)()) {
    return [counter, beat](Dinner& dinner, const Clip& self) {
        if (dinner.*counter == 0) (dinner.*beat)();
        if (!countPass(dinner.*counter, 3)) self.gotoAndPlay("ani1");
    };
}

/// The end of a cat's chewing loop. Now and then she starts from the top, which takes the next bite.
auto chewOn(int Activity::*counter) {
    return [counter](Dinner& dinner, const Clip& self) {
        self.gotoAndPlay(countPass(dinner.*counter, passesPerBite) ? Frame(1) : Frame("ani1"));
    };
}

}  // namespace

void Dinner::registerClips(Scripts& clips) {
    registerDishes(clips);
    registerTibby(clips);
    registerJake(clips);
    registerCats(clips);
    registerRoxy(clips);
}

void Dinner::registerDishes(Scripts& clips) {
    // A scoop has come out of the pot, has gone into Jake's bowl, has gone into Tibby's.
    clips["bowl_1copy4_2218"].at({9, 16, 23, 30}, cue::stopAndCall(&Dinner::attachScoop));
    clips["glassbowlsmallcopy3_2223"].at({12, 23}, cue::stopAndCall(&Dinner::attachScoop2));
    clips["glassbowlsmallcopy_2220"]
        .at(12, cue::stopAndCall(&Dinner::attachScoop2))
        .at(23, cue::stopAndCall(&Dinner::scoopDone));
}

void Dinner::registerTibby(Scripts& clips) {
    // She eats her corn until Jake's hiccups startle her.
    clips["Babystndstpeating_1_2185"].at(12, cue::sound("eat")).at(34, cue::sound("stopEat")).at(34, loopTo("ani1"));
    clips["Babystndstp5surpriselookatjake_2188"].at(7,
                                                    cue::afterPasses(&Dinner::loopCntH, 2, &Dinner::tibbyAskForWater));

    // She admires her cookie, teases Jake with it until he has his own, and eats it up.
    clips["Babystndstpeatingcookies1_2192"]
        .at(10, thriceRound(&Dinner::loopCntH, &Dinner::jakeSeesCookie))
        .at(13, cue::nextPose("eatCookies"));
    clips["Babystndstpteasing_2197"]
        .at({10, 33}, cue::sound("eat"))
        .at(24, cue::onPass(&Dinner::loopCntH, 1, &Dinner::jakeAskForCookies))
        .at(24, loopTo("ani1"))
        .at(55, loopTo("ani3"));

    // "Let's go and play".
    cue::talks(clips["Babystndstptalk_2_2198"], 8, 48).at(52, cue::stopAndCall(&Dinner::iconCome));
}

void Dinner::registerJake(Scripts& clips) {
    // He gobbles his corn, hiccups until he gets the water, and drinks it.
    clips["Mc_Zuzazaeatingcorn_2205"].at(30, cue::afterPasses(&Dinner::loopCntJ, 2, &Dinner::jakeFinishedCorn));
    clips["Mc_Zuzazahiccups_2207"]
        .at(4, cue::sound("hiccup"))
        .at(23, cue::onPass(&Dinner::loopCntJ, 2, &Dinner::startleTibby));
    clips["Mc_Zuzazadrinking_water_2208"].at(23, cue::stopAndCall(&Dinner::bothLaugh));

    // He peers through his donut and eats it.
    clips["Mc_Zuzazasittinglooktruoghdonuts_2210"]
        .at(11, thriceRound(&Dinner::loopCntJ, &Dinner::allLaugh2))
        .at(18, cue::call(&Dinner::eatingDonuts))
        .at({22, 48}, cue::sound("eat"))
        .at({42, 67}, cue::sound("stopEat"))
        .at(67, cue::stopAndCall(&Dinner::laughJake));

    // He eats his cookie.
    clips["Mc_Zuzazaeating_cookies_2212"]
        .at({7, 33}, cue::sound("eat"))
        .at({27, 52}, cue::sound("stopEat"))
        .at(31, cue::call(&Dinner::roxyJoinsJake))
        .at(52, cue::stopAndCall(&Dinner::kidsEatingDone));

    // He hushes Roxy.
    clips["Mc_Zuzazashooee_roxy_2214"].at(9, cue::stopAndCall(&Dinner::finalLaugh));
}

void Dinner::registerCats(Scripts& clips) {
    // Roxy licks her lips, the kitten sniffs, and Katy stares at the fish and begs.
    clips["Roxy_sayummi_2172"].at(13, cue::nextPose("normal"));
    clips["Mc_Wumblesmelling_2165"].at(17, cue::nextPose("normal"));
    clips["standnormallookatfishcopy_2156"].at(6, cue::nextPoseAfter<Dinner>(&Dinner::loopCntK, 2, "bigEyes"));
    clips["standnormalmakingbigeyescopy_2158"].at(5, cue::afterPasses(&Dinner::loopCntK, 2, &Dinner::serveFish));

    // Katy and the kitten eat.
    const auto bite = [](const Clip& self) { self["bowl"].nextFrame(); };
    clips["standeatfish_2159"].at(3, bite).at(18, chewOn(&Dinner::loopCntK));
    clips["Mc_Wumbleeatingfish_2166"].at(3, bite).at(20, chewOn(&Dinner::loopCntF));
}

void Dinner::registerRoxy(Scripts& clips) {
    // She eats up to half of her fish with the other cats, and the rest with Jake. Her hidden bowl keeps step.
    clips["Roxy_eatingfishloop_2175"]
        .at(1,
            [](Dinner& dinner, const Clip& self) {
                if (dinner.currentRoxy.isAt("eat_with_jake")) self["bowl"].gotoAndStop("half");
            })
        .at(3,
            [](Dinner& dinner, const Clip& self) {
                const Clip bowl = self["bowl"];
                if (dinner.currentRoxy.isAt("eat_with_jake") || !bowl.isAt("half")) bowl.nextFrame();
                dinner.b1.gotoAndStop(bowl.label());
            })
        .at(20, [](Dinner& dinner, const Clip& self) {
            if (!countPass(dinner.loopCntR, passesPerBite)) {
                self.gotoAndPlay("ani1");
            } else if (self["bowl"].isAt("bones")) {
                dinner.b1.show();
                dinner.currentRoxy.gotoAndStop("normal");
            } else {
                self.gotoAndPlay(1);
            }
        });

    // She hisses at Katy, who hisses back, and snatches her fish.
    clips["Roxy_angrycopy_2171"].at(7, [](Dinner& dinner) {
        dinner.currentKaty.gotoAndStop("angry");
        if (countPass(dinner.loopCntR, 4)) dinner.currentRoxy.gotoAndStop("snatch");
    });
    clips["Roxy_eatingsnachingfish_2179"].at(7, cue::onPass(&Dinner::loopCntR, 2, &Dinner::hushRoxy));
    clips["RoxyGrabsFish"].at(5, [](Dinner& dinner) { dinner.pose("b2", "empty"); });
}

}  // namespace wumble
