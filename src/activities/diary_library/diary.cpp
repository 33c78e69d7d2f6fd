/*
 * Leads the player through the diary by one hint at a time, in a short opening version and a
 * longer scrapbook version chosen by the current level. nextAction names the awaited tap, and
 * onTap() checks it, starts the book or pencil animation and names the next one. Frames of those
 * animations then start the wait countdown, which starts hintDelay, which calls actHint() to show
 * the hand and arm the target. A new step that never reaches one of these countdowns would leave
 * the player without a hint.
 */
#include "activities/diary_library/diary.h"

#include "game/activity/cues.h"

namespace wumble {
namespace {

constexpr SoundKey soundKeys[] = {plays("pageFlip", SOUND_PAGE_FLIP), plays("pencilWrite", SOUND_PENCIL_WRITE)};

constexpr int scrapbookStage = 14;
constexpr int stickerPhotoSpread = 3;
constexpr int scrapbookTurns = 4;
constexpr int hintTicks = 5;

}  // namespace

Step1_WumbleCat::Step1_WumbleCat(Stage& stage, GameGlobals& game)
    : Activity(stage, game, {.scene = "Step1_WumbleCat", .firstActionDelay = 6, .soundKeys = soundKeys}),
      isScrapbook(game.currentLevel == scrapbookStage) {
    if (isScrapbook) openAtThePhoto();
}

void Step1_WumbleCat::registerClips(Scripts& clips) {
    using Diary = Step1_WumbleCat;

    // The book: it opens (2-13), is written in (13), turns a page (15-23) and closes (24-36).
    clips["MC_BOOK_224"]
        .at(5, [](Diary&, const Clip& book) { book["turnPage.pencil"].hide(); })
        .at(13,
            [](Diary& story, const Clip& book) {
                book["turnPage.pencil"].show();
                story.wait.start();
            })
        .at(14,
            [](Diary& story) {
                // Frame 14 is reached once the pencil clip has finished and set the book playing
                // again, so input is released here and the hint for the page turn is scheduled.
                story.busy = false;
                story.wait.start();
            })
        .at(15,
            [](Diary& story, const Clip& book) {
                if (story.isScrapbook) book.stop();
                story.setPages123();
            })
        .at(20, cue::call(&Diary::setPage4))
        .at(23, cue::call(&Diary::checkPages))
        .at(36, [](Diary& story) { story.wait.start(); });

    // Writing clips run on their own timeline, so the scratching sound has to be cut at the frames
    // where the pencil leaves the paper.
    const auto liftPencil = [](Diary& story) { story.stopSound(SOUND_PENCIL_WRITE); };
    // The pencil writes the first page.
    clips["writting_232"].at({130, 148}, liftPencil).at(148, [](Diary& story) { story.diary.play(); });
    // The pencil writes the scrapbook's last lines.
    clips["writting1_242"].at({75, 79}, liftPencil).at(79, [](Diary& story) { story.diary.gotoAndPlay("goingClose"); });
}

void Step1_WumbleCat::openAtThePhoto() {
    // Set before the first turn so that the pages are numbered from here: that turn shows photo3
    // on page1 and page2, and photo4 on page3 and page4.
    currPage = stickerPhotoSpread;
    diary.gotoAndStop("diaryStop3");
    // The photo is glued across the spine, so each page holds half of it.
    for (const Clip& photo : {diary["page1.pic3"], diary["page2.pic3"]}) {
        photo["allSticker1"].gotoAndStop(game.corner1Stckr);
        photo["allSticker2"].gotoAndStop(game.corner2Stckr);
        photo["allSticker3"].gotoAndStop(game.corner3Stckr);
        photo["allSticker4"].gotoAndStop(game.corner4Stckr);
    }
}

void Step1_WumbleCat::decideFirstAction() {
    if (!isScrapbook) disarm("diary.pageHit");
    nextAction = isScrapbook ? "page_click_5" : "page_click_1";
    hintDelay.start();
}

void Step1_WumbleCat::onTick() {
    if (hintDelay.elapsed(hintTicks)) actHint();
    // The pause depends on what comes next: 2 ticks before the first pencil hint, 3 before other
    // hints, and 6 when no action is left. Another 5 ticks of hintDelay follow before a hint
    // shows, so a page turn is followed by about 8 ticks of rest.
    const int waitTicks = nextAction.empty() ? 6 : nextAction == "pencil_click" ? 2 : 3;
    if (wait.elapsed(waitTicks)) endWait();
}

void Step1_WumbleCat::endWait() {
    // An empty nextAction means the story is over. The opening version has already called
    // gameOver() by then, so the scrapbook alone has something left to do.
    if (!nextAction.empty()) {
        hintDelay.start();
    } else if (isScrapbook) {
        showLevelUp();
    }
}

void Step1_WumbleCat::actHint() {
    busy = false;
    if (nextAction.starts_with("pencil_click")) {
        showHint("pencil_click");
    } else if (nextAction == "page_click_3") {
        showHint("page_click1");
        arm("diary.pageHit1");
    } else {
        showHint(nextAction == "page_click_1" ? "cover_click" : "page_click");
        arm("diary.pageHit");
    }
}

// The hand must be showing the matching gesture as well, so a tap made before the hint has come up
// is ignored even if it hits the right target.
bool Step1_WumbleCat::asks(std::string_view code, std::string_view gesture, std::string_view target) const {
    return nextAction == code && hand.isAt(gesture) && str == target;
}

void Step1_WumbleCat::onTap() {
    if (asks("page_click_1", "cover_click", "pageHit") && diary.isAt("diaryStop1")) {
        turnPage("diaryPlay1");
        nextAction = "pencil_click";
    } else if (asks("pencil_click", "pencil_click", "pencil") && diary.isAt("startWrite")) {
        write("turnPage.pencil");
        nextAction = "page_click_2";
    } else if (asks("page_click_2", "page_click", "pageHit")) {
        turnPage(diary.frame() + 1);
        // page2 has a pencil clip of its own that write() did not play, so it is moved to its end
        // to match the writing just done on turnPage.pencil.
        diary["page2.pencil"].gotoAndStop("lastFrame");
        nextAction = "page_click_3";
    } else if (asks("page_click_3", "page_click1", "pageHit1")) {
        startStep();
        nextAction.clear();
        gameOver();
    } else if (asks("page_click_5", "page_click", "pageHit")) {
        // nextAction stays "page_click_5", so the same tap serves for every scrapbook turn until
        // checkPages() changes it.
        turnPage(diary.frame() + 1);
    } else if (asks("pencil_click1", "pencil_click", "pencil") && diary.isAt("diaryStop4")) {
        write("pencil");
        nextAction.clear();
    }
}

void Step1_WumbleCat::startStep() {
    busy = true;
    hideHint();
}

void Step1_WumbleCat::turnPage(Frame from) {
    startStep();
    ++pageCnt;
    disarm("diary.pageHit");
    diary.gotoAndPlay(from);
    playEffects("pageFlip");
}

void Step1_WumbleCat::write(std::string_view pencil) {
    startStep();
    diary[pencil].gotoAndPlay(2);
    playEffects("pencilWrite");
}

void Step1_WumbleCat::setPages123() {
    showSpread("page1", currPage);
    showSpread("page2", currPage);
    showSpread("page3", currPage + 1);
}

// Runs at frame 20, after setPages123() at 15 and before checkPages() raises currPage at 23, so
// page4 gets the same number as page3.
void Step1_WumbleCat::setPage4() {
    showSpread("page4", currPage + 1);
}

void Step1_WumbleCat::showSpread(std::string_view page, int number) const {
    diary[page].gotoAndStop("photo" + std::to_string(number));
}

void Step1_WumbleCat::checkPages() {
    // The scrapbook opens at spread 3, and three turns raise currPage to 6. The fourth returns
    // early, so the book is not sent back to "diaryStop3" and plays on to where the last lines are
    // written.
    if (isScrapbook && pageCnt == scrapbookTurns) {
        nextAction = "pencil_click1";
        hintDelay.start();
        return;
    }
    ++currPage;
    wait.start();
    diary.gotoAndStop("diaryStop3");
}

}  // namespace wumble
