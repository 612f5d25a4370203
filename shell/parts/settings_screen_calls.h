#pragma once
// SettingsScreenCalls: the settings screen's save, as code outside it calls it.

class SettingsScreenCalls {
 public:
  // The settings as chosen go into the store and take effect.
  virtual void OnSettingButtonsaveChanges() = 0;

 protected:
  ~SettingsScreenCalls() = default;
};
