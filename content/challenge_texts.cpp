/*
 * Registers one built-in text asset a league, each with a factory that builds the text from that
 * league's round targets.
 */
#include "content/challenge_texts.h"

#include <string>

#include "match/challenge_objectives.h"
#include "platform/resources/resources.h"
#include "platform/resources/text_asset.h"

namespace content {

void registerChallengeTexts() {
  constexpr int kLeagues = 5;
  for (int league = 1; league <= kLeagues; ++league) {
    const std::string name = "SubChallenges_" + std::to_string(league);
    eng::Resources::registerBuiltin<eng::TextAsset>(name, [league, name] {
      std::string text;
      for (int round = 0; round < challenge::kRounds; ++round) {
        if (round) text += '/';
        const int target = challenge::Target(league, round);
        // A target of 0 or less asks for a win: targets 20 and 0 give "SCORE 20 RUNS/WIN THE
        // ROUND".
        text += target > 0 ? "SCORE " + std::to_string(target) + " RUNS" : "WIN THE ROUND";
      }
      return eng::TextAsset::create(name, text);
    });
  }
}

}  // namespace content
