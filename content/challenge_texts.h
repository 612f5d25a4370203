#pragma once
// The quick-challenge target texts "SubChallenges_1" .. "SubChallenges_5":
// one text a league, its rounds' targets separated by "/", made from the
// challenge tables so the target screen says what the round asks.
namespace content {

void registerChallengeTexts();

}  // namespace content
