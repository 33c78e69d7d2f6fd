/*
 * Plays sounds through SDL_mixer, either as the single music stream or as decoded effects on the
 * device's voices. An effect not yet decoded is queued, and its request waits under a channel
 * number given out at once; `startDecoded` later collects the result, plays the requests and
 * begins the next decoding. Channel numbers count up and are apart from voice numbers, with
 * `voices` linking the two. Channel 0 means that nothing plays.
 */
#include "platform/sdl/mixer.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "platform/display/ranges.h"
namespace wumble::sdl {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferFrames = 1024;
/// Longer than any effect that loops, shorter than any music.
constexpr double shortestStreamSeconds = 25;
/// About what one stage plays; all effects together would take ten times as much.
constexpr std::size_t mostDecodedBytes = std::size_t{5} << 20;

int deviceVolume(float volume) {
    // Half volume gives 64, as the library's full volume is 128.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME));
}

void reportUnplayable(std::string_view asset) {
    std::cerr << "Cannot play the sound " << asset << ": " << SDL_GetError() << '\n';
}

}  // namespace

Mixer::Mixer(const Content& content) : content(content) {
    isOpen = Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, bufferFrames, nullptr, 0) == 0;
    if (isOpen) {
        // Loaded here, the decoder is not loaded by two threads at once later.
        Mix_Init(MIX_INIT_OGG);
        // As many voices as `voices` has entries, so that a voice's number is also its index
        // there.
        Mix_AllocateChannels(static_cast<int>(voices.size()));
    } else {
        std::cerr << "No sound device: the game is silent.\n";
    }
}

// The stream and the effects are freed before the device is closed.
Mixer::~Mixer() {
    stopAll();
    decoding.reset();  // Waits for it.
    effects.clear();
    if (isOpen) Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Audio::Channel Mixer::play(std::string_view asset, int times, float volume) {
    const std::optional<double> seconds = content.soundSeconds(asset);
    if (!isOpen || !seconds) return 0;
    // The device streams one sound at a time.
    if (times == forever && *seconds >= shortestStreamSeconds && !stream) return playStreamed(asset, volume);
    if (const auto effect = effects.find(asset); effect != effects.end()) {
        // An empty entry marks an effect that could not be decoded; it is not tried again while
        // the entry lasts.
        return effect->second ? playDecoded(*effect->second, ++lastChannel, times, volume) : 0;
    }
    decode(asset);
    waiting.push_back({++lastChannel, std::string(asset), times, volume});
    return lastChannel;
}

Audio::Channel Mixer::playStreamed(std::string_view asset, float volume) {
    // The file's bytes are kept beside the music, which is read while it plays. `music` is
    // declared after `file` and so is destroyed before it.
    stream = Stream{++lastChannel, content.readSound(asset)};
    stream->music.reset(Mix_LoadMUS_RW(readerOf(stream->file), SDL_TRUE));
    Mix_VolumeMusic(deviceVolume(volume));
    if (stream->music && Mix_PlayMusic(stream->music.get(), -1) == 0) return stream->channel;
    reportUnplayable(asset);
    stream.reset();
    return 0;
}

Audio::Channel Mixer::playDecoded(Mix_Chunk& sound, Channel channel, int times, float volume) {
    const int voice = Mix_GroupAvailable(-1);
    if (voice < 0) return 0;
    Mix_Volume(voice, deviceVolume(volume));
    // The library counts repeats after the first playing: 3 times becomes 2, while 0 or 1 becomes
    // 0 and plays once. Its sign for endless is -1.
    if (Mix_PlayChannel(voice, &sound, times == forever ? -1 : std::max(times, 1) - 1) < 0) return 0;
    return voices.at(voice) = channel;
}

void Mixer::decode(std::string_view asset) {
    // An effect asked for again before it is ready is decoded once, though each request waits on
    // its own.
    if ((decoding && decoding->asset == asset) || ranges::find(toDecode, asset) != toDecode.end()) return;
    toDecode.emplace_back(asset);
    decodeNext();
}

void Mixer::decodeNext() {
    if (decoding || toDecode.empty()) return;
    std::string asset = std::move(toDecode.front());
    toDecode.pop_front();
    decoding = Decoding{asset, decoders.sound(content.readSound(asset))};
}

void Mixer::startDecoded() {
    // Waiting for zero seconds only asks whether the result is there, so the frame is not held up.
    if (decoding && decoding->sound.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        forgetSilentEffects();  // Before it comes in, so that it is not forgotten before it starts.
        Chunk sound = decoding->sound.get();
        if (!sound) reportUnplayable(decoding->asset);
        // A failure is stored too; otherwise its requests would wait for ever.
        effects.insert_or_assign(std::move(decoding->asset), std::move(sound));
        decoding.reset();
        decodeNext();
    }
    std::erase_if(waiting, [&](const Waiting& wish) {
        const auto effect = effects.find(wish.asset);
        if (effect == effects.end()) return false;
        // With no voice free the request is dropped, not kept for later: a late effect would no
        // longer fit the picture.
        if (effect->second) playDecoded(*effect->second, wish.channel, wish.times, wish.volume);
        return true;
    });
}

void Mixer::forgetSilentEffects() {
    std::size_t bytes = 0;
    for (const auto& [asset, sound] : effects) bytes += sound ? sound->alen : 0;
    // At 44100 frames of 4 bytes a second, the limit is about 30 seconds of sound.
    if (bytes < mostDecodedBytes) return;
    std::erase_if(effects, [&](const auto& effect) {
        for (int voice = 0; voice < std::ssize(voices); ++voice) {
            // Freeing a chunk that is still playing would cut it off. Everything else goes,
            // failures included, and is decoded again when next played.
            if (Mix_Playing(voice) != 0 && Mix_GetChunk(voice) == effect.second.get()) return false;
        }
        return true;
    });
}

void Mixer::stop(Channel channel) {
    std::erase_if(waiting, [&](const Waiting& wish) { return wish.channel == channel; });
    if (isStream(channel)) stream.reset();
    if (const auto voice = voiceOf(channel)) Mix_HaltChannel(*voice);
}

void Mixer::setVolume(Channel channel, float volume) {
    for (Waiting& wish : waiting) {
        // A request still waiting takes the new volume along and starts with it.
        if (wish.channel == channel) wish.volume = volume;
    }
    if (isStream(channel)) Mix_VolumeMusic(deviceVolume(volume));
    if (const auto voice = voiceOf(channel)) Mix_Volume(*voice, deviceVolume(volume));
}

bool Mixer::isPlaying(Channel channel) const {
    const auto voice = voiceOf(channel);
    const bool isWaiting = ranges::any_of(waiting, [&](const Waiting& wish) { return wish.channel == channel; });
    // A voice keeps its channel number after the sound ends, so the device is asked as well.
    return isWaiting || isStream(channel) || (voice && Mix_Playing(*voice) != 0);
}

void Mixer::stopAll() {
    waiting.clear();
    stream.reset();
    if (isOpen) Mix_HaltChannel(-1);
}

std::optional<int> Mixer::voiceOf(Channel channel) const {
    const auto voice = ranges::find(voices, channel);
    // Unused voices hold 0, so a search for channel 0 would find one of them.
    if (channel == 0 || voice == voices.end()) return std::nullopt;
    return static_cast<int>(voice - voices.begin());
}

}  // namespace wumble::sdl
