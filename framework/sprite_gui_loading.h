#pragma once
// SpriteGUILoading: a second sprite-sheet animation of the spinner design,
// on the 960 x 640 design canvas. Nothing switches it; it runs where a
// scene carries it.
#include <memory>

#include "framework/sprite_sheet_loading.h"

class SpriteGUILoading : public SpriteSheetLoading<SpriteGUILoading> {
 public:
  static constexpr float kReferenceWidth = 960;
  static constexpr float kReferenceHeight = 640;
  static constexpr int kGuiDepth = -50;
  static constexpr eng::Rect kBox{360, 350, 255, 189};

  SpriteGUILoading();

  std::shared_ptr<eng::Texture> spriteTexture;  // set by the scene
  const std::shared_ptr<eng::Texture>& sheet() const { return spriteTexture; }

  void start() override;
};
