/*
 * Holds the layout and scroll state of the touch lists, kept apart from the screens so that
 * drawing and touch handling can share it. Each list has its own family of fields, told apart by
 * suffix; the achievements list uses the names without one. The families are not identical: some
 * also carry a selection and a scroll velocity.
 */
#pragma once
// ListWindows: the touch-scrolled list windows' state, one family of fields
// per window (touch zone, scroll position, rows, margins, inertia).
#include "platform/math/rect.h"
#include "platform/math/vector.h"

// Inherited virtually by the screens, so one combined shell has a single scroll position per list;
// a non-virtual base would add a second copy and make the names ambiguous.
struct ListWindows {
  eng::Rect touchZone_LiveScore_BallDetails{};
  // A compile-time constant shared by all objects, so it cannot be tuned per window at run time.
  static constexpr float inertiaDuration_LiveScore_BallDetails = 0.1f;
  eng::Vec2 scrollPosition_LiveScore_BallDetails{};
  // Zero rows and zero sizes mean the list is not laid out yet; code that divides by a row height
  // must set rowSize first.
  int numRows_LiveScore_BallDetails = 0;
  eng::Vec2 rowSize_LiveScore_BallDetails{}, windowMargin_LiveScore_BallDetails{}, listMargin_LiveScore_BallDetails{};
  // The suffixed families all start at 850, while the achievements list starts at 500.
  float Yposition_LiveScore_BallDetails = 850;

  // This family has no inertia duration of its own, unlike the other suffixed ones.
  eng::Rect touchZone_T20_5000Runs{};
  eng::Vec2 scrollPosition_T20_5000Runs{};
  int numRows_T20_5000Runs = 0;
  eng::Vec2 rowSize_T20_5000Runs{}, windowMargin_T20_5000Runs{}, listMargin_T20_5000Runs{};
  float Yposition_T20_5000Runs = 850;

  eng::Rect touchZone_T20_Hattrick{};
  static constexpr float inertiaDuration_T20_Hattrick = 0.1f;
  eng::Vec2 scrollPosition_T20_Hattrick{};
  int numRows_T20_Hattrick = 0;
  eng::Vec2 rowSize_T20_Hattrick{}, windowMargin_T20_Hattrick{}, listMargin_T20_Hattrick{};
  float Yposition_T20_Hattrick = 850;

  eng::Rect touchZone_T20_Season_Winner{};
  static constexpr float inertiaDuration_T20_Season_Winner = 0.1f;
  eng::Vec2 scrollPosition_T20_Season_Winner{};
  int numRows_T20_Season_Winner = 0;
  eng::Vec2 rowSize_T20_Season_Winner{}, windowMargin_T20_Season_Winner{}, listMargin_T20_Season_Winner{};
  float Yposition_T20_Season_Winner = 850;

  eng::Rect touchZone_PlayerScoreCard{};
  static constexpr float inertiaDuration_PlayerScoreCard = 0.5f;
  eng::Vec2 scrollPosition_PlayerScoreCard{};
  int numRows_PlayerScoreCard = 0;
  eng::Vec2 rowSize_PlayerScoreCard{}, windowMargin_PlayerScoreCard{}, listMargin_PlayerScoreCard{};
  float Yposition_PlayerScoreCard = 850;
  // Starts at -1, which is no valid row index, so the first row does not count as selected before
  // a touch.
  int selected_PlayerScoreCard = -1;
  // Only the two score card families keep a velocity and a touch end time; both must outlast a
  // frame for a list to glide on after release.
  float scrollVelocity_PlayerScoreCard = 0, timeTouchPhaseEnded_PlayerScoreCard = 0;

  eng::Rect touchZone_PlayerScoreCardBowling{};
  static constexpr float inertiaDuration_PlayerScoreCardBowling = 0.5f;
  eng::Vec2 scrollPosition_PlayerScoreCardBowling{};
  int numRows_PlayerScoreCardBowling = 0;
  eng::Vec2 rowSize_PlayerScoreCardBowling{}, windowMargin_PlayerScoreCardBowling{},
      listMargin_PlayerScoreCardBowling{};
  float Yposition_PlayerScoreCardBowling = 850;
  int selected_PlayerScoreCardBowling = -1;
  float scrollVelocity_PlayerScoreCardBowling = 0, timeTouchPhaseEnded_PlayerScoreCardBowling = 0;

  eng::Rect touchZone_PlayerAfterOut{};
  static constexpr float inertiaDuration_PlayerAfterOut = 0.1f;
  eng::Vec2 scrollPosition_PlayerAfterOut{};
  int numRows_PlayerAfterOut = 0;
  eng::Vec2 rowSize_PlayerAfterOut{}, windowMargin_PlayerAfterOut{}, listMargin_PlayerAfterOut{};
  float Yposition_PlayerAfterOut = 850;

  eng::Rect touchZone_Player{};
  static constexpr float inertiaDuration_Player = 0.1f;
  eng::Vec2 scrollPosition_Player{};
  int numRows_Player = 0;
  eng::Vec2 rowSize_Player{}, windowMargin_Player{}, listMargin_Player{};
  float Yposition_Player = 850;

  eng::Rect touchZone_PlayerBowling{};
  static constexpr float inertiaDuration_PlayerBowling = 0.1f;
  eng::Vec2 scrollPosition_PlayerBowling{};
  int numRows_PlayerBowling = 0;
  eng::Vec2 rowSize_PlayerBowling{}, windowMargin_PlayerBowling{}, listMargin_PlayerBowling{};
  float Yposition_PlayerBowling = 850;

  // The achievements list.
  eng::Rect touchZone{};
  static constexpr float inertiaDuration = 0.5f;
  eng::Vec2 scrollPosition{};
  int numRows = 0;
  eng::Vec2 rowSize{}, windowMargin{}, listMargin{};
  float Yposition = 500;

  // These two positions stand alone, with no touch zone, row count or margins beside them.
  eng::Vec2 scrollPosition1{};
  eng::Vec2 scrollPosition_leaderboard{};
};
