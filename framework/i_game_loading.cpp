/*
 * Claims the shared spinner reference if it is still empty, then switches this instance off.
 */
#include "framework/i_game_loading.h"

void IGameLoading::awake() {
  if (!_loadingmanager) _loadingmanager = this;
  SetLoader(false);
}
