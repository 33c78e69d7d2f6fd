#include "platform/sdl/mixer.h"

#include <gtest/gtest.h>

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

TEST_F(SoundDevice, MusicAndEffectsKeepTheirOwnVolumesOfAtMostOne) {
    sdl::Mixer mixer = mixerOn("dummy");
    const Audio::Channel tune = mixer.play(music, Audio::forever, 0.25F);
    mixer.play(effect, Audio::forever, 5);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
    mixer.setVolume(tune, 0);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME);
}

}  // namespace
}  // namespace wumble
