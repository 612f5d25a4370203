/*
 * Draws the batting and bowling cards through the GameManager it refers to; the scroll, touch and
 * team state stays there, so a ScoreBoards object can be made for a single call and dropped.
 */
#pragma once
// ScoreBoards: the match's score cards, batting and bowling, with their scrolled lists.
#include "platform/math/vector.h"

class GameManager;

class ScoreBoards {
 public:
  explicit ScoreBoards(GameManager& gm) : gm(gm) {}

  void ScoreBoard();
  void BatsmanScoreBoard();
  void BowlingScoreBoard();
  void GetTeamDetails();
  void PlayerListWindowScoreCard(int windowID);
  void OpponentListWindowScoreCard(int windowID);
  void PlayerBowlingScoreBoard(int windowID);
  void OpponentBowlingScoreBoard(int windowID);
  int TouchToRowIndex_PlayerScoreCard(eng::Vec2 touchPos);
  int TouchToRowIndex_PlayerScoreCardBowling(eng::Vec2 touchPos);

 private:
  GameManager& gm;
};
