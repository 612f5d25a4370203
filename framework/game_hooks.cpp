/*
 * Keeps one unowned pointer to the installed hooks, with a static default set behind it.
 */
#include "framework/game_hooks.h"

namespace {

GameHooks* g_installed = nullptr;

}  // namespace

GameHooks& GameHooks::get() {
  static GameHooks defaults;
  return g_installed ? *g_installed : defaults;
}

void GameHooks::install(GameHooks* hooks) { g_installed = hooks; }
