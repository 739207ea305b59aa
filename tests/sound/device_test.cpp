// device_test.cpp: the audio device: opening, a failed open, the callback, and the device lock.
//
// The tests choose SDL's dummy audio driver, whose thread calls the callback like a real one, so
// they need no sound card.
#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

#include "sound_fixture.h"

namespace {

class AudioDevice : public SynthTest {
protected:
    void SetUp() override {
        SynthTest::SetUp();
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);  // closes the device
        synth_reset();
    }
};

bool wait_for(const std::atomic<bool>& flag, int milliseconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!flag.load()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

TEST_F(AudioDevice, FailedOpenLeavesTheGameSilentAndWorking) {
    // Without SDL's audio subsystem no device can be opened.
    audio_open();
    EXPECT_EQ(synth_audio_device(), 0u);
    play_music(MUSIC_TITLE);
    play_effect(SFX_JUMP);
    set_volumes(0, 100);
    EXPECT_EQ(current_music(), MUSIC_TITLE);
    EXPECT_EQ(effect_in_slot(0), SFX_JUMP);
}

TEST_F(AudioDevice, CallbackRendersTheEffectsOnTheAudioThread) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    audio_open();
    const uint32_t device = synth_audio_device();
    ASSERT_NE(device, 0u) << SDL_GetError();
    audio_open();  // a second call keeps the one device
    EXPECT_EQ(synth_audio_device(), device);
    play_effect(SFX_STEP);  // 30 ms
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (effect_in_slot(0) != -1 && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(effect_in_slot(0), -1);
}

// While another thread holds the device lock, a valid play_effect waits for it and an invalid
// one returns at once without touching it.
TEST_F(AudioDevice, ControlCallsTakeTheLockButIgnoredIdsDoNot) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    audio_open();
    const SDL_AudioDeviceID device = synth_audio_device();
    ASSERT_NE(device, 0u);

    std::atomic<bool> locked{false}, ignored_done{false}, valid_done{false};
    bool ignored_returned_while_locked = false, valid_returned_while_locked = true;
    std::thread holder([&] {
        SDL_LockAudioDevice(device);
        locked = true;
        ignored_returned_while_locked = wait_for(ignored_done, 3000);
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        valid_returned_while_locked = valid_done.load();
        SDL_UnlockAudioDevice(device);
    });
    ASSERT_TRUE(wait_for(locked, 3000));
    play_effect(12);
    play_effect(-1);
    ignored_done = true;
    play_effect(SFX_JUMP);
    valid_done = true;
    holder.join();
    EXPECT_TRUE(ignored_returned_while_locked);
    EXPECT_FALSE(valid_returned_while_locked);
}

TEST_F(SynthTest, CallbackFillsHalfTheByteCountWithSamples) {
    play_effect(SFX_LEVEL_DONE);
    int16_t direct[512];
    synth_render(direct, 512);
    synth_reset();
    play_effect(SFX_LEVEL_DONE);
    alignas(int16_t) uint8_t stream[1026];
    stream[1024] = 0xAB;
    stream[1025] = 0xCD;
    audio_callback(nullptr, stream, 1024);
    EXPECT_EQ(memcmp(stream, direct, 1024), 0);
    EXPECT_EQ(stream[1024], 0xAB);
    EXPECT_EQ(stream[1025], 0xCD);
}

}  // namespace
