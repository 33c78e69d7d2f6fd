/*
 * Stands in for sound, dialogs, browser and application by keeping records that a test can read. A
 * sound is a Voice with an end on the stage's clock, so it falls silent as the stage's time
 * passes, without a timer. Dialogs wait until choose answers them, and mistakes are recorded as
 * faults of the stage.
 */
#include "playtest/simulated_services.h"

#include <algorithm>
#include <utility>

#include "platform/content/content.h"
#include "platform/display/stage.h"
#include "shell/settings.h"

namespace wumble {

Audio::Channel SimulatedAudio::play(std::string_view asset, int times, float volume) {
    const std::optional<double> seconds = content.soundSeconds(asset);
    if (!seconds) {
        stage.recordFault("missing sound \"" + std::string(asset) + '"');
        // Belongs to no voice, since lastChannel is raised before its first use.
        return 0;
    }
    // Ended voices are dropped only here, so the queries must ask sounds as well.
    std::erase_if(voices, [this](const Voice& voice) { return !sounds(voice); });
    const auto length = std::chrono::duration_cast<Duration>(std::chrono::duration<double>(*seconds));
    // Fewer than one time counts as once. A sound of 2 seconds played 3 times ends 6 seconds from
    // now.
    const Duration end = times == forever ? Duration::max() : stage.now() + length * std::max(times, 1);
    voices.push_back({++lastChannel, std::string(asset), volume, end});
    started.emplace_back(asset);
    return lastChannel;
}

void SimulatedAudio::stop(Channel channel) {
    std::erase_if(voices, [&](const Voice& voice) { return voice.channel == channel; });
}

void SimulatedAudio::setVolume(Channel channel, float volume) {
    const auto voice = std::ranges::find(voices, channel, &Voice::channel);
    if (voice != voices.end()) voice->volume = volume;
}

bool SimulatedAudio::isPlaying(Channel channel) const {
    const auto voice = std::ranges::find(voices, channel, &Voice::channel);
    return voice != voices.end() && sounds(*voice);
}

std::vector<std::string> SimulatedAudio::playing() const {
    std::vector<std::string> assets;
    for (const Voice& voice : voices) {
        if (sounds(voice)) assets.push_back(voice.asset);
    }
    return assets;
}

std::optional<float> SimulatedAudio::volumeOf(std::string_view asset) const {
    const auto voice = std::ranges::find_if(voices, [&](const Voice& it) { return it.asset == asset && sounds(it); });
    return voice == voices.end() ? std::nullopt : std::optional(voice->volume);
}

bool SimulatedAudio::sounds(const Voice& voice) const {
    return stage.now() < voice.end;
}

void SimulatedDialogs::ask(Question question, Answer answer) {
    open = std::move(question);
    pendingAnswer = std::move(answer);
}

void SimulatedDialogs::choose(const std::string& label) {
    // Closes the dialog before the answer runs, so that the answer may ask a new question without
    // losing it.
    if (!std::exchange(open, std::nullopt)) {
        stage.recordFault("no dialog is open");
        return;
    }
    stage.handle([&] { std::exchange(pendingAnswer, {})(label); });
}

bool SimulatedBrowser::launch(const std::string& address) {
    // An address that was refused leaves no trace in opened.
    if (!refuses) opened.push_back(address);
    return !refuses;
}

std::string SimulatedApplication::version() const {
    return std::string(settings::version);
}

}  // namespace wumble
