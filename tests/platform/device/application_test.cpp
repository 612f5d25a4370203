#include "platform/device/application.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "platform/core/files.h"
#include "platform/core/folder_lock.h"
#include "platform/core/log.h"
#include "tests/harness/scratch_dir.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// A fresh temporary folder per test; the Application state is reset around it.
class ApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application::reset();
    root = test_harness::makeScratchDir("app_test");
  }
  void TearDown() override {
    Application::reset();
    fs::remove_all(root);
  }
  static std::string readAll(const fs::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  fs::path root;
};

// Sets an environment variable for one scope, then puts the old value back.
class EnvVar {
 public:
  EnvVar(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  ~EnvVar() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST_F(ApplicationTest, DeviceIdIsCreatedOnceAndKeptInTheDataFolder) {
  Application::setPersistentDataPath((root / "a").string());
  std::string id = Application::deviceUniqueIdentifier();
  ASSERT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
  EXPECT_EQ(Application::deviceUniqueIdentifier(), id);
  EXPECT_EQ(readAll(root / "a" / "device_id"), id + "\n");

  // A restart with the same folder reads it back.
  Application::reset();
  Application::setPersistentDataPath((root / "a").string());
  EXPECT_EQ(Application::deviceUniqueIdentifier(), id);

  // Another installation gets its own.
  Application::setPersistentDataPath((root / "b").string());
  std::string other = Application::deviceUniqueIdentifier();
  EXPECT_EQ(other.size(), 32u);
  EXPECT_NE(other, id);
}

TEST_F(ApplicationTest, DamagedDeviceIdFileIsReplaced) {
  fs::create_directories(root / "a");
  std::ofstream(root / "a" / "device_id") << "not an id";
  Application::setPersistentDataPath((root / "a").string());
  LogCapture cap;
  std::string id = Application::deviceUniqueIdentifier();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_TRUE(cap.contains("does not hold a device id"));
  Application::reset();
  Application::setPersistentDataPath((root / "a").string());
  EXPECT_EQ(Application::deviceUniqueIdentifier(), id);
}

TEST_F(ApplicationTest, DeviceIdOnAFullDiskOrInAFifo) {
  fs::create_directories(root / "a");
  Application::setPersistentDataPath((root / "a").string());
  setWriteFaultForTests([](WriteStep step, const std::string&) { return step == WriteStep::Sync ? ENOSPC : 0; });
  LogCapture cap;
  EXPECT_EQ(Application::deviceUniqueIdentifier().size(), 32u);
  setWriteFaultForTests(nullptr);
  EXPECT_TRUE(cap.contains("the device id not saved"));
  EXPECT_FALSE(fs::exists(root / "a" / "device_id"));
  EXPECT_FALSE(fs::exists(root / "a" / "device_id.tmp"));

  // A FIFO in its place is not read (that would wait forever).
  Application::reset();
  fs::create_directories(root / "b");
  ASSERT_EQ(::mkfifo((root / "b" / "device_id").c_str(), 0600), 0);
  Application::setPersistentDataPath((root / "b").string());
  EXPECT_EQ(Application::deviceUniqueIdentifier().size(), 32u);
}

// The files of the data folder go only to the folder the runner holds: moved
// meanwhile, the device id is kept in it, not in a folder made at its path;
// while no folder is held yet (no room to make it), nowhere.
TEST_F(ApplicationTest, TheDeviceIdGoesOnlyToTheFolderHeld) {
  const fs::path folder = root / "data", moved = root / "moved";
  fs::create_directories(folder);
  Application::setPersistentDataPath(folder.string());
  Application::setHeldDataFolder(Application::kNoDataFolderYet);
  LogCapture cap;
  EXPECT_EQ(Application::deviceUniqueIdentifier().size(), 32u);
  EXPECT_TRUE(cap.contains("the device id not saved"));
  EXPECT_TRUE(fs::is_empty(folder));

  const FolderLock lock(folder.string());
  ASSERT_EQ(lock.state(), FolderLock::State::Held);
  fs::rename(folder, moved);
  fs::create_directories(folder);
  Application::setHeldDataFolder(lock.reach().path);
  const std::string id = Application::deviceUniqueIdentifier();
  EXPECT_EQ(readAll(moved / "device_id"), id + "\n");
  EXPECT_TRUE(fs::is_empty(folder));
  EXPECT_EQ(Application::dataFolder(), folder.string());  // what the logs and the player are told

  Application::setHeldDataFolder("");
  EXPECT_EQ(Application::persistentDataPath(), folder.string());
}

TEST_F(ApplicationTest, LoggedAddressesCarryNoSecrets) {
  Application::setOpenUrlRecordOnly(true);
  LogCapture cap;
  EXPECT_TRUE(Application::openURL("https://user:hunter2@example.org/privacy?token=abc#frag"));
  EXPECT_FALSE(Application::openURL("ftp://user:hunter2@example.org/x?token=abc"));
  for (const auto& line : cap.lines()) {
    EXPECT_EQ(line.text.find("hunter2"), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("token"), std::string::npos) << line.text;
  }
  EXPECT_TRUE(cap.contains("https://example.org/privacy"));
  struct Case {
    const char* url;
    const char* logged;
  } cases[] = {
      {"https://a:b@h.org:8443/p/q?x=1#y", "https://h.org:8443/p/q"},
      {"http://h.org?x", "http://h.org"},
      {"http://h.org/a\r\nb", "http://h.org/a\\x0D\\x0Ab"},
      {"no address", "(not a web address)"},
  };
  for (const auto& c : cases) EXPECT_EQ(log::loggableUrl(c.url), c.logged) << c.url;
}

TEST_F(ApplicationTest, DataFolderDefaultsAndIsCreated) {
  {
    EnvVar xdg("XDG_DATA_HOME", (root / "xdg").c_str());
    EXPECT_EQ(Application::persistentDataPath(), (root / "xdg" / "cricket").string());
    EXPECT_TRUE(fs::is_directory(root / "xdg" / "cricket"));
  }
  {
    EnvVar xdg("XDG_DATA_HOME", nullptr);
    EnvVar home("HOME", root.c_str());
    EXPECT_EQ(Application::persistentDataPath(), (root / ".local/share/cricket").string());
    EXPECT_TRUE(fs::is_directory(root / ".local/share/cricket"));
  }
  Application::setPersistentDataPath((root / "x" / "y").string());
  EXPECT_EQ(Application::persistentDataPath(), (root / "x" / "y").string());
  EXPECT_TRUE(fs::is_directory(root / "x" / "y"));
}

TEST_F(ApplicationTest, OpenUrlAcceptsOnlyWebAddresses) {
  struct Case {
    const char* url;
    bool accepted;
  };
  const Case cases[] = {
      {"", false},
      {"http://", false},
      {"ftp://example.org/file", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"-http://example.org", false},
      {"http://example.org/a b", false},
      {"https://example.org/\n--help", false},
      {"https://example.org/store?id=1&ref=menu", true},
      {"HTTP://EXAMPLE.ORG", true},
  };
  Application::setOpenUrlRecordOnly(true);
  std::vector<std::string> accepted;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    LogCapture cap;
    EXPECT_EQ(Application::openURL(c.url), c.accepted);
    if (c.accepted) accepted.push_back(c.url);
    else EXPECT_TRUE(cap.contains("refused"));
  }
  EXPECT_EQ(Application::openedUrls(), accepted);
}

TEST_F(ApplicationTest, OpenUrlPassesTheAddressAsOneArgumentWithoutAShell) {
  // A stand-in browser launcher first on PATH writes down what it was given.
  fs::path bin = root / "bin";
  fs::create_directories(bin);
  fs::path out = root / "args.txt";
  {
    std::ofstream script(bin / "xdg-open");
    script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out.string() << ".tmp'\nmv '" << out.string()
           << ".tmp' '" << out.string() << "'\n";
  }
  fs::permissions(bin / "xdg-open", fs::perms::owner_all);
  std::string path = bin.string() + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
  EnvVar pathVar("PATH", path.c_str());

  const std::string url = "https://example.org/?q=$(touch${IFS}" + (root / "pwned").string() + ")&x=`id`;echo";
  ASSERT_TRUE(Application::openURL(url));
  // The launcher runs on its own; a minute is a guard, not a pace.
  const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!fs::exists(out) && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(fs::exists(out)) << "the launcher did not run";
  EXPECT_EQ(readAll(out), "1\n" + url + "\n");
  EXPECT_FALSE(fs::exists(root / "pwned"));
}

TEST_F(ApplicationTest, SystemLanguageFromLocale) {
  struct Case {
    const char* lang;
    const char* name;
  };
  const Case cases[] = {
      {"en_US.UTF-8", "English"},    {"en_GB", "English"},      {"fr_FR.UTF-8", "French"},
      {"de_DE@euro", "German"},      {"pt_BR.UTF-8", "Portuguese"}, {"nb_NO.UTF-8", "Norwegian"},
      {"zh_CN.UTF-8", "ChineseSimplified"}, {"zh_TW.UTF-8", "ChineseTraditional"},
      {"ja_JP.eucJP", "Japanese"},   {"C", "English"},          {"POSIX", "English"},
      {"C.UTF-8", "English"},        {"xx_YY.UTF-8", "Unknown"},
  };
  EnvVar all("LC_ALL", nullptr), messages("LC_MESSAGES", nullptr);
  for (const Case& c : cases) {
    EnvVar lang("LANG", c.lang);
    EXPECT_EQ(Application::systemLanguage(), c.name) << c.lang;
  }
  {
    EnvVar lang("LANG", nullptr);
    EXPECT_EQ(Application::systemLanguage(), "English");
  }
  EnvVar lang("LANG", "en_US.UTF-8");
  EnvVar overrideAll("LC_ALL", "es_ES.UTF-8");
  EXPECT_EQ(Application::systemLanguage(), "Spanish");
}

TEST_F(ApplicationTest, FactsAndOverrides) {
  EXPECT_EQ(Application::platformName(), "Linux");
  Application::setPlatformNameOverride("Android");
  EXPECT_EQ(Application::platformName(), "Android");
  EXPECT_FALSE(Application::isEditor());
  EXPECT_EQ(Application::version(), "1.0");
  EXPECT_FALSE(Application::identifier().empty());
  EXPECT_EQ(Application::operatingSystem().rfind("Linux ", 0), 0u);
  Application::setOperatingSystemOverride("Android OS 13 / API-33");
  EXPECT_EQ(Application::operatingSystem(), "Android OS 13 / API-33");
  EXPECT_FALSE(Application::deviceModel().empty());
  EXPECT_GT(Application::systemMemorySize(), 0);

  EXPECT_FALSE(Application::quitRequested());
  Application::quit();
  EXPECT_TRUE(Application::quitRequested());
  Application::reset();
  EXPECT_FALSE(Application::quitRequested());
  EXPECT_EQ(Application::platformName(), "Linux");
}

}  // namespace
}  // namespace eng
