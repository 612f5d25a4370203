/*
 * Hands the fixed permission list to the phone bridge when the object awakes.
 */
#include "services/android_permissions_manager.h"

#include <string>
#include <vector>

#include "platform/device/phone_bridge.h"

void AndroidPermissionsManager::awake() {
  eng::PhoneBridge::requestPermissions(std::vector<std::string>(permissions.begin(), permissions.end()));
}
