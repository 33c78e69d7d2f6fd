// The shell by itself: with units that only tell what is asked of them, on devices of several kinds.

#include "shell/shell.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <stdexcept>

#include "platform/content/content.h"
#include "platform/display/stage.h"
#include "platform/sdl/folders.h"
#include "platform/services/analytics.h"
#include "platform/services/platform.h"
#include "platform/services/store.h"
#include "playtest/simulated_services.h"
#include "shell/settings.h"

namespace wumble {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

// Notes the calls it gets in a list that the shell holds. The list outlives the unit, so when one
// unit replaces another the calls to both stand in one sequence.
class TellingUnit : public Unit {
public:
    explicit TellingUnit(Bridge& shell) : Unit(shell.platform.stage), shell(shell) { tell("new"); }

    void setPortal(std::string_view code) override { tell(std::string(code)); }
    void Main() override {
        tell("Main " + shell.requiredScreen);
        // Thrown after the call is noted, so a test sees both that Main was reached and that it
        // failed.
        if (shell.requiredScreen == "broken") throw std::runtime_error("oops");
    }
    void clearGraphics() override { tell("clearGraphics"); }
    void resetAll() override { tell("resetAll"); }
    void onBackPressed_Game() override { tell("back"); }
    void createExitPopup() override { tell("exit"); }
    Status status() const override { return {}; }

private:
    void tell(std::string call) { shell.lasting<Calls>().push_back(std::move(call)); }

    Bridge& shell;
};

// Maps every screen name but two to one kind, whose unit is "selection". So "welcome", "broken"
// and "selection" share a file, and once it is read, a switch among them needs no more reading.
// "absent" names a file that cannot be read, and a null result stands for an unknown screen.
const UnitKind* findTellingUnit(std::string_view screen) {
    static constexpr UnitKind present{"selection", [](Scripts&) {},
                                      [](Bridge& shell) -> ActorPtr<Unit> { return makeActor<TellingUnit>(shell); }};
    static constexpr UnitKind absent{"absent", present.registerScripts, present.create};
    if (screen == "nowhere") return nullptr;
    return screen == "absent" ? &absent : &present;
}

// Keeps the orientation guard handed to it, so that a test can call it with turns of its own; the
// guard stays empty when none was set. Version and processor must be chosen before
// ShellRun::start(), where the shell is made.
struct Device : SimulatedApplication {
    void guardOrientation(OrientationGuard newGuard) override { guard = std::move(newGuard); }
    std::string version() const override { return versionNumber; }
    std::string processor() const override { return architecture; }

    std::string versionNumber = "1.0.5";
    std::string architecture = "x86";
    OrientationGuard guard;
};

struct TellingAnalytics : Analytics {
    bool isSupported() const override { return supported; }
    void createTracker(std::string_view id) override { calls.emplace_back(id); }
    void sendScreenView(std::string_view screen) override { calls.emplace_back(screen); }

    bool supported = true;
    Calls calls;
};

// One shell with simulated services around it. Construction and start() are apart so that a test
// can first change the device, the analytics or the content.
struct ShellRun {
    void start() {
        ASSERT_TRUE(SWCClass::loadShellUnit(content, stage.scripts));
        stage.handle([&] { shell = makeActor<SWCClass>(platform, findTellingUnit); });
    }

    void request(std::string_view screen) {
        stage.handle([&] { shell->loadRequiredGame(screen); });
    }
    void letFileBeRead() { stage.advanceOneTick(); }
    void back() { stage.notify(event::backKey); }
    // Leaves an empty list behind, so each check sees just what came since the one before.
    Calls takeCalls() { return std::exchange(shell->lasting<Calls>(), {}); }
    bool showsLoading() const {
        return std::ranges::count(shell->clip().children(), "LoadingScreen", &Clip::className);
    }

    void click(std::string_view name) {
        // The area spans viewRect, so the press at {1, 1} lands on it, and its name alone tells
        // the shell which button was meant.
        stage.handle([&] { shell->clip().addArea(viewRect).setName(name); });
        stage.pointerDown({1, 1});
        stage.pointerUp({1, 1});
    }

