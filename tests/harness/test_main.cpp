// The main of every test binary. The binary runs with HOME pointed at a fresh
// empty folder of its own (the XDG data, config and state folders inside it, the
// cache folder beside it for the GL driver), so no test can touch the user's
// files; a test that leaves anything in that home fails, naming what it wrote.
// The temporary folder (TMPDIR) is one beside it too, so whatever scratch
// folder a test makes goes with the rest when the binary ends, whether its
// tests passed or failed.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace {

class HomeGuard : public testing::EmptyTestEventListener {
 public:
  explicit HomeGuard(fs::path home) : home_(std::move(home)) {}

  void OnTestStart(const testing::TestInfo&) override { clear(); }
  void OnTestEnd(const testing::TestInfo&) override {
    std::string written;
    int count = 0;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(home_, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
      if (++count <= 5) written += " ~/" + it->path().lexically_relative(home_).string();
    }
    if (count > 5) written += " and " + std::to_string(count - 5) + " more";
    // Reported while the test is still current, so the failure is the test's own.
    if (count > 0) ADD_FAILURE() << "wrote under the home folder (use a temporary data folder):" << written;
    clear();
  }

 private:
  void clear() {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(home_, ec)) fs::remove_all(entry.path(), ec);
  }
  fs::path home_;
};

// A fresh folder under the system's temporary folder, removed when the binary ends.
struct ScratchHome {
  ScratchHome() {
    std::string tmpl = (fs::temp_directory_path() / "cricket-test-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) {
      std::perror("test harness: cannot make a temporary home folder");
      std::exit(1);
    }
    root = tmpl;
    home = root / "home";
    fs::create_directory(home);
    fs::create_directory(root / "tmp");
    const std::pair<const char*, fs::path> vars[] = {
        {"TMPDIR", root / "tmp"},
        {"HOME", home},
        {"XDG_DATA_HOME", home / ".local/share"},
        {"XDG_CONFIG_HOME", home / ".config"},
        {"XDG_STATE_HOME", home / ".local/state"},
        {"XDG_CACHE_HOME", root / "cache"},
    };
    for (const auto& [name, value] : vars) ::setenv(name, value.c_str(), 1);
  }
  ~ScratchHome() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  fs::path root, home;
};

}  // namespace

int main(int argc, char** argv) {
  // A death test's child is this binary run again: it keeps the parent's home
  // (it inherits the environment) and ends without cleaning up.
  bool deathTestChild = false;
  for (int i = 1; i < argc; ++i) deathTestChild |= std::strstr(argv[i], "gtest_internal_run_death_test") != nullptr;
  std::optional<ScratchHome> scratch;
  if (!deathTestChild) scratch.emplace();
  testing::InitGoogleTest(&argc, argv);
  if (scratch) testing::UnitTest::GetInstance()->listeners().Append(new HomeGuard(scratch->home));
  return RUN_ALL_TESTS();
}
