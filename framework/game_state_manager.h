#pragma once
// GameStateManager: a lazily made singleton on its own object,
// "GameStateManagerManager", that survives scene loads and keeps lives,
// score and the player's and a friend's names. Nothing in the game calls it.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace eng {
class Texture;
}

class GameStateManager : public eng::Behaviour {
 public:
  using InstanceStep = std::function<GameStateManager*()>;

  int lives = 0;
  int score = 0;
  std::optional<int> highScore;
  std::optional<std::string> username, friendName, friendID;
  bool Immortal = false;

  static inline bool ScoringLockout = true;
  static inline int StartingLives = 3;
  static inline int StartingScore = 0;
  static inline std::shared_ptr<eng::Texture> UserTexture, FriendTexture;
  static inline int CelebFriend = -1;
  static inline bool IsFullscreen = false;
  static inline int ToSmash = -1;

  // init makes the manager and hands over to then, which returns it.
  static InstanceStep init, then, current;

  static GameStateManager* Instance() { return current(); }
  static int Score() { return Instance()->score; }
  static int HighScore() { return Instance()->highScore.value_or(0); }
  static void HighScore(int value) { Instance()->highScore = value; }
  static int LivesRemaining() { return Instance()->lives; }
  static std::string Username() { return Instance()->username.value_or(""); }
  static void Username(std::string value) { Instance()->username = std::move(value); }
  static std::string FriendName() { return Instance()->friendName.value_or("Blue Guy"); }
  static void FriendName(std::string value) { Instance()->friendName = std::move(value); }
  static std::string FriendID() { return Instance()->friendID.value_or(""); }
  static void FriendID(std::string value) { Instance()->friendID = std::move(value); }
  static void onFriendDie();
  static void EndGame() {}

  void StartGame();

  void awake() override;
  void start() override { StartGame(); }

 private:
  static inline eng::Ref<GameStateManager> instance_;
};
