#pragma once

// Services that touch nothing outside the program, and remember what was asked of them.

#include <optional>
#include <string>
#include <vector>

#include "platform/display/timing.h"
#include "platform/services/application.h"
#include "platform/services/audio.h"
#include "platform/services/browser.h"
#include "platform/services/claim.h"
#include "platform/services/dialogs.h"

namespace wumble {

class Content;

/// Plays each sound, unheard, for its real length on the stage's clock. An unknown asset is a fault.
class SimulatedAudio : public Audio {
public:
    SimulatedAudio(Stage& stage, const Content& content) : stage(stage), content(content) {}

    Channel play(std::string_view asset, int times, float volume) override;
    void stop(Channel channel) override;
    void setVolume(Channel channel, float volume) override;
    bool isPlaying(Channel channel) const override;
    void stopAll() override { voices.clear(); }

    /// In the order in which they began.
    std::vector<std::string> playing() const;
    /// Nothing when the asset is not playing.
    std::optional<float> volumeOf(std::string_view asset) const;

    /// Every asset that has been started, in order.
    std::vector<std::string> started;

private:
    struct Voice {
        Channel channel;
        std::string asset;
        float volume;
        Duration end;
    };
    bool sounds(const Voice& voice) const;

    Stage& stage;
    const Content& content;
    std::vector<Voice> voices;
    Channel lastChannel = 0;
};

class SimulatedDialogs : public Dialogs {
public:
    explicit SimulatedDialogs(Stage& stage) : stage(stage) {}

    bool isSupported() const override { return true; }
    void ask(Question question, Answer answer) override;
    /// Closes the open dialog by the button with this label.
    void choose(const std::string& label);

    std::optional<Question> open;

private:
    Stage& stage;
    Answer pendingAnswer;
};

/// Held unless the run says otherwise; the driver hands it over as a host would.
class SimulatedClaim : public Claim {
public:
    bool isHeld() const override { return held; }
    void askForIt() override { ++asked; }

    bool held = true;
    int asked = 0;
};

class SimulatedBrowser : public Browser {
public:
    std::vector<std::string> opened;
    bool refuses = false;

private:
    bool launch(const std::string& address) override;
};

class SimulatedApplication : public Application {
public:
    void exit() override { exited = true; }
    void keepAwake() override { keptAwake = true; }
    void showPointer() override {}
    void guardOrientation(OrientationGuard /*guard*/) override {}
    std::string version() const override;
    std::string processor() const override { return "x86"; }

    bool exited = false;
    bool keptAwake = false;
};

}  // namespace wumble
