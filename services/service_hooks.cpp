/*
 * Keeps one program-wide pointer to the installed hooks; while it is null, callers share one
 * default object.
 */
#include "services/service_hooks.h"

namespace {

ServiceHooks* g_installed = nullptr;

}  // namespace

ServiceHooks& ServiceHooks::get() {
  static ServiceHooks defaults;
  return g_installed ? *g_installed : defaults;
}

void ServiceHooks::install(ServiceHooks* hooks) { g_installed = hooks; }
