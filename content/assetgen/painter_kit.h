#pragma once
// The drawing pieces of the interface art (art.cpp) that the painters of
// painters.cpp put together: the palette, icons, button faces, plates,
// backgrounds, flags, strips and titles.
#include <string>

#include "content/assetgen/raster.h"
#include "content/assetgen/text.h"

namespace assetgen {

struct Fonts;
struct Layout;

// The palette: night-blue plates, gold and orange accents.
inline const Rgba kNavy = hex(0x0c2340);
inline const Rgba kInk = hex(0x081426);
inline const Rgba kGold = hex(0xffc62e);
inline const Rgba kOrange = hex(0xff8a1c);
inline const Rgba kWhite = hex(0xffffff);

// Icons, drawn into the rectangle (or about the centre).
void iconStar(Canvas& c, float cx, float cy, float r, Rgba col, Rgba edge = hex(0x8a5a00));
void iconCoin(Canvas& c, float cx, float cy, float r);
void iconBall(Canvas& c, float cx, float cy, float r);
void iconBat(Canvas& c, float x, float y, float w, float h, Rgba blade = hex(0xe9c98a));
void iconLock(Canvas& c, float x, float y, float w, float h, bool open);
void iconTick(Canvas& c, float x, float y, float w, float h, Rgba col);
void iconTrophy(Canvas& c, float x, float y, float w, float h);
void iconStumps(Canvas& c, float x, float y, float w, float h);
// Cricketers (player_icons.cpp), fitted into the rectangle.
void iconBatsman(Canvas& c, float x, float y, float w, float h);
void iconBowler(Canvas& c, float x, float y, float w, float h);
// Draws the icon named by an "@icon" key into the rectangle; false if unknown.
bool drawIcon(Canvas& c, const std::string& key, float x, float y, float w, float h, Rgba col = kWhite);

// Button faces.
enum class Tone { Blue, Green, Red, Orange, Purple, Dark };
TextStyle captionStyle(float h);
void buttonFace(Canvas& c, float x, float y, float w, float h, Tone tone, bool pressed, bool round);
void paintButton(Canvas& c, const std::string& name, const Layout* l, const Fonts& f);

// Backgrounds, plates and pages.
void paintBackground(Canvas& c, const std::string& name, const Fonts& f, const std::string& shows);
void paintPanel(Canvas& c, const std::string& shows);
void paintHudPlate(Canvas& c, const std::string& shows);
// The bowling dial: the meter's legal range, and its no-ball band in red, marked NB.
void paintDial(Canvas& c, const Fonts& fonts);
void paintNeedle(Canvas& c);
void paintTitle(Canvas& c, const std::string& text, const Fonts& f, bool banner);
// A help page: title, body text and its own illustration (help_scenes.cpp).
void paintHelpPage(Canvas& c, const std::string& title, const std::string& body, const std::string& scene,
                   const Fonts& f);
void paintHelpScene(Canvas& c, const std::string& scene, float x, float y, float w, float h, const Fonts& f);
void paintGround(Canvas& c, int index);
void paintLogo(Canvas& c, const std::string& text, const Fonts& f);
void paintStrip(Canvas& c, const Layout& l, const Fonts& f);

// Flags of team t (index into teamNames) filling the rectangle.
void paintFlag(Canvas& c, int team, float x, float y, float w, float h);
// The team a name speaks of, or -1.
int teamOfName(const std::string& n);

// Words for pictures not in the table: TEX_TOURNAMENT_YOU_WIN -> "CHAMPIONS!".
std::string wordsFromName(std::string n);
// Names of full-screen backgrounds.
bool isBackgroundName(const std::string& n);

}  // namespace assetgen
