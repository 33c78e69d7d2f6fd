// From the logo through the preloader to its start button. The chain is timed by its frames and waits for no load.

#include "platform/display/stage.h"
#include "shell/settings.h"
#include "shell/shell.h"

namespace wumble {

void SWCClass::startIntro() {
    clip().addNew("PreloaderScenery").setName("mc2");
    clip().addNew("PVR_Panvora_preloader_animationpre_74").setName("bar");
    clip().addNew("Mc_Logo_Intro_Animation_87").setName("orbexIntro");
}

void SWCClass::registerIntroScripts(Scripts& clips) {
    clips["Mc_Logo_Intro_Animation_87"].at(131, [](SWCClass& shell) { shell.removeIntroOrbex(); });

    // The preloader has come in: its bar begins to fill, and the start button to get ready.
    clips["PVR_Panvora_preloader_animationpre_74"].at(12, [](const Clip& preloader) {
        preloader["bar1"].play();
        preloader["bar"].play();
    });
    clips["Plimo_preloader_BarDisplay_sg_gfxprecopy_77"].at(50, [](SWCClass& shell, const Clip& self) {
        const Clip button = self["start2"];
        shell.listen(button, event::click, [&shell, button](const Event&) { shell.playGame(button); });
    });
    clips["buttonspre_84"].at(1, [](const Clip& button) { button.setButtonMode(true); });

    // The full bar drops a coin, which sparkles.
    clips["PreloaderProgress"].at(38, [](const Clip& progress) { progress["coin"].play(); });
    clips["coindrop_62"].at(2, [](const Clip& coin) { coin.parent().find("coinAdd3").gotoAndPlay(2); });

    // The family's badge and its name both lead to its site.
    for (const char* logo : {"Symbol105_73", "babytibbytext_pr_70"}) {
        clips[logo].at(1, [](SWCClass& shell, const Clip& self) {
            self.setButtonMode(true);
            shell.listen(self, event::click,
                         [&shell](const Event&) { shell.webGate.open(std::string(settings::KWGLogo)); });
        });
    }
}

void SWCClass::removeIntroOrbex() {
    soundController.stopSound(shell_sound::SOUND_ORBEX);
    child("orbexIntro").remove();
    child("mc2").gotoAndPlay(2);
    child("bar").gotoAndPlay(2);
}

void SWCClass::playGame(const Clip& startButton) {
    removePreloaderCompletly();
    unlisten(startButton, event::click);
}

void SWCClass::removePreloaderCompletly() {
    loadRequiredGame("welcome");
    child("mc2").remove();
    child("bar").remove();
}

}  // namespace wumble
