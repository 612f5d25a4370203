#pragma once
// MatchSceneTags: the tags and object names of the match scene that the
// on-field code tests. The scene builders tag their colliders with these; the
// actors compare against them. One list, so a spelling lives in one place.
#include <array>
#include <string_view>

struct MatchSceneTags {
  // Solid colliders the ball meets.
  static constexpr std::string_view Ground = "Ground";
  static constexpr std::string_view Stumps = "Stumps";
  static constexpr std::string_view BatsMan = "BatsMan";
  static constexpr std::string_view Fielder_Body = "Fielder_Body";

  // Zones (triggers) the ball enters; ZoneEntryTags keeps their case order.
  static constexpr std::string_view Bat = "Bat";
  static constexpr std::string_view Ball_Cursor = "Ball_Cursor";  // also the pitch marker
  static constexpr std::string_view AccuracyZone = "AccuracyZone";
  static constexpr std::string_view Wk_Body = "Wk_Body";
  static constexpr std::string_view WK_catchPos = "WK_catchPos";
  static constexpr std::string_view BackSide = "BackSide";
  static constexpr std::string_view StadiumBoundary = "StadiumBoundary";
  static constexpr std::string_view Fielder_DeadZone = "Fielder_DeadZone";
  static constexpr std::string_view WK_RightSide = "WK_RightSide";
  static constexpr std::string_view WK_LeftSide = "WK_LeftSide";
  static constexpr std::string_view NearPointToBall = "NearPointToBall";
  static constexpr std::string_view Wide = "Wide";
  static constexpr std::string_view FunRun = "FunRun";

  // Zones that only count when the ball leaves them.
  static constexpr std::string_view cameraDeadZone = "cameraDeadZone";
  static constexpr std::string_view CameraBoundary = "CameraBoundary";
  static constexpr std::string_view Run_1 = "Run_1";
  static constexpr std::string_view Run_2 = "Run_2";

  // Other tags found or tested on the field.
  static constexpr std::string_view Ball = "Ball";
  static constexpr std::string_view StadiumCamera = "StadiumCamera";
  static constexpr std::string_view sideCamera = "sideCamera";
  static constexpr std::string_view CheerGirls = "CheerGirls";
  static constexpr std::string_view Player = "Player";
  static constexpr std::string_view RH_BatsMan_idle_Pos = "RH_BatsMan_idle_Pos";
  static constexpr std::string_view LH_BatsMan_idle_Pos = "LH_BatsMan_idle_Pos";
  static constexpr std::string_view CreasePoint = "CreasePoint";
  static constexpr std::string_view CreaseLine_WK = "CreaseLine_WK";
  static constexpr std::string_view CreaseLine_Umpire = "CreaseLine_Umpire";
  static constexpr std::string_view CreaseEnd = "CreaseEnd";

  // Object names.
  static constexpr std::string_view FireBallHitPoint = "FireBallHitPoint";
  static constexpr std::string_view Stumps_Batsman_Clone = "Stumps_Batsman(Clone)";

  // The zones the ball's entry handler acts on, in case order 0..12.
  static constexpr std::array<std::string_view, 13> ZoneEntryTags = {
      Bat,          Ball_Cursor,  AccuracyZone, Wk_Body,         WK_catchPos, BackSide, StadiumBoundary,
      Fielder_DeadZone, WK_RightSide, WK_LeftSide, NearPointToBall, Wide,        FunRun};

  // The case of a zone tag (its index in ZoneEntryTags), or -1 for any other tag.
  static constexpr int zoneCase(std::string_view tag) {
    for (size_t i = 0; i < ZoneEntryTags.size(); ++i)
      if (ZoneEntryTags[i] == tag) return static_cast<int>(i);
    return -1;
  }
};
