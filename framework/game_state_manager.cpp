/*
 * Makes the manager on first use: the current step begins as init, which creates the object and
 * switches to then, which returns the live one or runs init again.
 */
#include "framework/game_state_manager.h"

#include "platform/core/time.h"

GameStateManager::InstanceStep GameStateManager::init = [] {
  eng::GameObject* go = eng::GameObject::create("GameStateManagerManager");
  GameStateManager* manager = go->addComponent<GameStateManager>();
  manager->lives = StartingLives;
  manager->score = StartingScore;
  manager->highScore.reset();
  instance_ = manager;
  current = then;
  return manager;
};

// A manager destroyed since (never in play, the object survives loads) is made again.
GameStateManager::InstanceStep GameStateManager::then = [] {
  if (GameStateManager* manager = instance_.get()) return manager;
  return init();
};

// Must stay below init's definition, since it copies init as it stands at that point of start-up.
GameStateManager::InstanceStep GameStateManager::current = init;

void GameStateManager::onFriendDie() {
  GameStateManager* manager = Instance();
  manager->lives -= 1;
  if (manager->lives <= 0) EndGame();
}

// Also run by start(), so lives or score changed before that are reset.
void GameStateManager::StartGame() {
  lives = StartingLives;
  score = StartingScore;
  ScoringLockout = false;
  eng::Time::setTimeScale(1);
}

void GameStateManager::awake() { eng::dontDestroyOnLoad(&gameObject()); }
