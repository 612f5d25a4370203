#pragma once
// The key moments of the figures' clips: one table read by the clip generator
// (content/assetgen, a build-time tool) and by the actors that scrub or poll
// their clips by time, so a swing's contact, a fielder's pick-up or the
// bowler's throw cannot drift away from the code that waits for it.
//
// Times named ...At or ...End are normalised clip times (0 = start, 1 = end);
// lengths are seconds at clip speed 1. Entries are indexed by the value of the
// actor's state enum; the name is the clip's name (for the batsman also its
// resource name, "AnimationClips/<name>"). No game or engine header is
// included, so the generator can include this file on its own.
#include <cstddef>
#include <string_view>

namespace clip_timings {

enum class Wrap { Once, Loop };

// One clip of a figure: its name, length and wrap mode.
struct ClipSpec {
  std::string_view name;
  float length;
  Wrap wrap;
};

// --- Batsman ---------------------------------------------------------------

// The 54 batsman clips by BATSMAN_STATES value. Clips that a tick waits on
// ("once the animation plays nothing") play once; stances and runs loop.
inline constexpr std::size_t kBatsmanClipCount = 54;
inline constexpr ClipSpec kBatsmanClips[kBatsmanClipCount] = {
    {"HOOK", 1.30f, Wrap::Once},
    {"LEG_GLANCE", 1.20f, Wrap::Once},
    {"BYE_AREA", 1.20f, Wrap::Once},
    {"SCOOP", 1.20f, Wrap::Once},
    {"LATE_CUT", 1.30f, Wrap::Once},
    {"SQUARE_CUT", 1.25f, Wrap::Once},
    {"FRONTFOOT_COVER_DRIVE", 1.30f, Wrap::Once},
    {"COVER_DRIVE", 1.20f, Wrap::Once},
    {"FRONTFOOT_OFF_DRIVE", 1.30f, Wrap::Once},
    {"OFF_DRIVE", 1.10f, Wrap::Once},
    {"STRAIGHT_DRIVE", 1.20f, Wrap::Once},
    {"ON_DRIVE", 1.20f, Wrap::Once},
    {"BIG_SHOT", 1.30f, Wrap::Once},
    {"PULL", 1.30f, Wrap::Once},
    {"IDLE_TAP", 1.60f, Wrap::Loop},
    {"RUN", 0.70f, Wrap::Loop},
    {"IDLE_STAND", 2.40f, Wrap::Loop},
    {"IDLE_STAND_TO_TAP", 0.80f, Wrap::Once},
    {"SKIP_SHOT", 1.20f, Wrap::Once},
    {"RUNNER_STAND", 2.00f, Wrap::Loop},
    {"RUNNER_RUNUP", 1.40f, Wrap::Once},
    {"CANCEL_RUN", 0.90f, Wrap::Once},
    {"HOOK_RETURN", 0.80f, Wrap::Once},
    {"LEG_GLANCE_RETURN", 0.80f, Wrap::Once},
    {"BYE_AREA_RETURN", 0.80f, Wrap::Once},
    {"SCOOP_RETURN", 0.80f, Wrap::Once},
    {"LATE_CUT_RETURN", 0.80f, Wrap::Once},
    {"SQUARE_CUT_RETURN", 0.80f, Wrap::Once},
    {"FRONTFOOT_COVER_DRIVE_RETURN", 0.80f, Wrap::Once},
    {"COVER_DRIVE_RETURN", 0.80f, Wrap::Once},
    {"FRONTFOOT_OFF_DRIVE_RETURN", 0.80f, Wrap::Once},
    {"OFF_DRIVE_RETURN", 0.80f, Wrap::Once},
    {"STRAIGHT_DRIVE_RETURN", 0.80f, Wrap::Once},
    {"ON_DRIVE_RETURN", 0.80f, Wrap::Once},
    {"BIG_SHOT_RETURN", 0.80f, Wrap::Once},
    {"PULL_RETURN", 0.80f, Wrap::Once},
    {"CREASE_BAT", 0.70f, Wrap::Once},
    {"DISSAPOINTMENT", 2.20f, Wrap::Once},
    {"EXIT_GROUND", 1.00f, Wrap::Loop},
    {"BATSMAN_ENTER_GROUND_TYPE_1", 4.00f, Wrap::Once},
    {"BATSMAN_ENTER_GROUND_TYPE_2", 4.00f, Wrap::Once},
    {"HOOK_BOUNCE", 1.20f, Wrap::Once},
    {"HOOK_BOUNCE_RETURN", 0.80f, Wrap::Once},
    {"PULL_BOUNCE", 1.20f, Wrap::Once},
    {"PULL_BOUNCE_RETURN", 0.80f, Wrap::Once},
    {"LEG_GLANCE_BOUNCE", 1.20f, Wrap::Once},
    {"LEG_GLANCE_BOUNCE_RETURN", 0.80f, Wrap::Once},
    {"SQUARE_CUT_BOUNCE", 1.20f, Wrap::Once},
    {"SQUARE_CUT_BOUNCE_RETURN", 0.80f, Wrap::Once},
    {"LATE_CUT_BOUNCE", 1.20f, Wrap::Once},
    {"LATE_CUT_BOUNCE_RETURN", 0.80f, Wrap::Once},
    {"UPPER_CUT", 1.20f, Wrap::Once},
    {"UPPER_CUT_RETURN", 0.80f, Wrap::Once},
    {"CENTURY", 3.00f, Wrap::Once},
};

// The shot timing table: the normalised time at which each stroke's bat meets
// the ball (`animationLength`) and before which a bat contact is refused
// (`batOffLength`). `state` is the BATSMAN_STATES value.
struct ShotContact {
  int state;
  float contactAt;  // animationLength
  float batOffAt;   // batOffLength, as the state entry writes it
};
// The scrub ends the bat-off point this far before the contact.
inline constexpr float kScrubBatOffLead = 0.1f;
inline constexpr std::size_t kShotCount = 20;
inline constexpr ShotContact kShotContacts[kShotCount] = {
    {0, 0.81f, 0.81f - 0.15f},     // HOOK
    {1, 0.642f, 0.642f - 0.15f},   // LEG_GLANCE
    {2, 0.678f, 0.678f - 0.15f},   // BYE_AREA
    {3, 0.536f, 0.536f - 0.15f},   // SCOOP
    {4, 0.809f, 0.809f - 0.15f},   // LATE_CUT
    {5, 0.718f, 0.718f - 0.15f},   // SQUARE_CUT
    {6, 0.704f, 0.704f - 0.15f},   // FRONTFOOT_COVER_DRIVE
    {7, 0.525f, 0.525f - 0.15f},   // COVER_DRIVE
    {8, 0.689f, 0.689f - 0.15f},   // FRONTFOOT_OFF_DRIVE
    {9, 0.435f, 0.435f - 0.15f},   // OFF_DRIVE
    {10, 0.575f, 0.575f - 0.15f},  // STRAIGHT_DRIVE
    {11, 0.509f, 0.509f - 0.15f},  // ON_DRIVE
    {12, 0.663f, 0.663f - 0.15f},  // BIG_SHOT
    {13, 0.81f, 0.81f - 0.15f},    // PULL
    {41, 0.484f, 0.484f - 0.15f},  // HOOK_BOUNCE
    {43, 0.502f, 0.471f},          // PULL_BOUNCE: its entry writes 0.471
    {45, 0.547f, 0.547f - 0.15f},  // LEG_GLANCE_BOUNCE
    {47, 0.565f, 0.565f - 0.15f},  // SQUARE_CUT_BOUNCE
    {49, 0.561f, 0.561f - 0.15f},  // LATE_CUT_BOUNCE
    {51, 0.549f, 0.549f - 0.15f},  // UPPER_CUT
};
// The contact entry of a BATSMAN_STATES value, or nullptr for a non-shot.
constexpr const ShotContact* shotContact(int state) {
  for (const auto& s : kShotContacts)
    if (s.state == state) return &s;
  return nullptr;
}

// The slow-motion replay model's clip (must not loop, or the replay never ends).
inline constexpr ClipSpec kBatsmanSlowMotion = {"Batsman_SlowMotion", 1.60f, Wrap::Once};
// Where its swing meets the ball.
inline constexpr float kSlowMotionContactAt = 0.45f;

// --- Bowler ----------------------------------------------------------------

// The bowler's clip array in its fixed layout (17 entries): 0-5 IDLE ..
// WALKCYCLE of the pace kinds, 5-10 the same for a spinner (entry 5 serves as
// both), 11-14 the run-up paths played on the bowler object itself, 15 return
// back, 16 cheering.
inline constexpr std::size_t kBowlerClipCount = 17;
inline constexpr ClipSpec kBowlerClips[kBowlerClipCount] = {
    {"Bowler_Fast_Idle", 2.00f, Wrap::Loop},
    {"Bowler_Fast_IdleToRunPose", 0.40f, Wrap::Once},
    {"Bowler_Fast_RunCycle", 0.64f, Wrap::Loop},
    {"Bowler_Fast_ThrowBall", 1.60f, Wrap::Once},
    {"Bowler_Fast_BodySettlement", 1.00f, Wrap::Once},
    {"Bowler_Walk_SpinIdle", 1.00f, Wrap::Loop},  // pace WALKCYCLE and spin IDLE
    {"Bowler_Spin_IdleToRunPose", 0.40f, Wrap::Once},
    {"Bowler_Spin_RunCycle", 0.72f, Wrap::Loop},
    {"Bowler_Spin_ThrowBall", 1.50f, Wrap::Once},
    {"Bowler_Spin_BodySettlement", 1.00f, Wrap::Once},
    {"Bowler_Spin_WalkCycle", 1.00f, Wrap::Loop},
    {"Bowler_Path_Fast_Left", 4.60f, Wrap::Once},
    {"Bowler_Path_Spin_Left", 3.20f, Wrap::Once},
    {"Bowler_Path_Fast_Right", 4.60f, Wrap::Once},
    {"Bowler_Path_Spin_Right", 3.20f, Wrap::Once},
    {"Bowler_ReturnBack", 2.00f, Wrap::Loop},
    {"Bowler_Cheering", 2.40f, Wrap::Once},
};
inline constexpr int kBowlerPathFastLeft = 11;
inline constexpr int kBowlerPathSpinLeft = 12;
inline constexpr int kBowlerPathFastRight = 13;
inline constexpr int kBowlerPathSpinRight = 14;

// The run-up path clips call the bowler's state setter with THROWBALL when he
// reaches the crease; the path then carries him through the delivery stride.
inline constexpr std::string_view kThrowBallFunction = "setCurrentStateTo";
inline constexpr std::string_view kThrowBallParameter = "THROWBALL";
inline constexpr float kFastPathThrowBallAt = 0.652f;  // 3.0 s of run-up
inline constexpr float kSpinPathThrowBallAt = 0.5f;    // 1.6 s of run-up
// Seconds from THROWBALL to the release: the throw clip's arm passes the top
// at this moment of the clip (at clip speed 1).
inline constexpr float kFastReleaseDelay = 0.79f;
inline constexpr float kSpinReleaseDelay = 0.72f;

// --- Fielders --------------------------------------------------------------

// The fielders' clip array, by FIELDER_STATES value.
inline constexpr std::size_t kFielderClipCount = 13;
inline constexpr ClipSpec kFielderClips[kFielderClipCount] = {
    {"Fielder_Idle", 2.00f, Wrap::Loop},
    {"Fielder_Run", 0.60f, Wrap::Loop},
    {"Fielder_PickAndThrow", 2.00f, Wrap::Once},
    {"Fielder_Walk", 1.10f, Wrap::Loop},
    {"Fielder_CatchMid", 1.60f, Wrap::Once},
    {"Fielder_CatchJump", 1.60f, Wrap::Once},
    {"Fielder_Appeal", 2.00f, Wrap::Once},
    {"Fielder_PickAndThrowNear", 1.80f, Wrap::Once},
    {"Fielder_CatchBowler", 1.60f, Wrap::Once},
    {"Fielder_DiveLeft", 1.50f, Wrap::Once},
    {"Fielder_DiveRight", 1.50f, Wrap::Once},
    {"Fielder_UnderArmThrow", 1.70f, Wrap::Once},
    {"Fielder_WaitForBall", 1.40f, Wrap::Loop},
};
// The three throws: the pick-up is scrubbed to the arriving ball until
// `pickUpEnd` (clip time = scale x travelled / distance, so the hand meets
// the ball at `scrubScale`); the ball leaves the hand at `releaseAt`.
struct FielderThrow {
  int state;  // FIELDER_STATES value
  float pickUpEnd;
  float scrubScale;
  float releaseAt;
};
inline constexpr FielderThrow kFielderThrows[3] = {
    {2, 0.375f, 0.376f, 0.613f},   // PICK_AND_THROW_TOWARD_WICKET_KEEPER (overarm)
    {7, 0.425f, 0.426f, 0.644f},   // PICK_AND_THROW_TOWARD_WICKET_KEEPER_NEAR
    {11, 0.344f, 0.345f, 0.554f},  // UNDER_ARM_THROW
};
constexpr const FielderThrow* fielderThrow(int state) {
  for (const auto& t : kFielderThrows)
    if (t.state == state) return &t;
  return nullptr;
}
// The appeal's banner shows once the appeal clip reaches this time.
inline constexpr float kFielderAppealBannerAt = 0.319f;
// Catch clips: the ball is in the hands from here.
inline constexpr float kFielderCatchAt = 0.30f;

// --- Wicket-keeper ---------------------------------------------------------

// The keeper's clips, by WICKET_KEEPER_STATES value.
inline constexpr std::size_t kKeeperClipCount = 13;
inline constexpr ClipSpec kKeeperClips[kKeeperClipCount] = {
    {"Keeper_Idle", 2.00f, Wrap::Loop},
    {"Keeper_CatchRight", 1.50f, Wrap::Once},
    {"Keeper_CatchLeft", 1.50f, Wrap::Once},
    {"Keeper_DiveRight", 1.60f, Wrap::Once},
    {"Keeper_DiveLeft", 1.60f, Wrap::Once},
    {"Keeper_StumpRight", 1.50f, Wrap::Once},
    {"Keeper_StumpLeft", 1.50f, Wrap::Once},
    {"Keeper_PickThrowBall", 1.40f, Wrap::Once},
    {"Keeper_GetReady", 1.00f, Wrap::Once},
    {"Keeper_Appeal", 1.80f, Wrap::Once},
    {"Keeper_SitToStand", 0.80f, Wrap::Once},
    {"Keeper_RunTowardsStump", 0.60f, Wrap::Loop},
    // Over before the ball's own return (1.3 s after the take), so the
    // jump's no-ball is signalled; at 1.4 s the return booked a dot first.
    {"Keeper_CatchJump", 1.20f, Wrap::Once},
};
// Catches: scrubbed up to `kKeeperScrubLimit`, clip time = scale x travelled
// / distance, so the gloves meet the ball at `kKeeperScrubScale`.
inline constexpr float kKeeperScrubLimit = 0.461f;
inline constexpr float kKeeperScrubScale = 0.471f;
// A catch ends once the clip passes this time.
inline constexpr float kKeeperCatchEnd = 0.8f;
// The stumping clip breaks the stumps at this time (the out/not-out moment).
inline constexpr float kKeeperStumpingDecisionAt = 0.74f;

// --- Umpire ----------------------------------------------------------------

// The umpire's signals, by UMPIRE_DECISION value. All play once and stop:
// every completion step waits for the umpire to stand still, so these lengths
// set the pace of the match.
inline constexpr std::size_t kUmpireClipCount = 12;
inline constexpr ClipSpec kUmpireClips[kUmpireClipCount] = {
    {"Umpire_Idle", 1.00f, Wrap::Once},
    {"Umpire_Six", 2.40f, Wrap::Once},
    {"Umpire_Out", 2.00f, Wrap::Once},
    {"Umpire_NoBall", 2.00f, Wrap::Once},
    {"Umpire_Wide", 2.00f, Wrap::Once},
    {"Umpire_Bye", 1.80f, Wrap::Once},
    {"Umpire_Four", 2.40f, Wrap::Once},
    {"Umpire_Nodding", 1.60f, Wrap::Once},
    {"Umpire_LegBye", 1.80f, Wrap::Once},
    {"Umpire_ThirdUmpire", 2.00f, Wrap::Once},
    {"Umpire_PowerPlay", 2.00f, Wrap::Once},
    {"Umpire_FreeHit", 2.00f, Wrap::Once},
};
// The signal is held fully raised between these times.
inline constexpr float kUmpireSignalFrom = 0.25f;
inline constexpr float kUmpireSignalTo = 0.8f;

// --- Stumps ----------------------------------------------------------------

// The stumps' break clips, by STUMPS_ANIMATION value (NORMAL stands them up).
inline constexpr std::size_t kStumpsClipCount = 11;
inline constexpr ClipSpec kStumpsClips[kStumpsClipCount] = {
    {"Stumps_FastBall_1", 1.20f, Wrap::Once},
    {"Stumps_FastBall_2", 1.20f, Wrap::Once},
    {"Stumps_SpinBall_1", 1.00f, Wrap::Once},
    {"Stumps_SpinBall_2", 1.00f, Wrap::Once},
    {"Stumps_StumpingLeft_1", 1.00f, Wrap::Once},
    {"Stumps_StumpingLeft_2", 1.00f, Wrap::Once},
    {"Stumps_StumpingLeft_3", 1.00f, Wrap::Once},
    {"Stumps_StumpingRight_1", 1.00f, Wrap::Once},
    {"Stumps_StumpingRight_2", 1.00f, Wrap::Once},
    {"Stumps_StumpingRight_3", 1.00f, Wrap::Once},
    {"Stumps_Normal", 0.10f, Wrap::Once},
};

// --- Props, cameras and effects --------------------------------------------

// The toss: the coin is seen only while kTossCoinShowAfter < t <= kTossCoinHideAfter.
inline constexpr ClipSpec kTossCoin = {"Toss_Coin", 3.00f, Wrap::Once};
inline constexpr float kTossCoinShowAfter = 0.336f;
inline constexpr float kTossCoinHideAfter = 0.769f;
inline constexpr ClipSpec kTossUmpire = {"Toss_Umpire", 3.00f, Wrap::Once};
inline constexpr ClipSpec kTossCaptain = {"Toss_Captain", 3.00f, Wrap::Loop};

// The pitch marker: turning while the delivery is set up, a pulse at the throw.
inline constexpr ClipSpec kMarkerRotation = {"Rotation", 2.00f, Wrap::Loop};
inline constexpr ClipSpec kMarkerScale = {"Scale", 0.50f, Wrap::Once};

// The decision effect's plane (played at speed 4 in hit-and-score).
inline constexpr ClipSpec kEffectUmpireDecision = {"EffectUmpireDecision", 2.00f, Wrap::Once};

// The cheerleaders' dance.
inline constexpr ClipSpec kCheerGirlsDance = {"CheerGirls_Dance", 1.20f, Wrap::Loop};

// Fly-overs, one per ground: "<GROUND>_GroundView"; the match waits while one plays.
inline constexpr float kGroundViewLength = 8.0f;
// Camera clips of the camera director.
inline constexpr ClipSpec kCameraFasterClip = {"Camera_FastBowlerRunUp", 4.60f, Wrap::Once};
inline constexpr ClipSpec kCameraSpinnerClip = {"Camera_SpinBowlerRunUp", 3.20f, Wrap::Once};
inline constexpr ClipSpec kCameraBackViewClip = {"Camera_BackView", 2.00f, Wrap::Once};
// Longer than the walk-in clip: it holds on the new striker once he stands.
inline constexpr ClipSpec kCameraBatsmanEntering = {"Camera_BatsmanEntering", 4.50f, Wrap::Once};
inline constexpr ClipSpec kCameraBowlerReturnBack = {"Camera_BowlerReturnBack", 3.00f, Wrap::Once};
inline constexpr ClipSpec kCameraCheerGirls = {"Camera_CheerGirls", 4.00f, Wrap::Once};

}  // namespace clip_timings
