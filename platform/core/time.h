#pragma once
// Game time (scaled), frame time, real time. The Engine advances these once per
// frame; inside a fixed step deltaTime() reads the fixed step and time() the fixed time.

namespace eng {

class Time {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;

  static float time();                  // scaled game time since start
  static float deltaTime();             // this frame's scaled time (kFixedDeltaTime in a fixed step)
  static float unscaledDeltaTime();
  static float fixedDeltaTime() { return kFixedDeltaTime; }
  static float timeSinceLevelLoad();
  static double realtimeSinceStartup();  // unscaled; runs while the time scale is 0
  static float timeScale();
  static void setTimeScale(float scale);
  static long frameCount();
  static bool inFixedStep();

 private:
  friend class Engine;
  friend class TimeTestAccess;
  friend class SceneManager;
  struct State {
    double gameTime = 0;
    double fixedTime = 0;
    double realTime = 0;
    double levelLoadTime = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    long frame = 0;
    bool inFixed = false;
  };
  static State& state();
};

}  // namespace eng
