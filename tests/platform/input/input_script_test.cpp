/*
 * Checks input scripts from text to touches and keys. The parse tests turn text into steps sorted
 * by time, or into one error that names its line, and the file test covers which paths are refused
 * before any parsing. The playback tests hand parsed steps to an InputSystem and then call it
 * frame by frame, with the frame number as the only clock, so every result falls on a known frame.
 * A script must be handed over with play() before the frames that are to run it.
 */
#include "platform/input/input_script.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/device/screen.h"
#include "platform/input/input_system.h"
#include "tests/harness/scratch_dir.h"
#include "tests/harness/stand_ins.h"

namespace eng {
namespace {

using Kind = InputScriptStep::Kind;

TEST(InputScriptParse, ReadsEveryCommandSkipsCommentsAndSortsByTime) {
  auto r = parseInputScript(
      "# menu run\n"
      "\n"
      "at 2.5 tap 480 320   # the play button\n"
      "  at 1 press 10 20\n"
      "at 1.25 move 11.5 21\n"
      "at 1.5 release 12 22\r\n"
      "at 3 swipe 100 600 100 100 0.4\n"
      "at 4 back\n"
      "at 5 key space\n"
      "at 5 key F3\n");
  ASSERT_TRUE(r.ok) << r.error;
  const auto& s = r.script.steps;
  // Ten lines, less one comment and one blank, leave eight steps. The tap written first, at 2.5,
  // comes out at index 3, behind the steps at 1, 1.25 and 1.5.
  ASSERT_EQ(s.size(), 8u);
  EXPECT_EQ(s[0].kind, Kind::Press);
  EXPECT_EQ(s[0].from, Vec2(10, 20));
  EXPECT_EQ(s[0].line, 4);
  EXPECT_EQ(s[1].kind, Kind::Move);
  EXPECT_EQ(s[1].from, Vec2(11.5f, 21));
  EXPECT_EQ(s[2].kind, Kind::Release);
  EXPECT_EQ(s[3].kind, Kind::Tap);
  EXPECT_DOUBLE_EQ(s[3].time, 2.5);
  EXPECT_EQ(s[4].kind, Kind::Swipe);
  EXPECT_EQ(s[4].to, Vec2(100, 100));
  EXPECT_DOUBLE_EQ(s[4].duration, 0.4);
  // "back" has no kind of its own: it parses to a Key step for Escape.
  EXPECT_EQ(s[5].kind, Kind::Key);
  EXPECT_EQ(s[5].key, Key::Escape);
  EXPECT_EQ(s[6].key, Key::Space);  // same time: file order kept
  EXPECT_EQ(s[7].key, Key::F3);
}

TEST(InputScriptParse, ErrorsNameTheLine) {
  struct Case {
    const char* text;
    int line;
    const char* message;
  };
  // The message need only be part of the error, so some are cut short. Numbers must use up their
  // whole word, which is why "1px" fails, and too many arguments are refused just like too few.
  const Case cases[] = {
      {"tap 1 2", 1, "expected 'at T"},
      {"# c\n\nat soon tap 1 2", 3, "bad time 'soon'"},
      {"at -1 tap 1 2", 1, "bad time"},
      {"at inf tap 1 2", 1, "bad time"},
      {"at 1", 1, "missing command"},
      {"at 1 tap 1 2\nat 2 jump 1 2", 2, "unknown command 'jump'"},
      {"at 1 tap 1", 1, "expected 'tap X Y'"},
      {"at 1 tap 1 2 3", 1, "expected 'tap X Y'"},
      {"at 1 move 1 nan", 1, "bad number 'nan'"},
      {"at 1 release 1px 2", 1, "bad number '1px'"},
      // Finite as a double, but no position a float can carry.
      {"at 1 tap 1e39 2", 1, "position '1e39' out of range (-100000 to 100000)"},
      {"at 1 press 1 -1e300", 1, "position '-1e300' out of range"},
      {"at 1 swipe 0 0 1 3e38 0.5", 1, "position '3e38' out of range"},
      {"at 1 move 100000.5 0", 1, "position '100000.5' out of range"},
      {"at 1 swipe 0 0 1 1", 1, "expected 'swipe X1 Y1 X2 Y2 DURATION'"},
      {"at 1 swipe 0 0 1 1 0", 1, "duration must be above 0"},
      {"at 1 back now", 1, "expected 'back'"},
      {"at 1 key", 1, "expected 'key NAME'"},
      {"at 1 key Hyper", 1, "unknown key 'Hyper'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto r = parseInputScript(c.text);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.errorLine, c.line);
    EXPECT_NE(r.error.find("line " + std::to_string(c.line) + ":"), std::string::npos) << r.error;
    EXPECT_NE(r.error.find(c.message), std::string::npos) << r.error;
    EXPECT_TRUE(r.script.steps.empty());
  }
}

// The bound itself is allowed, while 100000.5 in the cases above is not. The swipe's 1e6 is a
// duration, so the position bound does not apply to it.
TEST(InputScriptParse, PositionsUpToTheBoundAreKept) {
  auto r = parseInputScript("at 1 tap -100000 100000\nat 2 swipe 0 0 100000 -100000 1e6\n");
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.script.steps[0].from, Vec2(-100000, 100000));
  EXPECT_EQ(r.script.steps[1].to, Vec2(100000, -100000));
}

TEST(InputScriptParse, OffendingTokensAreShownShortAndEscaped) {
  // This word is bigger than the 16 MB limit on files, which the parser itself does not apply. The
  // error shows its first 80 characters and "...".
  const std::string huge(20u << 20, 'x');
  auto r = parseInputScript("at 1 " + huge + " 1 2");
  ASSERT_FALSE(r.ok);
  EXPECT_LT(r.error.size(), 300u);
  EXPECT_NE(r.error.find(std::string(80, 'x') + "..."), std::string::npos);
  // Control characters come out as \x1B and \x07 while the printable "[2J" between them stays, so
  // printing the error cannot drive the terminal.
  r = parseInputScript("at 1 tap 1 \x1b[2J\x07");
  ASSERT_FALSE(r.ok);
  EXPECT_EQ(r.error.find('\x1b'), std::string::npos);
  EXPECT_NE(r.error.find("\\x1B[2J\\x07"), std::string::npos) << r.error;
  // A byte-order mark at the start is not part of the first word.
  r = parseInputScript("\xEF\xBB\xBF" "at 1 tap 1 2");
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.script.steps.size(), 1u);
}

TEST(InputScriptParse, OnlyRegularFilesOfAtMost16MBAreRead) {
  const auto dir = test_harness::makeScratchDir("script_test");
  // Opening a fifo to read blocks until something writes to it, so a loader that opened first and
  // checked the file type later would hang here.
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  ASSERT_TRUE(test_harness::makeSocketFile((dir / "socket").string()));  // stands in for a device
  {
    std::ofstream big(dir / "big.txt");
    big << "at 1 tap 1 2\n";
    // Seeking to the limit and writing one byte makes the file one byte too large without writing
    // the gap. Its first line is a good command, so size is the only reason to refuse it.
    big.seekp(static_cast<std::streamoff>(kMaxInputScriptBytes));
    big << "\n";
  }
  struct Case {
    std::string path;
    const char* message;
  } cases[] = {
      {(dir / "no" / "input.txt").string(), "does not exist"},
      {(dir / "socket").string(), "is not a regular file"},
      {(dir / "fifo").string(), "is not a regular file"},
      {dir.string(), "is not a regular file"},
      {(dir / "big.txt").string(), "larger than 16 MB"},
  };
  for (const auto& c : cases) {
    auto r = loadInputScript(c.path);
    EXPECT_FALSE(r.ok) << c.path;
    EXPECT_NE(r.error.find(c.path), std::string::npos) << r.error;
    EXPECT_NE(r.error.find(c.message), std::string::npos) << r.error;
  }
  std::filesystem::remove_all(dir);
}

// Plays a script at 60 Hz, frame n at real time n/60.
class ScriptPlaybackTest : public ::testing::Test {
 protected:
  // Screen's size is shared by the whole process, so a size set by one test must not carry over to
  // the next.
  void SetUp() override { Screen::reset(); }
  void play(const char* text) {
    auto r = parseInputScript(text);
    // A failed ASSERT leaves only play(), not the test that called it, so the test would go on
    // with no script loaded.
    ASSERT_TRUE(r.ok) << r.error;
    in.playScript(std::move(r.script));
  }
  // The first call is frame 0 at time 0. After frame n has run, frameNo is n + 1, so looping while
  // frameNo <= n runs up to and including frame n.
  void frame() { in.onInput(frameNo++ / 60.0); }
  InputSystem in;
  int frameNo = 0;
};

TEST_F(ScriptPlaybackTest, TapLandsOnDocumentedFrames) {
  Screen::setSize(1920, 1280);  // canvas positions scale with the screen
  play("at 0.1 tap 100 100");
  // The tap stays down from 0.1 to 0.15, frames 6 to 9, and the Ended touch is still listed in
  // frame 9 before it goes. The phase is not looked at in rows with 0 touches.
  const struct {
    int frame;
    int touches;
    TouchPhase phase;
  } expected[] = {
      {5, 0, {}},
      {6, 1, TouchPhase::Began},  // 6/60 = 0.1
      {7, 1, TouchPhase::Stationary},
      {8, 1, TouchPhase::Stationary},
      {9, 1, TouchPhase::Ended},  // 0.15
      {10, 0, {}},
  };
  for (const auto& e : expected) {
    while (frameNo <= e.frame) frame();
    SCOPED_TRACE("frame " + std::to_string(e.frame));
    ASSERT_EQ(static_cast<int>(in.touches().size()), e.touches);
    if (e.touches) {
      EXPECT_EQ(in.touches()[0].phase, e.phase);
      // Scripts measure y from the top and touches from the bottom. At this size the scale is 2,
      // so (100, 100) becomes 200 across and 1280 - 200 = 1080 up.
      EXPECT_EQ(in.touches()[0].position, Vec2(200, 1280 - 200));
      EXPECT_EQ(in.touches()[0].tapCount, 1);
    }
  }
  EXPECT_FALSE(in.scriptPlaying());
}

TEST_F(ScriptPlaybackTest, SwipeMovesOncePerFrameAndReleasesAtTheEnd) {
  play("at 0 swipe 100 100 400 100 0.1");
  frame();
  ASSERT_EQ(in.touches().size(), 1u);
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
  EXPECT_EQ(in.touches()[0].position.x, 100);
  float lastX = 100;
  for (int f = 1; f <= 5; ++f) {
    frame();
    SCOPED_TRACE("frame " + std::to_string(f));
    ASSERT_EQ(in.touches().size(), 1u);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Moved);
    // 0.1 s is 6 frames and the swipe covers 300, so x moves on by 50 a frame: 250 at frame 3.
    EXPECT_NEAR(in.touches()[0].position.x, 100 + 300 * f / 6.0f, 0.01f);
    EXPECT_GT(in.touches()[0].position.x, lastX);
    lastX = in.touches()[0].position.x;
    // However long the frame, the swipe adds one drag event to it, not a run of small ones.
    ASSERT_EQ(in.frameEvents().size(), 1u);
    EXPECT_EQ(in.frameEvents()[0].type, InputEventType::PointerDrag);
  }
  frame();  // 6/60 = 0.1: the end
  ASSERT_EQ(in.touches().size(), 1u);
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
  // The last frame lands on the end point itself, hence the exact compare. At the reset screen
  // size the scale is 1, and y = 540 is 640 - 100.
  EXPECT_EQ(in.touches()[0].position, Vec2(400, 540));
  EXPECT_TRUE(in.getMouseButtonUp(0));
  EXPECT_FALSE(in.scriptPlaying());
}

