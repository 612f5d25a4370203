#include "field/batting_controls.h"

#include "field/batsman_script.h"

namespace ButtonModeShotLayout {
std::span<const ShotButton> layout(bool, bool) { return {}; }
ShotButtonChoice press(const ShotButton& button, bool, bool, int) { return button.a; }
}  // namespace ButtonModeShotLayout

void BatsmanScript::BatsManOnGUI() {}
