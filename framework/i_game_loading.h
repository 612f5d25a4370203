#pragma once
// IGameLoading: the busy spinner shown while the game waits for a login, a
// server answer or a saved-match decision. The first one created registers
// itself as the spinner the game switches (_loadingmanager) and, like every
// one, starts switched off. Drawn in a 1024 x 768 reference space, in front
// of the screens.
#include <memory>

#include "framework/sprite_sheet_loading.h"
#include "platform/core/ref.h"

class IGameLoading : public SpriteSheetLoading<IGameLoading> {
 public:
  static constexpr float kReferenceWidth = 1024;
  static constexpr float kReferenceHeight = 768;
  static constexpr int kGuiDepth = -100;
  static constexpr eng::Rect kBox{478, 350, 100, 100};

  std::shared_ptr<eng::Texture> LoadingIGame;  // the sprite sheet, set by the scene
  const std::shared_ptr<eng::Texture>& sheet() const { return LoadingIGame; }

  static inline eng::Ref<IGameLoading> _loadingmanager;

  void awake() override;
};
