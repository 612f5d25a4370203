#pragma once
// The resume offer a match leaves in the store when it starts: its mode's
// "<P>isShowGameSaveDataPopup", the mode's own playing flag where it has one,
// and "GroupNormal" (0 for the league and the weekly tournament).

enum class ResumeOffer { League, Weekly, Cup, HitAndScore, Quick };

void setResumeOffer(ResumeOffer mode);
