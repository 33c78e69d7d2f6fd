/*
 * Plays stages 7, 8 and 9 in one game to show that coins add up across them and are saved with the
 * discharge.
 */
#include "support/stage_checks.h"
#include "support/stories/pet_hospital_examination.h"
#include "support/stories/treatment_room.h"

namespace wumble {
namespace {

TEST(PetHospital, PlaysThroughForFortyCoinsAndKeepsTheBalloon) {
    Driver game({.stage = 7, .record = {{"numberOfPaws", 150}}});
    Player child(game);
    stories::examination(child);
    stories::treatmentRoom(child);
    // Examination and treatment add ten each to the 150. The discharge adds twenty more, which
    // makes the 190 saved below.
    EXPECT_EQ(game.status().coins, 170);
    EXPECT_EQ(game.savedRecord().at("numberOfPaws"), Store::Value(150)) << "rewards are saved at the level's end";

    stories::discharge(child, "goodie2");
    child.leaveLevel();
    child.wait(2);
    EXPECT_EQ(game.status().stage, 0);
    EXPECT_EQ(game.savedRecord().at("numberOfPaws"), Store::Value(190));
    EXPECT_EQ(game.savedRecord().at("wumbleGoodies"), Store::Value(std::string("goodie2")));
}

}  // namespace
}  // namespace wumble
