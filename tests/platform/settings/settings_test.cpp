/*
 * Pins down how settings are found: a test override comes first, then an environment variable,
 * then the JSON file. Settings keeps its state in static calls, so the fixture resets it before
 * and after each test and undoes the environment changes made through setEnv. The tests write
 * small files into a scratch folder, load them and read keys back, with LogCapture watching what
 * is reported. A load that fails must leave nothing behind from the load before it. The last test
 * reads the real settings file and its documentation from the source tree.
 */
#include "platform/settings/settings.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/log.h"
#include "tests/harness/scratch_dir.h"

namespace fs = std::filesystem;
using eng::Settings;

namespace {

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Settings::reset();
    dir_ = test_harness::makeScratchDir("settings_test");
  }
  void TearDown() override {
    // Environment variables belong to the whole process and would otherwise override the file in
    // later tests.
    for (const auto& name : envSet_) ::unsetenv(name.c_str());
    Settings::reset();
    fs::remove_all(dir_);
  }
  std::string write(const std::string& text, const std::string& name = "settings.json") {
    const auto path = (dir_ / name).string();
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // caller loads it.
    std::ofstream(path) << text;
    return path;
  }
  void setEnv(const std::string& name, const std::string& value) {
    ::setenv(name.c_str(), value.c_str(), 1);
    // A name may be listed twice; unsetting an absent variable does no harm.
    envSet_.push_back(name);
  }
  fs::path dir_;
  std::vector<std::string> envSet_;
};

TEST_F(SettingsTest, EnvironmentNameIsPrefixedUpperSnakeCase) {
  // Snake case and camel case spellings of a key meet in the same variable. A hyphen becomes an
  // underscore, and a digit starts no new word: shop2Url gives SHOP2_URL.
  struct Case {
    const char* key;
    const char* env;
  } cases[] = {
      {"analytics_service_base_url", "CRICKET_ANALYTICS_SERVICE_BASE_URL"},
      {"analytics_api_key", "CRICKET_ANALYTICS_API_KEY"},
      {"analyticsServiceBaseUrl", "CRICKET_ANALYTICS_SERVICE_BASE_URL"},
      {"AnalyticsApiKey", "CRICKET_ANALYTICS_API_KEY"},
      {"ads-fill", "CRICKET_ADS_FILL"},
      {"shop2Url", "CRICKET_SHOP2_URL"},
  };
  for (const auto& c : cases) EXPECT_EQ(Settings::environmentName(c.key), c.env) << c.key;
}

TEST_F(SettingsTest, ReadsStringsMapsAndOtherScalarsFromTheFile) {
  ASSERT_TRUE(Settings::load(write(R"({"a":"x","n":3,"b":true,"z":null,"m":{"k1":"v1","k2":"v2"}})")));
  EXPECT_EQ(Settings::get("a"), "x");
  EXPECT_EQ(Settings::get("n"), "3");
  EXPECT_EQ(Settings::get("b"), "true");
  EXPECT_EQ(Settings::get("z"), "");
  EXPECT_EQ(Settings::get("missing"), "");
  // A null in the file counts as not set, though the key is there.
  EXPECT_FALSE(Settings::has("z"));
  EXPECT_TRUE(Settings::has("a"));
  EXPECT_EQ(Settings::get("m"), "");  // a map has no string value
  const auto m = Settings::getMap("m");
  EXPECT_EQ(m.size(), 2u);
  EXPECT_EQ(m.at("k2"), "v2");
  EXPECT_TRUE(Settings::getMap("a").empty());
}

TEST_F(SettingsTest, TestOverrideBeatsEnvironmentWhichBeatsTheFile) {
  ASSERT_TRUE(Settings::load(write(R"({"analytics_api_key":"from-file","m":{"a":"1"}})")));
  EXPECT_EQ(Settings::get("analytics_api_key"), "from-file");
  setEnv("CRICKET_ANALYTICS_API_KEY", "from-env");
  EXPECT_EQ(Settings::get("analytics_api_key"), "from-env");
  Settings::setForTests("analytics_api_key", "from-test");
  EXPECT_EQ(Settings::get("analytics_api_key"), "from-test");

  // A key absent from the file can still come from the environment.
  setEnv("CRICKET_ANALYTICS_SERVICE_BASE_URL", "http://127.0.0.1:1");
  EXPECT_EQ(Settings::get("analytics_service_base_url"), "http://127.0.0.1:1");

  // Maps: a JSON object in the variable; anything else is no map.
  setEnv("CRICKET_M", R"({"a":"2","b":"3"})");
  EXPECT_EQ(Settings::getMap("m").at("a"), "2");
  setEnv("CRICKET_M", "{not json");
  // The file still holds a map for this key, but a malformed variable does not fall back to it.
  EXPECT_TRUE(Settings::getMap("m").empty());
}

