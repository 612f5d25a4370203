/*
 * Declares the panel shown between innings. It adds no fields: runs, target and wickets sit in
 * MatchResult, and the side batting in MatchSetup, both shared as virtual bases.
 */
#pragma once
// InningsEndPanel: the panel between the two innings.
#include "shell/parts/match_result.h"
#include "shell/parts/match_setup.h"
#include "shell/parts/match_tables.h"
#include "shell/parts/play_modes.h"
#include "shell/parts/shell_core.h"
#include "shell/parts/shell_styles.h"

class InningsEndPanel : public virtual MatchSetup,
                        public virtual MatchResult,
                        public virtual MatchTables,
                        public virtual ShellStyles,
                        public virtual PlayModes,
                        public virtual ShellCore {
 public:
  void InningsEnd();
};
