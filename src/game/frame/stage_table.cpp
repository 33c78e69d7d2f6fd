// The one place where the frame meets the concrete activities.

#include "game/frame/stage_table.h"

#include <array>

#include "activities/bathroom_dressup/bath.h"
#include "activities/bathroom_dressup/dress_up.h"
#include "activities/diary_library/diary.h"
#include "activities/diary_library/street.h"
#include "activities/home_treatment/car_ride.h"
#include "activities/home_treatment/first_aid.h"
#include "activities/kitchen_dining/dining.h"
#include "activities/kitchen_dining/kitchen.h"
#include "activities/living_room/living_room.h"
#include "activities/pet_hospital/examination.h"
#include "activities/pet_hospital/treatment.h"
#include "activities/visit/visit.h"

namespace wumble {
namespace {

using Step = Step_WumbleCat;

// These lists name the events the frame answers for an activity; others get no listener from it.
// They have static storage because `ActivityClass` keeps only a span of them. With this shortest
// list an activity can pause or start a stage, but not have progress saved.
constexpr std::array onlyGoesOn{Step::GAME_PAUSE, Step::START_LEVEL};
constexpr std::array midLevel{Step::GAME_PAUSE, Step::START_LEVEL, Step::UPDATE_DATA, Step::PLAY_SELECTION};
// Adds the way to the welcome screen to what `midLevel` allows.
constexpr std::array endsLevel{Step::GAME_PAUSE, Step::START_LEVEL, Step::UPDATE_DATA, Step::PLAY_SELECTION,
                               Step::GO_WELCOME};
// UPDATE_DATA1 is what stores the present from the hospital, since UPDATE_DATA leaves
// `currentGoodies` out of the saved progress.
constexpr std::array givesGoodie{Step::GAME_PAUSE,     Step::START_LEVEL, Step::UPDATE_DATA,
                                 Step::PLAY_SELECTION, Step::GO_WELCOME,  Step::UPDATE_DATA1};

// Turns a class into a constant record of plain function pointers. The lambda captures nothing, so
// it converts to an `ActivityFactory`, and no activity object exists until a stage calls it.
// `Class` must offer a static `registerClips` and a constructor that takes the stage and the
// globals.
template <class Class>
constexpr ActivityClass activity(std::span<const std::string_view> eventsHeard) {
    return {eventsHeard,
            [](Stage& stage, GameGlobals& game) -> ActorPtr<Step> { return makeActor<Class>(stage, game); },
            &Class::registerClips};
}

constexpr ActivityClass diary = activity<Step1_WumbleCat>(endsLevel);
constexpr ActivityClass street = activity<Step2_WumbleCat>(endsLevel);
constexpr ActivityClass livingRoom = activity<Step3_WumbleCat>(midLevel);
constexpr ActivityClass homeTreatment = activity<Step4_WumbleCat>(midLevel);
constexpr ActivityClass carRide = activity<Step5_WumbleCat>(endsLevel);
constexpr ActivityClass examination = activity<Step6_WumbleCat>(givesGoodie);
constexpr ActivityClass treatmentRoom = activity<Step7_WumbleCat>(midLevel);
constexpr ActivityClass bath = activity<Step8_WumbleCat>(midLevel);
constexpr ActivityClass dressUp = activity<Step9_WumbleCat>(endsLevel);
constexpr ActivityClass visit = activity<Step10_WumbleCat>(midLevel);
constexpr ActivityClass kitchen = activity<Step11_WumbleCat>(onlyGoesOn);
constexpr ActivityClass dining = activity<Step12_WumbleCat>(onlyGoesOn);

// Holds each class once, although stages share them: the living room serves 3, 5 and 10.
// Registration walks this list and not the stages, so scripts are not registered twice, and a new
// activity has to be entered here as well as in the table.
constexpr std::array activities{&diary,         &street, &livingRoom, &homeTreatment, &carRide, &examination,
                                &treatmentRoom, &bath,   &dressUp,    &visit,         &kitchen, &dining};

// Marks a value that the stage leaves alone. Stage 8 writes only the dress, so the legs and the
// goodie stay as stage 9's predecessor finds them, while stage 14 writes nothing at all.
constexpr auto kept = std::nullopt;
using enum MusicStart;

// clang-format off
constexpr StageEntry stages[] = {
    //                        second dress, left leg, right leg, goodie
    /*  1 */ {diary,         {false, "normal",  "normal",        kept},     MUSIC_LIBRARY,    byCard},
    /*  2 */ {street,        {false, "normal",  "normal",        kept},     MUSIC_LIBRARY,    runsOn},
    /*  3 */ {livingRoom,    {false, "normal",  "normal",        kept},     MUSIC_LIVING1,    byCard},
    /*  4 */ {homeTreatment, {false, "normal",  "normal",        kept},     MUSIC_TREATMENT1, afresh},
    /*  5 */ {livingRoom,    {false, "normal",  "bandage",       kept},     MUSIC_LIVING1,    afresh},
    /*  6 */ {carRide,       {false, "bandage", "normal",        kept},     MUSIC_LIVING1,    runsOn},
    /*  7 */ {examination,   {false, "normal",  "bandage_blood", "normal"}, MUSIC_HOSPITAL,   byCard},
    /*  8 */ {treatmentRoom, {false, kept,      kept,            kept},     MUSIC_TREATMENT2, afresh},
    /*  9 */ {examination,   {false, "normal",  "blood",         "normal"}, MUSIC_HOSPITAL,   afresh},
    /* 10 */ {livingRoom,    {true,  "normal",  "bandage",       kept},     MUSIC_BATHROOM,   byCard},
    /* 11 */ {bath,          {true,  "normal",  "bandage",       kept},     MUSIC_BATHROOM,   runsOn},
    /* 12 */ {dressUp,       {true,  kept,      kept,            kept},     MUSIC_BATHROOM,   runsOn},
    /* 13 */ {visit,         {true,  "normal",  "normal",        kept},     MUSIC_LIVING3,    byCard},
    /* 14 */ {diary,         {kept,  kept,      kept,            kept},     MUSIC_DIARY,      afresh},
    /* 15 */ {kitchen,       {true,  "normal",  "normal",        kept},     MUSIC_COOKING,    afresh},
    /* 16 */ {dining,        {true,  "normal",  "normal",        kept},     MUSIC_DINNING,    afresh},
    /* 17 */ {visit,         {true,  "normal",  "normal",        kept},     MUSIC_LIVING3,    afresh},
    /* 18 */ {visit,         {true,  "normal",  "normal",        kept},     MUSIC_LIVING3,    afresh},
};
// clang-format on

}  // namespace

void Appearance::applyTo(GameGlobals& game) const {
    // The tests ask whether a value is given, not whether it is true. Stage 1 gives `false`, so it
    // does take the second dress off again when it is started after stage 10; stage 14 gives
    // nothing and the dress stays as it was.
    if (dressChanged) game.DRESS_CHANGED = *dressChanged;
    if (leftLeg) game.leftLeg = *leftLeg;
    if (rightLeg) game.rightLeg = *rightLeg;
    if (goodies) game.currentGoodies = *goodies;
}

// Stage numbers start at 1 and the table at 0, so 18 reads entry 17, while 0 and 19 give null.
// `std::ssize` is signed, which keeps the comparison with `int` free of unsigned conversion. The
// result points into the constant table: it stays valid for the whole run and is not the caller's
// to free.
const StageEntry* findStage(int number) {
    return number >= 1 && number <= std::ssize(stages) ? &stages[number - 1] : nullptr;
}

void registerActivityClips(Scripts& scripts) {
    for (const ActivityClass* each : activities) each->registerClips(scripts);
}

}  // namespace wumble
