// A quick match heard through the real mixer on SDL's disk driver: the crowd
// loop while a ball is bowled, the bat's sound from the frame of the bat's
// contact, and the pause menu that silences the match until resume. From the
// match scene on, frames keep pace with the wall clock, so the device plays
// what the game plays when it plays it; at each check the game stands still
// while the test listens to what the mixer hands the device.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "field/ball_script.h"
#include "framework/sound_clip.h"
#include "match/in_gamecontroller.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/random.h"
#include "platform/core/subsystem.h"
#include "platform/resources/audio_clip.h"
#include "tests/whole_match/match_driver.h"

using S = INGAME_STATES;
using Clock = std::chrono::steady_clock;

namespace {

// Holds each frame until the wall clock has caught up with the game's clock.
// After a stretch the game stood still (a check listening) it starts afresh.
class WallClockPace : public eng::FrameSubsystem {
 public:
  void onInput(double realTime) override {
    const auto now = Clock::now();
    const auto due = base_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(realTime));
    if (!started_ || now > due + std::chrono::milliseconds(100)) {
      started_ = true;
      base_ = now - std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(realTime));
      return;
    }
    std::this_thread::sleep_until(due);
  }

 private:
  bool started_ = false;
  Clock::time_point base_;
};

// The loudest sample of each buffer the mixer hands the device.
struct MixedPeaks {
  std::mutex lock;
  std::vector<int> peaks;

  static void capture(void* self, Uint8* stream, int bytes) {
    const auto* samples = reinterpret_cast<const int16_t*>(stream);
    int peak = 0;
    for (int i = 0; i < bytes / 2; ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    auto* m = static_cast<MixedPeaks*>(self);
    std::lock_guard<std::mutex> hold(m->lock);
    m->peaks.push_back(peak);
  }
  size_t count() {
    std::lock_guard<std::mutex> hold(lock);
    return peaks.size();
  }
  int loudest(size_t from) {
    std::lock_guard<std::mutex> hold(lock);
    int peak = 0;
    for (size_t i = from; i < peaks.size(); ++i) peak = std::max(peak, peaks[i]);
    return peak;
  }
};

constexpr int kHeard = 500;  // of 32767: well above nothing, well below any clip of the game

bool plays(const eng::AudioSource* source, SOUND_CLIP clip) {
  return source && source->isPlaying() && source->clip() && source->clip()->name().find(toString(clip)) != std::string::npos;
}

}  // namespace

class MatchSound : public WholeMatchTest {
 protected:
  void SetUp() override {
    WholeMatchTest::SetUp();
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", (dir_ + "/out.raw").c_str(), 1);
    audio_ = eng::AudioSystem::createMixer();
    ASSERT_FALSE(audio_->isNull()) << "SDL's disk driver opens as the sound device";
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    ASSERT_EQ(format, AUDIO_S16SYS);
    eng::Engine::get().addSubsystem(audio_.get());
    Mix_SetPostMix(&MixedPeaks::capture, &mixed_);
    // The device the mixer opened, the one open in this process.
    for (SDL_AudioDeviceID id = 1; id < 64 && !device_; ++id)
      if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) device_ = id;
    ASSERT_NE(device_, 0u) << "the mixer's device";
  }

  void TearDown() override {
    if (audio_ && !audio_->isNull()) Mix_SetPostMix(nullptr, nullptr);
    eng::Engine::get().removeSubsystem(&pace_);
    audio_.reset();
    ::unsetenv("SDL_AUDIODRIVER");
    ::unsetenv("SDL_DISKAUDIOFILE");
    WholeMatchTest::TearDown();
  }

  // The loudest sample the device gets over a few buffers while the game
  // stands still; the buffers begun before the game stopped are left out.
  int listen() {
    const size_t from = mixed_.count() + 3;
    const auto deadline = Clock::now() + std::chrono::minutes(1);  // a guard: the device takes a buffer in 23 ms
    while (mixed_.count() < from + 8 && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GE(mixed_.count(), from + 8) << "the device takes buffers";
    return mixed_.loudest(from);
  }

  // What the device gets while every source but those `heard` picks is muted.
  template <typename Pick>
  int listenTo(Pick heard) {
    std::vector<std::pair<eng::AudioSource*, bool>> muted;
    for (eng::AudioSource* s : eng::findObjectsOfType<eng::AudioSource>(true))
      if (!heard(*s)) {
        muted.emplace_back(s, s->mute());
        s->setMute(true);
      }
    SDL_PauseAudioDevice(device_, 0);  // a device paused through the last frame plays on from here
    const int peak = listen();
    for (auto& [s, was] : muted) s->setMute(was);
    return peak;
  }
  int listenToOnly(const eng::AudioSource* only) {
    return listenTo([only](const eng::AudioSource& s) { return &s == only; });
  }

  static eng::AudioSource* crowd() {
    InGamecontroller* match = InGamecontroller::SharedInstance();
    return match ? match->gameObject().getComponent<eng::AudioSource>() : nullptr;
  }
  static bool ballOnItsWay(const InGamecontroller& match) {
    const BallScript* ball = BallScript::SharedInstance();
    return match.currentState == S::READY_TO_PLAY && match.isPlayerBatting && ball && ball->useTranslate == 1;
  }

  std::unique_ptr<eng::AudioSystem> audio_;
  SDL_AudioDeviceID device_ = 0;
  WallClockPace pace_;
  MixedPeaks mixed_;
};

