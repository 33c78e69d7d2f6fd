#pragma once

#include "game/activity/activity.h"

namespace wumble {

/// Tibby's diary. It opens the story (stage 1), and as a scrapbook it closes it (stage 14).
/// Nothing is carried and nobody waits: the hint hand alone leads from tap to tap.
class Step1_WumbleCat : public Activity {
public:
    Step1_WumbleCat(Stage& stage, GameGlobals& game);

    static void registerClips(Scripts& clips);

private:
    void decideFirstAction() override;
    void onTick() override;
    void onTap() override;

    void openAtThePhoto();
    void actHint();
    void endWait();
    bool asks(std::string_view code, std::string_view gesture, std::string_view target) const;
    void startStep();
    void turnPage(Frame from);
    void write(std::string_view pencil);

    // Called by the diary's frames.
    void setPages123();
    void setPage4();
    void checkPages();
    void showSpread(std::string_view page, int number) const;

    const bool isScrapbook;
    const Clip diary = child("diary");
    int pageCnt = 0;
    /// The number of the spread that lies open.
    int currPage = 1;
    Countdown hintDelay;
    Countdown wait;
};

}  // namespace wumble