    Content content{unitsFolder()};
    Stage stage{content, 1};
    SimulatedAudio audio{stage, content};
    MemoryStore store;
    SimulatedDialogs dialogs{stage};
    SimulatedBrowser browser;
    TellingAnalytics analytics;
    Device device;
    SoleClaim claim;
    Platform platform{stage, content, audio, store, dialogs, browser, analytics, device, claim};
    // Declared last and so destroyed first, while the stage and the services it was made with
    // still exist.
    ActorPtr<SWCClass> shell;
};

TEST(Shell, SendsOneScreenViewWhereThereIsAnalytics) {
    ShellRun with;
    with.start();
    EXPECT_THAT(with.analytics.calls, ElementsAre(settings::trackingId, "KWWumbleCat"));

    ShellRun without;
    without.analytics.supported = false;
    without.start();
    EXPECT_THAT(without.analytics.calls, IsEmpty());
}

TEST(Shell, KeepsOnlyAnArmDeviceOnItsSide) {
    ShellRun desktop;
    desktop.start();
    EXPECT_FALSE(desktop.device.guard);

    ShellRun phone;
    phone.device.architecture = "ARM";
    phone.start();
    using enum Orientation;
    // In these five cases a turn is refused when the first value is true, the second is a side
    // position and the third is not. From side to side, or from upsideDown, it is allowed.
    EXPECT_FALSE(phone.device.guard({true, rotatedLeft, upright}));
    EXPECT_FALSE(phone.device.guard({true, rotatedRight, upsideDown}));
    EXPECT_TRUE(phone.device.guard({true, rotatedLeft, rotatedRight}));
    EXPECT_TRUE(phone.device.guard({false, rotatedLeft, upright}));
    EXPECT_TRUE(phone.device.guard({true, upsideDown, upright}));
}

TEST(Shell, NamesTheStoreAfterTheMajorVersion) {
    // The leading number is taken from the versions with three parts, whatever its length:
    // "12.3.4" gives 12, but "1.10" gives none. Exactly one record may exist after the start.
    for (const auto& [version, name] :
         {std::pair{"1.0.5", "WumbleCat1"}, {"12.3.4", "WumbleCat12"}, {"1.10", "WumbleCat"}, {"", "WumbleCat"}}) {
        ShellRun run;
        run.device.versionNumber = version;
        run.start();
        EXPECT_THAT(run.store.saved, ElementsAre(testing::Key(name)));
    }
}

TEST(Loader, ReadsAFileLaterButSwitchesToAKnownUnitAtOnce) {
    ShellRun run;
    run.start();
    run.request("welcome");
    // The back key has no effect while the file is unread: no unit exists yet and no dialog opens.
    run.back();
    EXPECT_TRUE(run.showsLoading());
    EXPECT_THAT(run.takeCalls(), IsEmpty());
    EXPECT_FALSE(run.dialogs.open);

    run.letFileBeRead();
    run.back();
    EXPECT_THAT(run.takeCalls(), ElementsAre("new", "GP", "Main welcome", "exit"));
    EXPECT_FALSE(run.showsLoading());
    EXPECT_FALSE(run.shell->isHome);

    run.request("selection");
    run.back();
    // No tick passes after this request, and the old unit is cleared and reset before the new one
    // is made. The back key goes with isHome: false brings the exit popup, true hands the key to
    // the unit.
    EXPECT_THAT(run.takeCalls(), ElementsAre("clearGraphics", "resetAll", "new", "GP", "Main selection", "back"));
    EXPECT_FALSE(run.showsLoading());
    EXPECT_TRUE(run.shell->isHome);
}

/// As in a page that reads the units while the game starts: the loading clip stays until the file has come.
TEST(Loader, ReadsAFileThatIsStillComingOnceItIsHere) {
    ShellRun run;
    bool coming = true;
    // The condition names "selection" though "welcome" is requested, as that unit's file serves
    // both. The flag is captured by reference, so clearing it below is enough.
    run.content.whileComing([&](std::string_view unit) { return coming && unit == "selection"; });
    run.start();
    run.request("welcome");
    for (int tick = 0; tick < 5; ++tick) run.letFileBeRead();
    EXPECT_TRUE(run.showsLoading());
    EXPECT_THAT(run.takeCalls(), IsEmpty());

    coming = false;
    run.letFileBeRead();
    EXPECT_THAT(run.takeCalls(), ElementsAre("new", "GP", "Main welcome"));
    EXPECT_FALSE(run.showsLoading());
}

TEST(Loader, AnUnknownScreenLeavesTheLoadingClipUntilTheNextRequest) {
    ShellRun run;
    run.start();
    run.shell->skipToScreen("welcome");
    run.takeCalls();
    run.request("nowhere");
    run.back();
    // The old unit is taken down although the new name is unknown, so the back key reaches no
    // unit.
    EXPECT_THAT(run.takeCalls(), ElementsAre("clearGraphics", "resetAll"));
    EXPECT_TRUE(run.showsLoading());
    run.request("welcome");
    EXPECT_FALSE(run.showsLoading());
}

TEST(Loader, AfterAnUnreadableFileNothingLoadsAnyMore) {
    ShellRun run;
    run.start();
    run.request("absent");
    testing::internal::CaptureStderr();
    run.letFileBeRead();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Cannot load the specified file."));
    // This screen has a readable file, yet the failure before it keeps it from loading.
    run.request("welcome");
    run.letFileBeRead();
    EXPECT_TRUE(run.showsLoading());
    EXPECT_THAT(run.takeCalls(), IsEmpty());
}

TEST(Loader, AUnitWhoseMainFailsStaysBehindTheLoadingClipAndHearsTheBackKey) {
    ShellRun run;
    run.start();
    run.request("broken");
    run.letFileBeRead();
    run.back();
    EXPECT_TRUE(run.showsLoading());
    // The key arrives as "back" and not as "exit", although Main never finished.
    EXPECT_THAT(run.takeCalls(), ElementsAre("new", "GP", "Main broken", "back"));
    EXPECT_THAT(run.stage.takeFaults(), ElementsAre(testing::HasSubstr("oops")));
}

TEST(Shell, AnswersBackAndExitButtonsByItsState) {
    struct Case {
        const char* screen;
        const char* button;
        bool asks;
        bool unloads;
    };
    for (const Case& test : {Case{"welcome", "btn_back", true, false}, Case{"selection", "btn_back", false, true},
                             Case{"selection", "btn_exit", true, false}, Case{"welcome", "other", false, false}}) {
        SCOPED_TRACE(std::string(test.screen) + " " + test.button);
        ShellRun run;
        run.start();
        run.shell->skipToScreen(test.screen);
        run.click(test.button);
        // TellingUnit only notes createExitPopup(), so an open dialog does not come from the unit.
        EXPECT_EQ(run.dialogs.open.has_value(), test.asks);
        EXPECT_EQ(run.showsLoading(), test.unloads);
    }
}

}  // namespace
}  // namespace wumble
