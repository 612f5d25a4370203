#pragma once
// The one listener: a master volume and a pause over every audio source.
// Sources that ignore listener volume (or pause) are not touched by it.
// State lives here, not in a backend, so it holds with or without an AudioSystem.

namespace eng {

class AudioListener {
 public:
  // 0..1 (clamped; NaN reads as 0). Scales every source's effective volume.
  static float volume();
  static void setVolume(float volume);

  // While true, sources halt where they are (isPlaying stays true) and resume
  // from there when it goes false; sounds started meanwhile wait too.
  static bool paused();
  static void setPaused(bool paused);

  // Volume 1, not paused.
  static void resetForTests();
};

}  // namespace eng
