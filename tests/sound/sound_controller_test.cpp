/*
 * Runs the sound controller on a fake device and checks what the device was asked to play, at what
 * volume and how often. The fake keeps its sounding channels in the order of their start, so the
 * expectations list the oldest first. Its channels never run out by themselves, so a sound that is
 * gone was stopped. The counters tell a sound that goes on from one that was started anew.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "sound/game_sounds.h"
#include "sound/shell_sounds.h"

namespace wumble {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::FloatEq;
using testing::IsEmpty;

/// A device whose channels sound until they are stopped.
class FakeAudio : public Audio {
public:
    struct Play {
        std::string asset;
        int times;
        float volume;
    };

    Channel play(std::string_view asset, int times, float volume) override {
        ++calls;
        if (isFull) return 0;
        // The first channel is 1, which leaves 0 to mean that none was free. Here starts counts
        // the plays that got a channel, while calls counts the refused ones too.
        channels[++starts] = {std::string(asset), times, volume};
        return starts;
    }
    void stop(Channel channel) override {
        ++calls;
        channels.erase(channel);
    }
    void setVolume(Channel channel, float volume) override {
        ++calls;
        // Without the check, [] would create an entry, and a stopped channel would seem to sound
        // again.
        if (isPlaying(channel)) channels[channel].volume = volume;
    }
    bool isPlaying(Channel channel) const override { return channels.contains(channel); }
    // Not counted in calls: a test uses it to act as a device that falls silent without the
    // controller.
    void stopAll() override { channels.clear(); }

    /// What sounds now, oldest first.
    std::vector<Play> playing() const {
        std::vector<Play> plays;
        for (const auto& [channel, play] : channels) plays.push_back(play);
        return plays;
    }

    bool isFull = false;
    int starts = 0;
    int calls = 0;

private:
    std::map<Channel, Play> channels;
};

auto once(const char* asset, float volume) {
    return FieldsAre(asset, 1, FloatEq(volume));
}

auto looping(const char* asset, float volume) {
    return FieldsAre(asset, Audio::forever, FloatEq(volume));
}

class SoundControllerTest : public testing::Test {
protected:
    // Declared before the controller, which is built with it.
    FakeAudio audio;
    SoundController_WumbleCat sound{audio};
};

TEST_F(SoundControllerTest, AnEffectStartsOverOnOneChannel) {
    sound.playSound(SOUND_CLICK);
    sound.playSound(SOUND_CLICK);
    // Two starts but one sounding channel: the first was stopped to make way for the second.
    EXPECT_EQ(audio.starts, 2);
    EXPECT_THAT(audio.playing(), ElementsAre(once("ClickSound_WumbleCat", 0.6f)));
}

TEST_F(SoundControllerTest, ALoopGoesOnUntilItIsStopped) {
    sound.playSound(SOUND_TALK);
    sound.playSound(SOUND_TALK);
    EXPECT_EQ(audio.starts, 1);

    sound.stopSound(SOUND_TALK);
    EXPECT_THAT(audio.playing(), IsEmpty());
    sound.playSound(SOUND_TALK);
    EXPECT_THAT(audio.playing(), ElementsAre(looping("TalkSound_WumbleCat", 0.6f)));
}

TEST_F(SoundControllerTest, ALoopThatTheDeviceSilencedReturnsOnlyAfterAStop) {
    sound.playSound(SOUND_TALK);
    audio.stopAll();
    // The controller goes by its own record, in which the loop still runs, so nothing starts. The
    // stop below clears that record.
    sound.playSound(SOUND_TALK);
    EXPECT_THAT(audio.playing(), IsEmpty());

    sound.stopAllSoundEffects();
    sound.playSound(SOUND_TALK);
    EXPECT_EQ(audio.playing().size(), 1u);
}

TEST_F(SoundControllerTest, TwoIdsOfOneAssetAreIndependent) {
    sound.playSound(SOUND_SOB);
    sound.playSound(SOUND_SOB1);
    sound.stopSound(SOUND_SOB);
    EXPECT_THAT(audio.playing(), ElementsAre(looping("SobSound_WumbleCat", 0.6f * 0.4f)));
}

TEST_F(SoundControllerTest, TheEffectsVolumeReachesRunningAndLaterEffectsButNotTheMusic) {
    sound.playMusic(MUSIC_HOSPITAL);
    sound.playSound(SOUND_WATCH);
    sound.setSoundVolume(80);
    sound.playSound(SOUND_BALL_HIT);
    const auto music = looping("Hospital_WumbleCat", 0.3f);
    // 80 counts as 0.8, times 2 for the watch and times 5 for the ball, so volumes above 1 reach
    // the device. The music keeps its 0.3.
    EXPECT_THAT(audio.playing(), ElementsAre(music, once("WatchSound_WumbleCat", 1.6f), once("BallHitSound", 4)));

    sound.setSoundVolume(-5);
    sound.playSound(SOUND_BALL_HIT);
    EXPECT_THAT(audio.playing(), ElementsAre(music, once("WatchSound_WumbleCat", 0), once("BallHitSound", 0)));
}

TEST_F(SoundControllerTest, EffectsStopWithoutTheMusic) {
    sound.playMusic(MUSIC_HOSPITAL);
    sound.playSound(SOUND_TALK);
    sound.playSound(SOUND_CLICK);
    const auto music = looping("Hospital_WumbleCat", 0.3f);

    // Ends the click, the last effect started, and leaves the loop.
    sound.stopCurrentSound();
    EXPECT_THAT(audio.playing(), ElementsAre(music, looping("TalkSound_WumbleCat", 0.6f)));
    sound.stopAllSoundEffects();
    EXPECT_THAT(audio.playing(), ElementsAre(music));
}

TEST_F(SoundControllerTest, OneMusicPlaysAndIsNotRestartedByAskingAgain) {
    sound.playMusic(MUSIC_WELCOME);
    sound.playMusic(MUSIC_HOSPITAL);
    sound.playMusic(MUSIC_HOSPITAL);
    EXPECT_EQ(audio.starts, 2);
    EXPECT_THAT(audio.playing(), ElementsAre(looping("Hospital_WumbleCat", 0.3f)));

    // The id is that of another music, and yet the one that plays stops; asking for that one then
    // starts it again.
    sound.stopMusic(MUSIC_WELCOME);
    EXPECT_THAT(audio.playing(), IsEmpty());
    sound.playMusic(MUSIC_HOSPITAL);
    EXPECT_EQ(audio.starts, 3);
    sound.stopAllMusics();
    EXPECT_THAT(audio.playing(), IsEmpty());
}

TEST_F(SoundControllerTest, MutedMusicPlaysOnAndItsVolumeIsClamped) {
    sound.playMusic(MUSIC_WELCOME);
    sound.setMusicVolume(-20);
    EXPECT_THAT(audio.playing(), ElementsAre(looping("WelcomeSound_WumbleCat", 0)));
    sound.setMusicVolume(150);
    // 150 is held to 100, where this music has 0.3; unclamped it would come to 0.45.
    EXPECT_THAT(audio.playing(), ElementsAre(looping("WelcomeSound_WumbleCat", 0.3f)));
    EXPECT_EQ(audio.starts, 1);

    sound.playMusic(MUSIC_HOSPITAL);
    // At full volume this music has 0.5; the 0.3 in the tests above is 60% of it, the volume
    // before any change.
    EXPECT_THAT(audio.playing(), ElementsAre(looping("Hospital_WumbleCat", 0.5f)));
}

TEST_F(SoundControllerTest, ASoundThatGotNoChannelIsTriedAgain) {
    // The first round gets no channel. Had the controller noted the loop as running all the same,
    // the second round would be ignored.
    for (bool isFull : {true, false}) {
        audio.isFull = isFull;
        sound.playMusic(MUSIC_WELCOME);
        sound.playSound(SOUND_TALK);
    }
    EXPECT_EQ(audio.playing().size(), 2u);
}

TEST_F(SoundControllerTest, SilentSoundsAndUnknownIdsNeverReachTheDevice) {
    sound.stopSound(SOUND_SOB);
    sound.stopCurrentSound();
    sound.stopAllSoundEffects();
    sound.stopMusic();
    sound.setSoundVolume(80);
    sound.setMusicVolume(100);
    for (int id : {-1, 15, 200, 400}) {
        sound.playSound(id);
        sound.stopSound(id);
    }
    for (int id : {-1, 5, 14}) sound.playMusic(id);
    SoundController(audio).playMusic(0);  // the shell has no music
    // Refused plays are counted too, so 0 means that no play, stop or volume call was even tried.
    EXPECT_EQ(audio.calls, 0);
}

}  // namespace
}  // namespace wumble
