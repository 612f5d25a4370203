#pragma once
// The layout rules every screen keeps, checked on what one frame drew: no
// text over other text, no text outside the box it is laid out in, no word
// broken over two lines, no text cut by its group or running off the
// picture it is drawn on, no two pressable controls sharing a point, nothing
// past the 960 x 640 canvas, no illustration that is a flat placeholder, no
// mark left alone on a wrapped line, no slot of spaces in a text left
// empty, no picture magnified out of its shape, no popup words on a see-through dim
// without a plate, no backdrop that leaves a strip of the canvas bare, and
// no match view in which nothing is drawn. Overlaps a screen makes on
// purpose are listed once, with the reason, in kIntended (layout_rules.cpp).
#include <string>
#include <vector>

#include "platform/gui/draw_list.h"

namespace layout {

// One permitted exception: on the screens named (globs separated by '|'), the
// rule named lets two draws whose names fit the two globs meet (b is ignored
// by the one-draw rules). A draw's name is "text:" + its text, its texture
// for pictures, or the control and its face ("Button:BTN_OK_NORMAL").
struct Intended {
  const char* screen;
  const char* rule;  // "text-over-text", "control-over-control", "text-outside-box", "word-broken", "text-cut",
                     // "off-canvas", "flat", "mark-alone", "no-panel", "bare-strip", "empty-gap", "stretched",
                     // "under-the-press" (b unused)
  const char* a;
  const char* b;
  const char* reason;
};

const std::vector<Intended>& intendedOverlaps();

// The faults of one frame, each naming the screen, its state, the rule and
// the rectangles; intended overlaps left out.
std::vector<std::string> faults(const eng::DrawList& frame, const std::string& screen, const std::string& state);

// The pressable controls of a state that come up under the press that led
// to it: a player still pressing there (a second tap, a tap held) presses
// them unawares.
std::vector<std::string> underThePress(const eng::DrawList& frame, eng::Vec2 pressedAt, const std::string& screen,
                                       const std::string& state);

// A match view's faults: those of its frame, and a view in which no camera
// drew the match (`camerasDrawn` 0) with no page of the screen's own over
// the canvas: the player sees black.
std::vector<std::string> matchViewFaults(const eng::DrawList& frame, int camerasDrawn, const std::string& screen,
                                         const std::string& state);

// Where a picture's opaque pixels fall on the canvas.
eng::Rect inkOf(const eng::DrawCommand& c);

// What a draw is called in the table and in fault messages.
std::string nameOf(const eng::DrawCommand& c);
bool globFits(const std::string& pattern, const std::string& s);

}  // namespace layout