TEST_F(MatchSound, CrowdWhileBowledBatOnContactPauseSilencesResumeRestores) {
  eng::Random::seed(5);
  launch(PlayMode::BatOnly);
  if (HasFatalFailure()) return;
  eng::Engine::get().addSubsystem(&pace_);

  // The crowd loop, on its own, while the first ball is on its way.
  ASSERT_TRUE(driveUntil(ballOnItsWay, 120)) << where();
  ASSERT_TRUE(plays(crowd(), SOUND_CLIP::INGAME_CROWD_MUSIC)) << "the match controller plays the crowd loop";
  EXPECT_GT(listenToOnly(crowd()), kHeard) << "the crowd loop is heard while the ball is bowled";

  // Paused: nothing of the match is heard (the click and the commentary,
  // which sound over the pause menu by design, left out).
  press(122, 27, 26, 31);
  ASSERT_EQ(GameStates::currentState, GAME_STATE::PAUSE_MENU) << where();
  step(3);
  EXPECT_TRUE(crowd()->isPlaying()) << "paused, not stopped";
  EXPECT_EQ(listenTo([](const eng::AudioSource& s) { return !s.ignoreListenerPause(); }), 0)
      << "the pause menu silences the match";

  // Resumed: the crowd loop again.
  press(892, 65, 32, 32);
  ASSERT_EQ(GameStates::currentState, GAME_STATE::INGAME) << where();
  step();
  EXPECT_GT(listenToOnly(crowd()), kHeard) << "resume brings the crowd loop back";

  // A stroke at each ball until the bat meets one: its sound starts within a
  // frame of the contact. The bat's sound is short (a quarter second), so the
  // device is paused through each frame of the stroke: from the contact to
  // the test's listening the mixer plays none of it, however long the frame
  // or the test's own steps take on a busy machine.
  static constexpr float kButtons[6][2] = {{225, 125}, {160, 252}, {230, 380}, {600, 125}, {650, 252}, {580, 380}};
  bool contact = false;
  for (int delivery = 0; delivery < 8 && !contact; ++delivery) {
    if (delivery > 0 && !driveUntil([](InGamecontroller& m) { return m.currentState == S::SHOW_PITCH; }, 60)) break;
    if (!driveUntil(ballOnItsWay, 60)) break;
    const auto& b = kButtons[delivery % 6];
    press(b[0], b[1], 120, 110);
    for (int frame = 0; frame < 180 && !contact; ++frame) {
      SDL_PauseAudioDevice(device_, 1);
      step();
      const BallScript* ball = BallScript::SharedInstance();
      contact = ball && ball->isHitToBat;
      if (!contact) SDL_PauseAudioDevice(device_, 0);
    }
  }
  ASSERT_TRUE(contact) << "no stroke met the ball: " << where();
  const eng::AudioSource* bat = BallScript::SharedInstance()->gameObject().getComponent<eng::AudioSource>();
  if (!plays(bat, SOUND_CLIP::BALL_HIT)) step();  // the frame after the contact at the latest
  ASSERT_TRUE(plays(bat, SOUND_CLIP::BALL_HIT)) << "the ball plays the bat's sound";
  EXPECT_GT(listenToOnly(bat), kHeard) << "the bat's sound is heard from the contact";
}
