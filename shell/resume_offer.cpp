/*
 * Only switches offers on: the flags of other modes are not cleared, so an earlier offer stays in
 * the store beside the new one.
 */
#include "shell/resume_offer.h"

#include "platform/prefs/prefs_store.h"

using eng::Prefs;

void setResumeOffer(ResumeOffer mode) {
  switch (mode) {
    case ResumeOffer::League:
      Prefs::setInt("IPLisShowGameSaveDataPopup", 1);
      break;
    case ResumeOffer::Weekly:
      Prefs::setInt("WisShowGameSaveDataPopup", 1);
      break;
    case ResumeOffer::Cup:
      Prefs::setInt("TisShowGameSaveDataPopup", 1);
      Prefs::setInt("isPlayingTournamentSET", 1);
      break;
    case ResumeOffer::HitAndScore:
      Prefs::setInt("HisShowGameSaveDataPopup", 1);
      Prefs::setInt("isFunModeSET", 1);
      break;
    case ResumeOffer::Quick:
      Prefs::setInt("QisShowGameSaveDataPopup", 1);
      break;
  }
  const bool group = mode == ResumeOffer::League || mode == ResumeOffer::Weekly;
  // Written on every call, so it follows the latest match: a cup started after a league match
  // turns it from 0 to 1.
  Prefs::setInt("GroupNormal", group ? 0 : 1);
}
