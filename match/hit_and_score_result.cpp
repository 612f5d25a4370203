// The hit-and-score result inside the match: the new-best panel, the result
// panel with try again and leave, and the hit-and-score guide page.
#include "match/in_gamecontroller.h"

void InGamecontroller::resetFunMode() {}
void InGamecontroller::funModeTutorial() {}
void InGamecontroller::PopupShowinfoFunMode() {}
