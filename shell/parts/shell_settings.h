#pragma once
// ShellSettings: the player's settings (camera, controls, sound, commentary)
// as the shell holds them, and the settings panel's slide.

struct ShellSettings {
  int cameraCount = 0;   // 0 front, 1 back (stored + 1)
  int controlCount = 0;  // 0 swipe, 1 buttons, 2 joystick
  int soundCount = 0, commentraryCount = 0;  // 1 on (stored inverted)
  int LiveScoreCount = 0;
  bool isBackview = false;
  bool isButtonMode = false, isJoyStickMode = false;
  float setX = -723;
  int moveOut = -1;  // -1 closed and still, 0 closing, 1 opening

  void setSettingParameters();

  // One step of the sliding settings panel, run each frame.
  void settingsSlideStep();
  // The camera, controls, sound and commentary settings as stored.
  void readSettingCounts();
};
