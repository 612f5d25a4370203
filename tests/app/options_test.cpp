/*
 * Checks app::parseOptions with one full valid command line, a table of refused ones, the plain
 * switches and the form of the error messages. The error string is shared by all the checks and
 * cleared before each refusal, so the text examined belongs to the call just made. Successful
 * results are asserted before their fields are read, since reading an empty one would be
 * undefined.
 */
#include <gtest/gtest.h>

#include "app/options.h"

namespace {
// A command line and a fragment its error must contain. Matching a fragment leaves the rest of the
// wording free to change.
struct Case {
  std::vector<std::string> args;
  bool ok;
  const char* errorPart;
};
}  // namespace

TEST(OptionsTest, ParsesEveryOptionAndRefusesBadOnes) {
  std::string error;
  auto o = app::parseOptions({"--seconds", "2.5", "--data-dir", "saves/x", "--seed", "7", "--input",
                              "s.txt", "--screenshot-at", "4", "shot.png", "--width", "1280", "--height", "720"},
                             error);
  ASSERT_TRUE(o) << error;
  EXPECT_FALSE(o->headless);
  EXPECT_DOUBLE_EQ(o->seconds, 2.5);
  EXPECT_EQ(o->dataDir, "saves/x");
  // value() throws when no seed was stored, so an ignored option fails the test as well.
  EXPECT_EQ(o->seed.value(), 7u);
  EXPECT_EQ(o->inputFile, "s.txt");
  EXPECT_DOUBLE_EQ(o->screenshotAt, 4);
  EXPECT_EQ(o->screenshotFile, "shot.png");
  EXPECT_EQ(o->width, 1280);
  EXPECT_EQ(o->height, 720);

  // The forms "nan", "inf", "0x10" and " 5" are all accepted by the C library's strtod, so these
  // rows fail if the parser relies on that conversion alone. The headless conflict is listed in
  // both orders, so the check cannot depend on which option comes first.
  const Case bad[] = {
      {{"--seconds"}, false, "needs"},
      {{"--seconds", "abc"}, false, "--seconds"},
      {{"--seconds", "-1"}, false, "--seconds"},
      {{"--seed", "x"}, false, "--seed"},
      {{"--screenshot-at", "4"}, false, "needs 2"},
      {{"--width", "10"}, false, "--width"},
      {{"--bogus"}, false, "unknown option"},
      {{"--seconds", "nan"}, false, "--seconds"},
      {{"--seconds", "inf"}, false, "--seconds"},
      {{"--seconds", "0x10"}, false, "--seconds"},
      {{"--seconds", " 5"}, false, "--seconds"},
      {{"--screenshot-at", "infinity", "a.png"}, false, "--screenshot-at"},
      {{"--screenshot-at", "1", ""}, false, "--screenshot-at"},
      {{"--data-dir", ""}, false, "empty name"},
      {{"--asset-dir", ""}, false, "empty name"},
      // Headless runs draw nothing: a screenshot would silently never be written.
      {{"--headless", "--screenshot-at", "1", "a.png"}, false, "--screenshot-at needs a window"},
      {{"--screenshot-at", "1", "a.png", "--headless"}, false, "--screenshot-at needs a window"},
  };
  for (const auto& c : bad) {
    error.clear();
    EXPECT_FALSE(app::parseOptions(c.args, error)) << c.args[0];
    EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
  }

  o = app::parseOptions({"--headless", "--fullscreen", "--help"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->headless && o->fullscreen && o->help);

  // A decimal exponent is still a decimal number.
  o = app::parseOptions({"--seconds", "1e1"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_DOUBLE_EQ(o->seconds, 10);

  // Messages quote at most 80 characters of an argument, control bytes escaped.
  error.clear();
  // 20u << 20 makes an argument of 20,971,520 characters, so a message quoting it whole would
  // break the limit at once. With 80 quoted characters, up to 119 are left for the wording.
  EXPECT_FALSE(app::parseOptions({std::string(20u << 20, 'y')}, error));
  EXPECT_LT(error.size(), 200u);
  error.clear();
  // The argument is a 1, the escape byte and then "[31m". The raw byte must be gone from the
  // message and its visible form, with a capital B, must be there.
  EXPECT_FALSE(app::parseOptions({"--seconds", "1\x1b[31m"}, error));
  EXPECT_EQ(error.find('\x1b'), std::string::npos);
  EXPECT_NE(error.find("\\x1B[31m"), std::string::npos) << error;
}
