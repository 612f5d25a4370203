#pragma once
// Which painter draws an interface picture: one row per kind of picture,
// tried in order; the first row whose pattern (and extra test) fits the
// picture paints it. The last row takes every picture.
#include <span>
#include <string>

namespace assetgen {

class Canvas;
struct Fonts;
struct Layout;

// A picture to paint: its name and what the layout table says of it.
struct Picture {
  const std::string& name;
  const Layout* layout;      // null when the table does not list it
  const std::string& shows;  // the table's "shows" text, "" when unlisted
  int width, height;
  const Fonts& fonts;
};

struct PainterRow {
  // Alternatives separated by '|', '*' standing for any run of characters.
  // One starting with '@' is matched against what the table shows, any
  // other against the name: "@panel", "@help*", "BTN_*", "*LOCK*".
  const char* pattern;
  bool (*also)(const Picture&);  // a further test the pattern cannot say, or null
  void (*paint)(Canvas&, const Picture&);
};

std::span<const PainterRow> painterTable();
// Whether the row takes the picture (its pattern and its extra test).
bool rowTakes(const PainterRow& row, const Picture& p);
// The first row that takes the picture.
const PainterRow& painterFor(const Picture& p);

}  // namespace assetgen
