#pragma once
// MenuLayout: layout numbers the front-end screens keep between passes.
#include <string>

struct MenuLayout {
  float a = 0, b = 0;
  int size = 24;
  std::string about;
  float xPosTeam = 0, yPosTeam = 0;
  int TempX = 0, TempY = 0;
  float dayindicatorx = 0;
};
