/*
 * Each lookup rereads one plain global pointer, so installing or clearing hooks takes effect at
 * once.
 */
#include "shell/menu_hooks.h"

namespace {

MenuHooks* g_installedMenuHooks = nullptr;

}  // namespace

MenuHooks& MenuHooks::get() {
  static MenuHooks defaults;
  return g_installedMenuHooks ? *g_installedMenuHooks : defaults;
}

void MenuHooks::install(MenuHooks* hooks) { g_installedMenuHooks = hooks; }
