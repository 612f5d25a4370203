/*
 * Declares the settings screen, which edits the choices held in ShellSettings, and the save that
 * other screens can trigger.
 */
#pragma once
// SettingsScreen: the settings screen.
#include "platform/core/routine.h"
#include "shell/parts/match_setup.h"
#include "shell/parts/play_modes.h"
#include "shell/parts/settings_screen_calls.h"
#include "shell/parts/shell_core.h"
#include "shell/parts/shell_object.h"
#include "shell/parts/shell_settings.h"

class SettingsScreen : public virtual SettingsScreenCalls,
                       public virtual ShellObject,
                       public virtual ShellCore,
                       public virtual ShellSettings,
                       public virtual PlayModes,
                       public virtual MatchSetup {
 public:
  void settings();
  // The held values differ from the stored ones: cameraCount 1 (back) is stored as 2, and
  // soundCount 1 (on) as 0.
  void OnSettingButtonsaveChanges() override;
  eng::Routine WaitFortap();
};