TEST_F(SettingsTest, MissingOrMalformedFileLeavesEveryKeyEmpty) {
  ASSERT_TRUE(Settings::load(write(R"({"a":"x"})")));
  EXPECT_FALSE(Settings::load((dir_ / "nope.json").string()));
  EXPECT_EQ(Settings::get("a"), "");
  // A cut-off object, two valid documents whose root is not an object, and an empty file.
  for (const char* text : {"{\"a\":", "[1,2]", "\"text\"", ""}) {
    // A good load comes first in each round, so a stale "x" would show if the bad load left it in
    // place.
    ASSERT_TRUE(Settings::load(write(R"({"a":"x"})")));
    EXPECT_FALSE(Settings::load(write(text))) << text;
    EXPECT_EQ(Settings::get("a"), "") << text;
  }
}

TEST_F(SettingsTest, HostileFilesAreReportedAndIgnored) {
  // The brackets balance, so this is valid JSON and only its depth can be the reason to refuse it.
  const std::string deep = "{\"x\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
  // 2u << 20 is 2097152 characters in an otherwise valid string, so size alone is at fault.
  const std::string huge = "{\"a\":\"" + std::string(2u << 20, 'y') + "\"}";
  const auto fifo = dir_ / "fifo.json";
  // Opening a FIFO for reading normally blocks until a writer appears, so a loader that simply
  // opened it would hang here.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    std::string path;
    const char* logged;
  } cases[] = {
      {write(deep, "deep.json"), "nested too deeply"},
      {write("{\"m\":{\"k\":" + std::string(40, '[') + std::string(40, ']') + "}}", "map.json"), "nested too deeply"},
      {write(huge, "huge.json"), "is too large"},
      {fifo.string(), "is not a regular file"},
      {dir_.string(), "is not a regular file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.logged);
    ASSERT_TRUE(Settings::load(write(R"({"a":"x"})")));
    // Created after the good load, so the messages checked below belong to the refused one.
    eng::LogCapture cap;
    EXPECT_FALSE(Settings::load(c.path));
    EXPECT_EQ(Settings::get("a"), "");
    EXPECT_TRUE(cap.contains(c.logged));
    EXPECT_TRUE(cap.contains("ignored, every setting is empty"));
  }
  // The same limits hold for a map given in the environment.
  setEnv("CRICKET_DEEP_MAP", "{\"k\":" + std::string(1000, '[') + std::string(1000, ']') + "}");
  EXPECT_TRUE(Settings::getMap("deep_map").empty());
}

TEST_F(SettingsTest, LogsKeyNamesButNeverValues) {
  eng::LogCapture cap;
  setEnv("CRICKET_ANALYTICS_API_KEY", "env-secret-123");
  ASSERT_TRUE(Settings::load(write(R"({"analytics_api_key":"file-secret-456","m":{"x":"map-secret-789"}})")));
  EXPECT_EQ(Settings::get("analytics_api_key"), "env-secret-123");
  EXPECT_TRUE(cap.contains("analytics_api_key"));
  EXPECT_TRUE(cap.contains("CRICKET_ANALYTICS_API_KEY"));
  // The searched texts stop before the digits, so a value logged only in part is caught too.
  for (const char* secret : {"env-secret", "file-secret", "map-secret"}) EXPECT_FALSE(cap.contains(secret)) << secret;
}

// The shipped file holds only empty values, and docs/settings.md describes every key.
TEST_F(SettingsTest, ShippedFileIsEmptyAndDocumented) {
  std::ifstream in(std::string(ENG_SOURCE_DIR) + "/settings/settings.json");
  ASSERT_TRUE(in);
  std::stringstream buf;
  buf << in.rdbuf();
  // The last argument turns exceptions off; a parse error then gives a discarded value, which
  // fails the is_object check.
  const auto j = nlohmann::json::parse(buf.str(), nullptr, false);
  ASSERT_TRUE(j.is_object());
  EXPECT_TRUE(j.contains("analytics_service_base_url"));
  EXPECT_TRUE(j.contains("analytics_api_key"));

  std::ifstream docIn(std::string(ENG_SOURCE_DIR) + "/docs/settings.md");
  ASSERT_TRUE(docIn);
  std::stringstream doc;
  doc << docIn.rdbuf();
  for (auto it = j.begin(); it != j.end(); ++it) {
    const auto& v = it.value();
    EXPECT_TRUE((v.is_string() && v.get<std::string>().empty()) || (v.is_object() && v.empty())) << it.key();
    // The backticks make the whole key match, so a key that is merely part of a longer documented
    // name does not pass.
    EXPECT_NE(doc.str().find("`" + it.key() + "`"), std::string::npos) << it.key() << " not in docs/settings.md";
    EXPECT_NE(doc.str().find(Settings::environmentName(it.key())), std::string::npos) << it.key();
  }

  // The build copies it next to the assets, where the runner looks for it.
  EXPECT_TRUE(Settings::load(std::string(ENG_BINARY_DIR) + "/settings.json"));
}

}  // namespace
