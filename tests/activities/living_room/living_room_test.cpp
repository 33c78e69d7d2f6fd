/*
 * Plays the living-room stages 3, 5 and 10 through a Driver, which runs the game, and a Player,
 * which picks, taps and waits on top of it. The LivingRoom tests run a whole story at the pace
 * given as parameter. The LivingRoomSteps tests let a story helper bring the game to a certain
 * moment and then check labels, screens and carried things from there. The helpers continue from
 * whatever state the game is in, so their order within a test matters.
 */
#include "support/stories/living_room.h"

#include <gmock/gmock.h>

#include <set>
#include <string>
#include <variant>

#include "platform/display/draw_list.h"

#include "support/stage_checks.h"

namespace wumble {
namespace {

using testing::IsEmpty;

// Tapped with something on the finger to make the drop a miss.
constexpr Point bareWall{400, 8};

using LivingRoom = PlayThrough;
// Supplies the values that GetParam() returns below; a TEST_P suite does not run without an
// instantiation.
AT_BOTH_PACES(LivingRoom);

TEST_P(LivingRoom, TheKittenComesHome) {
    Driver game({.stage = 3, .record = {{"numberOfPaws", 160}}});
    Player child(game, GetParam(), filmName("stage03"));
    stories::homecoming(child);
    // The same 160 the record started with, so this stage pays nothing.
    EXPECT_EQ(game.status().coins, 160);
}

TEST_P(LivingRoom, PlaytimeEndsWithTheWayToTheHospital) {
    Driver game({.stage = 5, .record = {{"numberOfPaws", 160}}});
    Player child(game, GetParam(), filmName("stage05"));
    stories::playtime(child);
    EXPECT_EQ(game.status().coins, 160);
}

TEST_P(LivingRoom, JealousKatyGoesOffToHerBath) {
    Driver game({.stage = 10, .record = {{"numberOfPaws", 160}}});
    Player child(game, GetParam(), filmName("stage10"));
    stories::jealousy(child);
    EXPECT_EQ(game.status().coins, 160);
}

/// The chest's own toys that are drawn on it.
std::multiset<std::string> toysOnTheChest(Driver& game) {
    // These are picture names rather than clip names, because the function looks at what is really
    // drawn and not at the labels of the clips.
    const std::set<std::string> chestToys{"kitten_toys.snowman", "kitten_toys.duck", "pet.wool"};
    const Rect chest = game.clip("toy3").bounds();
    DrawList list;
    game.platform().stage.draw(list);
    // A multiset keeps repeats, so a toy drawn twice does not compare equal to the same toy drawn
    // once.
    std::multiset<std::string> seen;
    for (const draw::Command& command : list) {
        const auto* sprite = std::get_if<draw::Sprite>(&command);
        // get_if gives null for a command that is not a sprite, so that is tested first. The
        // centre of the picture is then carried through the sprite's matrix and must fall inside
        // the chest, which leaves out the same toy when it is drawn elsewhere, such as next to the
        // kitten.
        if (sprite && chestToys.contains(sprite->picture->name) &&
            chest.contains(sprite->matrix.apply(sprite->picture->box.centre()))) {
            seen.insert(sprite->picture->name);
        }
    }
    return seen;
}

TEST(LivingRoomSteps, EachToyHasItsOwnPlayAndSound) {
    const std::pair<std::string, std::string> toys[] = {
        {"toy01", "Toy1_Mouse_WumbleCat"}, {"toy02", "Toy2_Snowman_WumbleCat"}, {"toy03", "Toy3_Fish_WumbleCat"},
        {"toy04", "Toy4_Bell_WumbleCat"},  {"toy05", "Toy5_Wool_WumbleCat"},    {"toy06", "Toy6_Duck_WumbleCat"},
    };
    for (const auto& [toy, sound] : toys) {
        SCOPED_TRACE(toy);
        // A new game for each toy, because the chest takes no more taps once a toy has been given.
        Driver game({.stage = 5});
        Player child(game);
        stories::playtimeUntilTheToyPanelIsOpen(child);
        const std::multiset<std::string> onTheChest = toysOnTheChest(game);
        stories::giveToyToTibby(child, toy);
        EXPECT_EQ(game.clip("baby4").label(), "play_" + toy);
        std::multiset<std::string> leftOnTheChest = onTheChest;
        // Three of the six toys have a picture that toysOnTheChest looks for. After toy02 the
        // snowman must be gone while duck and wool remain; after toy01, toy03 or toy04 the set
        // must be unchanged. Erasing by name removes all copies, so no second drawing of the given
        // toy may linger.
        if (toy == "toy02") leftOnTheChest.erase("kitten_toys.snowman");
        if (toy == "toy05") leftOnTheChest.erase("pet.wool");
        if (toy == "toy06") leftOnTheChest.erase("kitten_toys.duck");
        EXPECT_EQ(toysOnTheChest(game), leftOnTheChest) << "the others stay on the chest";
        // The sound need not have started by the time the play label is set, so it is waited for.
        // Without this the later check that it has stopped could pass for a sound that never
        // played.
        child.waitUntil(sound, [&] { return game.isPlaying(sound); });
        // The wool alone has a further step for the child between the play and the laugh.
        if (toy == "toy05") stories::untangleTheKitten(child);
        child.awaitLabel("baby4", "laugh_toy");
        EXPECT_FALSE(game.isPlaying(sound));
        EXPECT_TRUE(game.isShown("toy3"));
        EXPECT_FALSE(game.tapPoint("toy3")) << "one toy is enough";

        // Carries on to the milk with each toy, to show that the choice of toy does not block the
        // rest of the stage.
        stories::calmKatyUntilMomOffersTheMilk(child);
        stories::serveMilkUntilTheIconComes(child);
        EXPECT_EQ(game.clip("baby4.baby.wumble").label(), "sadd");
    }
}

TEST(LivingRoomSteps, ThePanelClosedWithoutAChoiceOpensAgain) {
    // The third way picks toy03 and takes the choice back with the back key, which must leave the
    // chest as if nothing had been picked.
    const std::function<void(Driver&)> waysOut[] = {
        [](Driver& game) { game.tap("toyOption.toyOpt1.toyClose"); },
        [](Driver& game) { game.back(); },
        [](Driver& game) {
            game.tap("toyOption.toyOpt1.toy03");
            game.back();
        },
    };
    // One game serves all three ways, so each pass also starts from a panel that was reopened
    // after the previous way out.
    Driver game({.stage = 5});
    Player child(game);
    stories::playtimeUntilTheToyPanelIsOpen(child);
    for (const auto& close : waysOut) {
        EXPECT_EQ(game.status().screen, "toysPannel");
        close(game);
        child.wait(3);
        EXPECT_EQ(game.status().screen, "game");
        EXPECT_EQ(game.clip("toy3").label(), "normal");
        EXPECT_EQ(game.clip("hintH.hint.thing.toyHint").label(), "normal");
        // Leaves the panel open again, which the next pass expects at its start.
        child.tap("toy3");
        child.awaitLabel("toyOption", "toyStop2");
    }
}

TEST(LivingRoomSteps, APauseWhileThePanelClosesKeepsTheBackKeyRight) {
    Driver game({.stage = 5});
    Player child(game);
    stories::playtimeUntilTheToyPanelIsOpen(child);
    child.tap("toyOption.toyOpt1.toy02");
    child.tap("btnPause");
    // The toy panel finishes closing during this wait. The pause must still be the current screen
    // afterwards, so that the back key ends the pause and neither leaves the stage nor returns to
    // the panel.
    child.wait(10);
    EXPECT_EQ(game.status().screen, "pause");
    game.back();
    EXPECT_EQ(game.status().screen, "game");
    EXPECT_EQ(game.status().stage, 5);
    // The toy picked before the pause is still the chosen one.
    EXPECT_EQ(game.clip("toy3").label(), "toy02");
}

TEST(LivingRoomSteps, LooseThingsGoBackWhileTibbyOrMomIsNotThere) {
    for (const int stage : {3, 10}) {
        for (const char* thing : {"firstAid", "toy1", "book"}) {
            Driver game({.stage = stage});
            game.tap(thing);
            EXPECT_EQ(game.status().carrying, "dragObj");
            game.tap({470, 250});  // Mom's seat.
            // Six ticks are enough for a dropped thing to be back in its place.
            game.tick(6);
            EXPECT_EQ(game.status().carrying, "");
            EXPECT_TRUE(game.isShown(thing));
            // Dropping something where nobody sits has to be an ordinary miss, without the game
            // recording a fault.
            EXPECT_THAT(game.takeFaults(), IsEmpty());
        }
    }
}

TEST(LivingRoomSteps, MomReadsOrKnitsWithWhatIsMissingFromTheSofa) {
    std::set<std::string> pastimes;
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        Driver game({.stage = 3, .seed = seed});
        const std::string pastime = game.clip("mom1").label();
        // Mom holds one of the two things and the other lies on the sofa: while she knits the book
        // is shown and the wool is not, and while she reads it is the other way round.
        EXPECT_EQ(game.isShown("bookM"), pastime == "knitting");
        EXPECT_EQ(game.isShown("wool"), pastime == "reading_book");
        pastimes.insert(pastime);
    }
    // Both pastimes must turn up among the eight seeds, or one half of the checks above would
    // never have been put to the test. A third label would fail here too.
    EXPECT_EQ(pastimes.size(), 2);
}

TEST(LivingRoomSteps, AMissMakesMomTenseAndThePillowStaysOnTheFinger) {
    Driver game({.stage = 3});
    Player child(game);
    stories::homecomingUntilMomHasThePillow(child);
    child.pick("book");
    child.tap(bareWall);
    EXPECT_EQ(game.clip("mom2").label(), "tense_pillow");
    child.wait(6);

    child.pick("mom2.mom.pillow1");
    child.tap(bareWall);
    child.wait(6);
    // The book had the same six ticks to leave the finger after its miss; the pillow is still
    // carried after them.
    EXPECT_EQ(game.status().carrying, "dragObj");
    EXPECT_EQ(game.clip("mom2").label(), "normal");
}

TEST(LivingRoomSteps, ATakenBowlStaysOffTheTrayAndSeatedTibbyHasFourMoods) {
    Driver game({.stage = 5});
    Player child(game);
    stories::playtimeUntilTheToyPanelIsOpen(child);
    stories::giveToyToTibby(child, "toy02");
    stories::calmKatyUntilMomOffersTheMilk(child);
    child.pick("hitBowl");
    child.awaitLabel("mom2", "tense_milk");
    EXPECT_FALSE(game.isShown("mom2.mom.bowlF"));
    EXPECT_TRUE(game.isShown("mom2.mom.bowlK"));
    child.followHand();

    // Each row names a bubble, the code it must show and the thing to pick for it; the hand then
    // shows where that thing goes.
    for (const auto& [bubble, code, thing] :
         {std::array{"hintM", "m_DbowlK", "hitBowl"}, std::array{"hintM", "m_mom4", "mom2"}}) {
        child.awaitBubble(bubble, code);
        child.pick(thing);
        child.followHand();
    }
    child.awaitBubble("hintH", "h_Dwumble1");
    child.pick("hitWumble");
    child.wait(1);
    // The waits add up to 35, 70, 105, 140 and 175 when the labels are read, so each mood is
    // checked at the end of its 35 ticks. Five readings show four moods, because tense1_sit
    // returns after sob1_sit.
    for (const std::string mood : {"normal1_sit", "watch1_sit", "tense1_sit", "sob1_sit", "tense1_sit"}) {
        child.wait(34);
        EXPECT_EQ(game.clip("baby4").label(), mood);
        child.wait(1);
    }
}

TEST(LivingRoomSteps, KatyGoesForWhicheverBalloonTheKittenWasGiven) {
    for (const std::string goodie : {"normal", "goodie1", "goodie4"}) {
        Driver game({.stage = 10, .record = {{"wumbleGoodies", goodie}}});
        Player child(game);
        EXPECT_EQ(game.clip("balloon").label(), goodie);
        // The right label alone would not prove that the balloon has anything to draw.
        EXPECT_FALSE(game.clip("balloon").bounds().empty());
        stories::jealousyUntilKatyLeaps(child);
        // goodie1 has a pull of its own, while normal and goodie4 share pull_balloon2.
        child.awaitLabel("katy2", goodie == "goodie1" ? "pull_balloon" : "pull_balloon2");
        child.awaitBubble("hintH", "h_baby2");
    }
}

TEST(LivingRoomSteps, TheHandPointsIntoEachDropArea) {
    // The pairs are written out because the area does not always follow from the gesture:
    // drop_wumble and drop_pillow both end in hitPillow.
    const std::pair<const char*, const char*> gestures[] = {
        {"drop_baby2", "hitBaby2"},   {"drop_baby4", "hitBaby4"},   {"drop_baby4_sit", "hitBaby4_sit"},
        {"drop_mom1", "hitMom1"},     {"drop_mom2", "hitMom2"},     {"drop_mom3", "hitMom3"},
        {"drop_wumble", "hitPillow"}, {"drop_pillow", "hitPillow"}, {"drop_pillow2", "hitPillow2"},
        {"drop_bowlF", "hitBowlF"},   {"drop_bowlK", "hitBowlK"},   {"drop_bowlF1", "hitBowlF1"},
    };
    Driver game({.stage = 3});
    const Player child(game);
    for (const auto& [gesture, area] : gestures) {
        // Jumps straight to the gesture without playing the stage up to it, so one game can check
        // all of them.
        game.clip("hand").gotoAndStop(gesture);
        EXPECT_TRUE(game.clip(area).contains(child.fingertip())) << gesture;
    }
}

TEST(LivingRoomSteps, EachStageCanBePlayedByTheHandAndTheTwinkleAlone) {
    for (const int stage : {3, 5, 10}) {
        Driver game({.stage = stage});
        Player child(game);
        for (int taps = 0; game.status().stage == stage; ++taps) {
            // Stops a stage that no longer moves on from looping forever, and prints the step it
            // is stuck at.
            ASSERT_LT(taps, 40) << game.status().next;
            // The hand rests on frame 1 while it has nothing to show.
            const auto handPoints = [&] { return game.clip("hand").frame() != 1; };
            child.waitUntil("a hint", [&] { return handPoints() || game.isShown("twinkle"); });
            // On the toy panel the test makes the choice itself instead of following a hint.
            if (game.status().screen == "toysPannel") {
                child.tap("toyOption.toyOpt1.toy05");
            } else {
                // The hand goes before the twinkle when both are there. toView({}) turns the
                // twinkle's own origin into a point on the screen.
                child.tap(handPoints() ? child.fingertip() : game.clip("twinkle").toView({}));
            }
            child.wait(3);
        }
    }
}

TEST(LivingRoomSteps, CannotBeBroken) {
    for (const int stage : {3, 5, 10}) expectUnbreakable(stage);
}

}  // namespace
}  // namespace wumble
