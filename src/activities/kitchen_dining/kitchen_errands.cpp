// Everything that Tibby asks for in the kitchen, in the order of the story.

#include "activities/kitchen_dining/kitchen.h"

namespace wumble {

using Kitchen = Step11_WumbleCat;

// The array is static, so the returned span stays valid after the call. Each row is a code, the
// name that ask takes, with the props and steps that belong to it; fields left out keep their
// defaults. A row without copy and target, such as "fr_on", has nothing to drag. Props recur, so
// the code alone tells some rows apart: "fr_spatuala1" and "fr_spatuala11" share source, copy and
// target and differ only in what done runs, turnFish or turnFishOnceMore. Renaming a code means
// changing the ask calls that use it too, since they are plain strings.
std::span<const Kitchen::Errand> Kitchen::errands() {
    using enum Miss;
    using enum Bubble;
    // clang-format off
    static constexpr Errand all[] = {
        // Grilling the corn.
        {.code = "fr_pickMe", .source = "tibby1", .copy = "Dtibby", .target = "hitPlaceKeepTibby",
         .done = &Kitchen::setTibbyAtGrill, .carrying = atPlaceByGrill, .bubble = closesAtPick,
         .take = &Kitchen::takeTibby},
        {.code = "fr_cornBasket", .source = "cornBasket", .copy = "DcornBasket", .target = "hitPlaceKeepCornBasket",
         .done = &Kitchen::placeBasket, .miss = returns, .carrying = atBasketPlace, .bubble = notNeeded},
        {.code = "fr_bowl", .source = "bowl1", .copy = "Dbowl", .target = "hitPlaceKeepBowl",
         .done = &Kitchen::placePot, .miss = returns, .carrying = atPot, .bubble = notNeeded},
        {.code = "fr_on", .source = "hitPlaceTurnOnGrill",
         .done = &Kitchen::lightGrillForCorn, .before = atSwitch},
        {.code = "fr_corn", .source = "cornBasket2", .copy = "Dcorn", .target = "grill",
         .done = &Kitchen::grillCorn, .miss = returns, .carrying = atGrill, .take = &Kitchen::takeCob},
        {.code = "fr_off", .source = "hitPlaceTurnOnGrill",
         .done = &Kitchen::switchOffAfterCorn, .before = atSwitch},
        {.code = "fr_pickCorn", .source = "grill.grill2.corn", .copy = "DcookedCorn", .target = "hitPlaceKeepBowl",
         .done = &Kitchen::putCornInPot, .carrying = atPot, .offer = &Kitchen::offerCookedCorn,
         .take = &Kitchen::clearGrill},

        // Seasoning and tasting it.
        {.code = "fr_piller", .source = "piller", .copy = "Dpiller", .target = "tibby3",
         .done = &Kitchen::stripCob, .miss = returns},
        {.code = "fr_lemon", .source = "fridge.lemon", .copy = "Dlemon", .target = "tibby3",
         .done = &Kitchen::squeezeLemon, .before = atFridge, .offer = &Kitchen::offerFridge},
        {.code = "fr_salt", .source = "salt", .copy = "Dsalt", .target = "hitPlaceKeepBowl",
         .done = &Kitchen::saltCorn, .miss = returns, .before = atSalt, .carrying = atPot},
        {.code = "fr_spatuala", .source = "spatuala", .copy = "Dspatuala", .target = "tibby3",
         .done = &Kitchen::stirCorn, .miss = returns},
        {.code = "fr_spoon", .source = "spoon", .copy = "Dspoon", .target = "hitPlaceKeepBowl",
         .done = &Kitchen::dipSpoon, .miss = returns, .carrying = atPot},
        {.code = "fr_scoop", .copy = "Dscoop", .target = "bowl4",
         .done = &Kitchen::fillSmallBowl},
        {.code = "fr_bowl4", .source = "bowl4", .copy = "Dbowl4", .target = "tibby3",
         .done = &Kitchen::tasteCorn},
        {.code = "fr_led", .source = "led", .copy = "Dled", .target = "hitPlaceKeepBowl",
         .done = &Kitchen::coverPot, .miss = returns, .carrying = atPot},
        {.code = "fr_placeBowl", .source = "bowl2", .copy = "Dbowl2", .target = "hitPlaceKeepBowl2",
         .done = &Kitchen::putPotBy, .carrying = atPotPlace},

        // Frying the fish.
        {.code = "fr_fPlate", .source = "hitPlacePickFishF", .copy = "DfPlate", .target = "hitPlaceKeepFish",
         .done = &Kitchen::placeFishPlate, .carrying = atFishPlate, .take = &Kitchen::takeFrozenFish},
        {.code = "fr_fish", .source = "fishPlate1.fish", .copy = "Dfish", .target = "tibby2",
         .done = &Kitchen::showFishToTibby, .offer = &Kitchen::offerOneFish, .take = &Kitchen::takeOneFish},
        {.code = "fr_on2", .source = "hitPlaceTurnOnGrill",
         .done = &Kitchen::lightGrillForFish, .before = atSwitch},
        {.code = "fr_dropOil", .source = "oil2", .copy = "Doil", .target = "grill",
         .done = &Kitchen::pourOil, .miss = returns, .carrying = atGrill},
        {.code = "fr_placeFish", .source = "fishPlate1", .copy = "DallFish", .target = "grill",
         .done = &Kitchen::fryFish, .carrying = atGrill, .take = &Kitchen::takeAllFish},
        {.code = "fr_spatuala1", .source = "spatuala11", .copy = "Dspatuala1", .target = "tibby2",
         .done = &Kitchen::turnFish, .miss = returns},
        {.code = "fr_water", .source = "wGlass", .copy = "DwGlass", .target = "tibby2",
         .done = &Kitchen::drinkWater, .before = atWater, .take = &Kitchen::takeWater},
        {.code = "fr_spatuala11", .source = "spatuala11", .copy = "Dspatuala1", .target = "tibby2",
         .done = &Kitchen::turnFishOnceMore, .miss = returns},
        {.code = "fr_off2", .source = "hitPlaceTurnOnGrill",
         .done = &Kitchen::switchOffAfterFish, .before = atSwitch},

        // Seasoning them.
        {.code = "fr_placeCookedFish", .source = "grill", .copy = "DallFish2", .target = "hitPlaceKeepFish",
         .done = &Kitchen::plateCookedFish, .carrying = atPlateForCookedFish, .take = &Kitchen::takeCookedFish},
        {.code = "fr_salt2", .source = "salt2", .copy = "Dsalt", .target = "fishPlate1",
         .done = &Kitchen::saltFish, .miss = returns, .carrying = atFishPlate},
        {.code = "fr_pepper", .source = "pepper2", .copy = "Dpepper", .target = "fishPlate1",
         .done = &Kitchen::pepperFish, .miss = returns, .carrying = atFishPlate, .bubble = staysOpen},

        // Laying the table.
        {.code = "fr_diningTable", .source = "fishPlate1", .copy = "DfPlate2", .target = "hitPlaceKeepFishOnTable",
         .done = &Kitchen::serveFish, .carrying = atFishOnTable},
        {.code = "fr_pickTibby", .source = "tibby2", .copy = "Dtibby", .target = "hitPlaceKeepTibby2",
         .done = &Kitchen::setTibbyAtTable, .carrying = atPlaceByTable, .bubble = closesAtPick,
         .take = &Kitchen::takeTibby},
        {.code = "fr_placeCornBowl", .source = "bowl1", .copy = "Dbowl2", .target = "hitPlaceKeepCorn",
         .done = &Kitchen::serveCorn, .carrying = atPotOnTable},
        {.code = "fr_keepGlass", .source = "hitPlacePickGlass", .copy = "DbothGlass", .target = "hitPlaceKeepGlass",
         .done = &Kitchen::serveGlasses, .before = atGlasses, .carrying = atGlassesOnTable,
         .take = &Kitchen::takeGlasses},
        {.code = "fr_placeTray", .source = "tray1", .copy = "Dtray1", .target = "hitPlaceKeepTray",
         .done = &Kitchen::placeTray, .carrying = atTrayOnTable},
        {.code = "fr_juice", .source = "fridge.juice", .copy = "Djuice", .target = "hitPlacePourJuice",
         .done = &Kitchen::pourJuice, .before = atFridge, .carrying = atJuiceGlasses, .bubble = staysOpen,
         .offer = &Kitchen::offerFridge},
        {.code = "fr_tray2", .source = "tray2", .copy = "Dtray2", .target = "tibby1",
         .done = &Kitchen::giveTray},
        {.code = "fr_wannaGo", .source = "tibby1",
         .done = &Kitchen::leaveKitchen},
    };
    // clang-format on
    return all;
}

}  // namespace wumble
