#include "shell/game_manager.h"

void GameManager::QuickChallengesAftergamedecision() {}
void GameManager::Quick_Challenge_CoinsEarned() {}
void GameManager::Group_1_SubChallenges() {}
void GameManager::Group_2_SubChallenges() {}
void GameManager::Group_3_SubChallenges() {}
void GameManager::LoadAnimation() {}
void GameManager::loadstamp() {}
void GameManager::Load_ChallengeEffects() {}
void GameManager::loadRoundGemsEarned() {}