TEST_F(ScriptPlaybackTest, BackAndKeyPressForOneFrame) {
  play("at 0.05 back\nat 0.05 key Return\nat 0.2 press 10 10\nat 0.2 release 10 10");
  // Frames 0 to 2 end at 2/60 = 0.033, before the keys are due.
  for (int f = 0; f <= 2; ++f) frame();
  EXPECT_FALSE(in.getKeyDown(Key::Escape));
  frame();  // 3/60 = 0.05
  EXPECT_TRUE(in.getKeyDown(Key::Escape));
  EXPECT_TRUE(in.getKeyDown(Key::Return));
  frame();
  EXPECT_TRUE(in.getKeyUp(Key::Escape));
  EXPECT_TRUE(in.getKeyUp(Key::Return));
  // In the frame that reports the key going up it no longer counts as held.
  EXPECT_FALSE(in.getKey(Key::Escape));

  // A press and a release at the same time still give a Began and an Ended frame.
  while (frameNo <= 12) frame();
  // Both steps are due at 0.2, which is frame 12. The press takes that frame and the release waits
  // for frame 13; in a single frame the game could miss the touch.
  EXPECT_TRUE(in.getMouseButtonDown(0));
  frame();
  EXPECT_TRUE(in.getMouseButtonUp(0));
  EXPECT_FALSE(in.scriptPlaying());
}

}  // namespace
}  // namespace eng
