#pragma once
// The computer batsman's stroke choice: a table of bands of the pitch
// marker's x for each delivery length and spin, read as for a right-hander
// (a left-hander's spin and x are negated first), and the connect draw by
// difficulty. Pure rules; BatsmanScript::setopponentState applies them.
#include <functional>

#include "field/batsman_states.h"
#include "shell/batsman_type.h"

struct AIShotChoice {
  BATSMAN_STATES state = BATSMAN_STATES::NONE;
  bool keepsBatPos = true;  // the ball is put on the bat point at a hit
};

namespace AIShotChoiceTable {

// An integer draw from 0 to 99, both ends included.
using Draw = std::function<int()>;

// The stroke for a delivery; nullopt-like NONE when the length (0..4) or the
// spin (-2..2) is out of range. `draw` is called only for a chance cell.
AIShotChoice choose(int lengthType, int spin, float x, BATSMAN_TYPE hand, const Draw& draw);

// Whether a stroke connects, by the "DifficultyIndex" preference and a draw r
// from 0 to 99: r < 92 (0), r < 99 (1), always (2), never (any other index).
bool connects(int difficultyIndex, int r);

}  // namespace AIShotChoiceTable
