#pragma once
// Ball_Cursor_Animate: the pitch marker's sprite sheet, stepped through its
// cells at fps by the "_MainTex" offset and scale of the sprite's material
// (the first renderer on this object or under it).
#include "platform/core/object.h"
#include "platform/math/vector.h"

class Ball_Cursor_Animate : public eng::Behaviour {
 public:
  int colCount = 5;
  int rowCount = 5;
  int rowNumber = 0;
  int colNumber = 0;
  int totalCells = 25;
  int fps = 5;

  void start() override;
  void update() override;  // only while the match is in SET_BALL_CURSOR

  void SetSpriteAnimation(int colCount_, int rowCount_, int rowNumber_, int colNumber_, int totalCells_, int fps_);
  // The cell offset and scale for time t (seconds since start).
  struct Cell {
    eng::Vec2 offset, scale;
  };
  static Cell cellAt(float t, int colCount_, int rowCount_, int rowNumber_, int colNumber_, int totalCells_, int fps_);
};
