// Run by harness.home_guard, which expects WritesUnderHome to fail and
// WritesNothing to pass, and by harness.scratch_removed, which runs
// FailsWithAScratchFolder alone and checks that its folder is gone after.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace fs = std::filesystem;

TEST(HomeGuardProbe, WritesUnderHome) {
  const fs::path home = std::getenv("HOME");
  fs::create_directories(home / ".local/share/cricket");
  std::ofstream(home / ".local/share/cricket/device_id") << "0123";
}

TEST(HomeGuardProbe, WritesNothing) {
  // The scratch home is a fresh temporary folder, not the user's.
  const fs::path home = std::getenv("HOME");
  if (home.parent_path().filename().string().rfind("cricket-test-", 0) != 0)
    ADD_FAILURE() << "the user's home is in use: " << home;
  EXPECT_TRUE(fs::is_empty(home));
}

TEST(HomeGuardProbe, FailsWithAScratchFolder) {
  const fs::path dir = fs::temp_directory_path() / "probe_scratch";
  fs::create_directories(dir / "inner");
  std::ofstream(dir / "inner/file") << "left behind";
  std::cout << "scratch: " << fs::canonical(dir).string() << std::endl;
  FAIL() << "fails before any clean-up of its own";
}
