#pragma once
// TrueType text for the generated pictures: measures and renders strings
// into coverage masks the canvas composites (fill, outline, shadow).
#include <memory>
#include <string>
#include <vector>

#include "content/assetgen/raster.h"

namespace assetgen {

class TextFace {
 public:
  // Null when the file is missing or not a font.
  static std::shared_ptr<TextFace> load(const std::string& path);
  ~TextFace();

  // Width in pixels of one line at pixel height px.
  float lineWidth(const std::string& line, float px) const;
  // A coverage mask the size of the canvas holding text drawn with its
  // first baseline at baselineY; lines split at '\n'; align 0 left, 1 centre, 2 right
  // of x (left edge, centre or right edge).
  std::vector<float> mask(int w, int h, const std::string& text, float px, float x, float baselineY, int align) const;
  float ascent(float px) const;   // above the baseline
  float descent(float px) const;  // below the baseline (positive)

 private:
  TextFace() = default;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

struct TextStyle {
  Rgba fill = hex(0xffffff);
  Rgba outline = hex(0x10203a, 0.95f);
  float outlineWidth = 0;  // pixels; 0 = none
  Rgba shadow = hex(0x000000, 0.45f);
  int shadowOffset = 0;  // pixels down and right; 0 = none
  Paint fillPaint;       // overrides fill when set
};

// Draws text centred in the rectangle, shrunk so it fits (never above maxPx).
void drawTextFit(Canvas& c, const TextFace& face, const std::string& text, float x, float y, float w, float h,
                 float maxPx, const TextStyle& style, int align = 1);

}  // namespace assetgen
