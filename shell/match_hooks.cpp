/*
 * Keeps one unowned pointer to the installed hooks, which get() reads on every call.
 */
#include "shell/match_hooks.h"

namespace {

MatchHooks* g_installedMatchHooks = nullptr;

}  // namespace

MatchHooks& MatchHooks::get() {
  static MatchHooks defaults;
  return g_installedMatchHooks ? *g_installedMatchHooks : defaults;
}

void MatchHooks::install(MatchHooks* hooks) { g_installedMatchHooks = hooks; }
