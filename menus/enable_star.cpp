/*
 * Looks up the tiles named 1 to 15 at load and switches off the three title stars under each;
 * missing tiles or stars are skipped.
 */
#include "menus/enable_star.h"

#include <string>

#include "platform/core/transform.h"

void EnableStar::awake() {
  for (int i = 1; i <= 15; ++i) {
    eng::GameObject* tile = eng::GameObject::find(std::to_string(i));
    if (!tile) continue;
    for (int j = 1; j <= 3; ++j)
      if (eng::Transform* star = tile->transform().find("Lock/titleStar" + std::to_string(j)))
        star->gameObject().setActive(false);
  }
}
