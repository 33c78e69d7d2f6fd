/*
 * Brings the game unit up from what the shell hands over, and carries progress and sound settings
 * between the two. `Main` builds the sound controller and the pause screen, hooks the stage-wide
 * events, copies the saved progress into the shared globals and then opens the screen the shell
 * asked for. From then on the activities' events lead back here to save, and activation events
 * adjust the volumes.
 */
#include "game/frame/wumble_cat.h"

#include "game/clips/shared_clips.h"
#include "platform/display/stage.h"
#include "platform/services/application.h"
#include "platform/services/platform.h"
#include "shell/url_handler.h"

namespace wumble {
namespace {

constexpr Volumes afterComingBack{70, 100};

// The position ties each mark to `isLevelDone[i]` in the saved progress, so a changed order would
// load and save marks under the wrong level.
constexpr std::array levelMarks{&GameGlobals::isLevel1Done, &GameGlobals::isLevel2Done, &GameGlobals::isLevel3Done,
                                &GameGlobals::isLevel4Done, &GameGlobals::isLevel5Done};

}  // namespace

// In the initialiser list `shell` means the parameter, so `game` can use it although the member
// `shell` is set after it. Both `lasting` objects are held by reference and not owned.
WumbleCat::WumbleCat(Bridge& shell, ActivityFactory standIn)
    : Unit(shell.platform.stage),
      game(shell.lasting<GameGlobals>()),
      shell(shell),
      links(shell.lasting<URLHandler>(shell.webGate)),
      standIn(standIn) {
    links.setPortal("GP");
}

void WumbleCat::registerScripts(Scripts& scripts) {
    registerScreenClips(scripts);
    registerSharedClips(scripts);
    registerActivityClips(scripts);
}

void WumbleCat::setPortal(std::string_view pType) {
    links.setPortal(pType);
}

void WumbleCat::Main() {
    // `sound()` dereferences this controller, and `onActivate` the pause screen, so both exist
    // before any listener is added. The saved values are read before `initialise`, which needs the
    // sound switches.
    game.soundController = std::make_unique<SoundController_WumbleCat>(shell.platform.audio);
    pauseScreen = makeActor<PauseScreen_WumbleCat>(stage, game);
    answer(*pauseScreen, PauseScreen_WumbleCat::GAME_UNPAUSE, &WumbleCat::unpauseGame);
    listen(stage.root(), event::activate, [this](const Event&) { onActivate(); });
    listen(stage.root(), event::deactivate, [this](const Event&) { pauseGame(); });
    listen(stage.root(), event::click, [this](const Event& event) { onAnyClick(event); });
    initSharedObject();
    initialise();
}

void WumbleCat::initSharedObject() {
    const Progress& saved = shell.gameData;
    // Both totals restart from the saved one, so coins collected in a level that was left
    // unfinished are dropped at the next load.
    game.totalScore = game.TotalPaws = saved.TotalPaws;
    game.getOneTimeBonus = saved.getOneTimeBonus;
    game.currentGoodies = saved.currentGoodies;
    for (std::size_t i = 0; i < levelMarks.size(); ++i) game.*levelMarks[i] = saved.isLevelDone[i];
    game.soundOff = shell.soundOffMain;
    game.musicOff = shell.musicOffMain;
}

void WumbleCat::initialise() {
    // `raiseVolumes` skips a channel that is switched off, so everything is set to 0 first. With
    // `musicOff` the music stays at 0 and only the effects come up.
    silence();
    raiseVolumes(usualVolumes);
    if (shell.requiredScreen == "welcome") {
        createWelcome();
    } else if (shell.requiredScreen == "tutorial") {
        game.currentLevel = shell.selectedLevel;
        createTutorial();
    } else if (shell.requiredScreen == "youWin") {
        createYouWin();
    }
}

void WumbleCat::updateSharedObject() {
    shell.recentlyPlayedLevel = game.recentlyPlayedLevel;
    Progress& saved = shell.gameData;
    // The working `totalScore` is not saved, only the total reached at the end of a level.
    saved.TotalPaws = game.TotalPaws;
    saved.getOneTimeBonus = game.getOneTimeBonus;
    for (std::size_t i = 0; i < levelMarks.size(); ++i) saved.isLevelDone[i] = game.*levelMarks[i];
    shell.updateSharedObject();
}

void WumbleCat::updateData() {
    shell.gameData.currentGoodies = game.currentGoodies;
    shell.gameData.updateSharedObject();
}

void WumbleCat::resetAll() {
    game.currentLevel = 1;
    game.Paused = game.musicOff = game.soundOff = false;
    sound().stopMusic();
    stopHearingActivation();
}

void WumbleCat::closeGame() {
    shell.platform.application.exit();
}

void WumbleCat::onActivate() {
    shell.platform.application.keepAwake();
    // While the pause screen is up the sound stays off after the app comes back; `unpauseGame`
    // raises it.
    if (pauseScreen->clip().isOnStage()) {
        silence();
    } else {
        raiseVolumes(afterComingBack);
    }
}

// The round logo stands on cards, on the pause screen and in every activity, none of which knows about it.
void WumbleCat::onAnyClick(const Event& event) {
    if (event.target.name() == "btnLogo") links.openMainSiteURL();
}

void WumbleCat::stopHearingActivation() {
    unlisten(stage.root(), event::activate);
    unlisten(stage.root(), event::deactivate);
}

void WumbleCat::raiseVolumes(Volumes volumes) const {
    if (!game.musicOff) sound().setMusicVolume(volumes.music);
    if (!game.soundOff) sound().setSoundVolume(volumes.effects);
}

void WumbleCat::silence() const {
    sound().setMusicVolume(0);
    sound().setSoundVolume(0);
}

Status WumbleCat::status() const {
    Status now{.screen = game.GameState, .coins = game.totalScore};
    // Without an activity the stage, the next action and the carried item keep their defaults.
    if (step) {
        now.stage = game.currentLevel;
        now.next = step->nextAction;
        now.carrying = step->carriedItem().name();
    }
    return now;
}

void WumbleCat::skipTutorial() {
    // Does what the card's own NEXT_STEP does; `startLevel` then drops the card. Without a card
    // nothing happens.
    if (tutorial) startLevel();
}

}  // namespace wumble
