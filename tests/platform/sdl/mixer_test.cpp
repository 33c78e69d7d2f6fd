#include "platform/sdl/mixer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/sdl/folders.h"

namespace wumble {
namespace {

constexpr std::string_view music = "Diary_WumbleCat";
constexpr std::string_view effect = "KnockSound";

class SoundDevice : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(content.load("game")); }

    sdl::Mixer mixerOn(const char* driver) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        return sdl::Mixer(content);
    }

    /// Gives the decoding thread its time, and starts what it has decoded.
    static void untilSomethingPlays(sdl::Mixer& mixer) {
        for (int tries = 0; tries < 5000 && Mix_Playing(-1) == 0; ++tries) {
            mixer.startDecoded();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    Content content{unitsFolder()};
};

TEST_F(SoundDevice, WithoutOneNothingPlays) {
    sdl::Mixer mixer = mixerOn("absent");
    EXPECT_EQ(mixer.play(music, Audio::forever, 1), 0);
    EXPECT_EQ(mixer.play(effect, 1, 1), 0);
    mixer.setVolume(0, 1);
    mixer.stop(0);
    EXPECT_FALSE(mixer.isPlaying(0));
}

TEST_F(SoundDevice, AnOldChannelNeverReachesTheSoundThatTookItsPlace) {
    sdl::Mixer mixer = mixerOn("dummy");
    for (const std::string_view asset : {music, effect}) {
        const Audio::Channel old = mixer.play(asset, Audio::forever, 1);
        mixer.stop(old);
        const Audio::Channel fresh = mixer.play(asset, Audio::forever, 1);
        mixer.stop(old);
        EXPECT_FALSE(mixer.isPlaying(old)) << asset;
        EXPECT_TRUE(mixer.isPlaying(fresh)) << asset;
        mixer.stopAll();
        EXPECT_FALSE(mixer.isPlaying(fresh)) << asset;
    }
    EXPECT_EQ(mixer.play("NoSuchSound", 1, 1), 0);
}

TEST_F(SoundDevice, AnEffectStartsOnceDecodedUnlessStoppedBefore) {
    sdl::Mixer mixer = mixerOn("dummy");
    const Audio::Channel stopped = mixer.play(effect, Audio::forever, 1);
    const Audio::Channel wanted = mixer.play(effect, Audio::forever, 1);
    EXPECT_TRUE(mixer.isPlaying(stopped));
    EXPECT_EQ(Mix_Playing(-1), 0);
    mixer.stop(stopped);
    mixer.setVolume(wanted, 0.5F);

    untilSomethingPlays(mixer);
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
    EXPECT_TRUE(mixer.isPlaying(wanted));
    EXPECT_FALSE(mixer.isPlaying(stopped));
    // Now it is kept, and starts at once.
    mixer.play(effect, 1, 1);
    EXPECT_EQ(Mix_Playing(-1), 2);
}

TEST_F(SoundDevice, MusicAndEffectsKeepTheirOwnVolumesOfAtMostOne) {
    sdl::Mixer mixer = mixerOn("dummy");
    const Audio::Channel tune = mixer.play(music, Audio::forever, 0.25F);
    mixer.play(effect, Audio::forever, 5);
    untilSomethingPlays(mixer);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
    mixer.setVolume(tune, 0);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME);
}

}  // namespace
}  // namespace wumble
