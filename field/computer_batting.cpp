#include "field/computer_batting.h"

#include "field/batsman_script.h"

namespace AIShotChoiceTable {
AIShotChoice choose(int, int, float, BATSMAN_TYPE, const Draw&) { return {}; }
bool connects(int, int) { return false; }
}  // namespace AIShotChoiceTable

void BatsmanScript::setopponentState() {}
void BatsmanScript::setAIAccuracyMode() {}
