#include <gtest/gtest.h>

#include "app/options.h"

namespace {
struct Case {
  std::vector<std::string> args;
  bool ok;
  const char* errorPart;
};
}  // namespace

TEST(OptionsTest, ParsesEveryOptionAndRefusesBadOnes) {
  std::string error;
  auto o = app::parseOptions({"--headless", "--seconds", "2.5", "--data-dir", "/tmp/x", "--seed", "7", "--input",
                              "s.txt", "--screenshot-at", "4", "shot.png", "--width", "1280", "--height", "720"},
                             error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->headless);
  EXPECT_DOUBLE_EQ(o->seconds, 2.5);
  EXPECT_EQ(o->dataDir, "/tmp/x");
  EXPECT_EQ(o->seed.value(), 7u);
  EXPECT_EQ(o->inputFile, "s.txt");
  EXPECT_DOUBLE_EQ(o->screenshotAt, 4);
  EXPECT_EQ(o->screenshotFile, "shot.png");
  EXPECT_EQ(o->width, 1280);
  EXPECT_EQ(o->height, 720);

  const Case bad[] = {
      {{"--seconds"}, false, "needs"},
      {{"--seconds", "abc"}, false, "--seconds"},
      {{"--seconds", "-1"}, false, "--seconds"},
      {{"--seed", "x"}, false, "--seed"},
      {{"--screenshot-at", "4"}, false, "needs 2"},
      {{"--width", "10"}, false, "--width"},
      {{"--bogus"}, false, "unknown option"},
  };
  for (const auto& c : bad) {
    error.clear();
    EXPECT_FALSE(app::parseOptions(c.args, error)) << c.args[0];
    EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
  }
}
