/*
 * Paints one store card from top to bottom: name, picture on its glow, what it gives and the
 * price. The fields come from the picture's "shows" text, cut at "|", and the captions go through
 * drawTextFit, which shrinks them to their boxes.
 */
#include "content/assetgen/store_art.h"

#include <string>

#include "content/assetgen/art.h"
#include "content/assetgen/painter_kit.h"
#include "content/assetgen/painters.h"
#include "content/assetgen/split.h"

namespace assetgen {

void paintStoreCard(Canvas& c, const Picture& p) {
  // The first word is dropped. With no space, find gives npos and npos + 1 wraps to 0, so the
  // whole text is cut.
  const std::vector<std::string> parts = splitAt(p.shows.substr(p.shows.find(' ') + 1), '|');
  const auto part = [&parts](size_t i) { return i < parts.size() ? parts[i] : std::string(); };
  const float w = static_cast<float>(p.width), h = static_cast<float>(p.height);
  const TextFace& f = *p.fonts.bold;
  paintPanel(c, "");

  TextStyle title = captionStyle(34);
  title.fillPaint = vgradient(16, hex(0xfff3b0), 50, kGold);
  drawTextFit(c, f, part(0), 14, 14, w - 28, 38, 32, title);

  // The picture on a soft glow.
  const float px = w * 0.14f, py = 62, ps = w * 0.72f;
  c.fill(circle(w / 2, py + ps / 2, ps * 0.5f), radial({w / 2, py + ps / 2}, ps * 0.5f, hex(0x7fb2e6, 0.35f), hex(0x7fb2e6, 0)));
  const std::string picture = part(1);
  if (picture == "bat1") iconBat(c, px, py, ps, ps, hex(0xf0cf8a));
  else if (picture == "bat2") iconBat(c, px, py, ps, ps, hex(0xd9453a));
  else iconStar(c, w / 2, py + ps / 2, ps * 0.42f, hex(0x80d8ff), hex(0x1c4f7a));

  drawTextFit(c, f, part(2), 14, py + ps + 6, w - 28, 28, 24, captionStyle(28));
  // The price: a coin and the figure.
  const float row = h - 48, coinR = 14;
  const float fw = f.lineWidth(part(3), 28);
  // Coin, gap and figure are centred as one group: on a card 200 wide with a figure 56 wide, 28 +
  // 8 + 56 = 92, so the group starts at 54.
  const float x0 = (w - (2 * coinR + 8 + fw)) / 2;
  iconCoin(c, x0 + coinR, row + 18, coinR);
  TextStyle gold = captionStyle(30);
  gold.fill = kGold;
  drawTextFit(c, f, part(3), x0 + 2 * coinR + 8, row, fw + 8, 36, 28, gold, 0);
}

}  // namespace assetgen
