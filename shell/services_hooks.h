#pragma once
// The shell's answers to the services' hooks (services/service_hooks.h).

namespace services_hooks {

// Installs them; the shell object does it when it wakes. Calling it again
// changes nothing.
void install();

}  // namespace services_hooks
