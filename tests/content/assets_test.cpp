// The generated asset folder: every interface picture and sound the game
// names exists and decodes, strips have the cells the screens crop, button
// faces come in distinct pairs, loops wrap without a jump, the skin loads
// with its font, and the generator writes the same bytes every run.
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/assetgen/layout_table.h"
#include "platform/gui/gui_skin.h"
#include "platform/resources/audio_clip.h"
#include "platform/resources/font.h"
#include "platform/resources/resources.h"
#include "platform/resources/texture.h"
#include "tests/harness/scratch_dir.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

const std::string kAssets = ENG_BINARY_DIR "/assets";

class GeneratedAssets : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Resources::resetForTests();
    eng::Resources::setAssetRoot(kAssets);
  }
  void TearDown() override { eng::Resources::resetForTests(); }

  static std::shared_ptr<eng::Texture> texture(const std::string& name) {
    return eng::Resources::load<eng::Texture>("TEXTURES/" + name);
  }
};

// The member names, from the one list of them.
const std::vector<std::string>& imageNames() {
  static const std::vector<std::string> names = {
#define X(name) #name,
#include "framework/image_type_list.h"
#undef X
  };
  return names;
}
const std::vector<std::string>& soundNames() {
  static const std::vector<std::string> names = {
#define X(name) #name,
#include "framework/sound_clip_list.h"
#undef X
  };
  return names;
}

TEST_F(GeneratedAssets, EveryPictureDecodes) {
  ASSERT_EQ(imageNames().size(), 635u);
  std::vector<std::string> names = imageNames();
  for (const auto& e : assetgen::extraTextureNames()) names.push_back(e);
  for (const auto& name : names) {
    const auto tex = texture(name);
    ASSERT_NE(tex, nullptr) << name;
    EXPECT_GT(tex->width(), 0) << name;
    EXPECT_GT(tex->height(), 0) << name;
    // Something is drawn: not a fully transparent picture.
    const auto& px = tex->pixels();
    bool visible = false;
    for (size_t i = 3; i < px.size() && !visible; i += 4) visible = px[i] > 0;
    EXPECT_TRUE(visible) << name << " is empty";
    eng::Resources::unload(tex);
  }
}

TEST_F(GeneratedAssets, PicturesHaveTheTableSizes) {
  for (const auto& l : assetgen::layoutTable()) {
    const auto tex = texture(l.name);
    ASSERT_NE(tex, nullptr) << l.name;
    EXPECT_EQ(tex->width(), l.width) << l.name;
    EXPECT_EQ(tex->height(), l.height) << l.name;
  }
}

// What the screens crop, independent of the table: a table edit that breaks
// a screen's arithmetic fails here.
TEST_F(GeneratedAssets, CroppedStripsMatchTheScreens) {
  struct Strip {
    const char* name;
    float cellW, cellH;
    int cols, rows;
  };
  const Strip strips[] = {
      {"TEX_CAMERA_SPRITE", 162, 21, 2, 1},          {"TEX_CONTROLS_SPRITE", 177, 21, 3, 1},
      {"TEX_SOUND_SPRITE", 44, 20, 2, 1},            {"TEX_BALL_SPIN_ARROWS", 103, 38, 5, 1},
      {"TEX_HUD_BALL_SPEED_TEXT", 36, 13, 3, 1},     {"TEX_SPRITE_BAT", 22, 27, 3, 1},
      {"TEX_BATBOWL_SPRITE", 117, 20, 2, 1},         {"TEX_COUNTRY_NAME_CENTER_UPPERLEFT", 163, 20, 1, 8},
      {"TEX_COUNTRY_NAME_CENTER_UPPERRIGHT", 163, 20, 1, 8}, {"TEX_COUNTRY_NAME_CENTER", 186, 21.75f, 1, 8},
      {"TEX_COUNTRY_NAME_CENTER_171x112", 215, 55.75f, 1, 8}, {"TEX_COUNTRYNAME_INNINGS_LEFT", 291, 31.875f, 1, 8},
      {"TEX_OVERS", 123, 25, 1, 5},                  {"TEX_BETAMOUNT", 80, 22, 1, 10},
      {"TEX_BETAMOUNT_TOURNAMENT", 80, 24, 1, 10},   {"TEX_GROUPS", 95.5f, 18, 2, 1},
      {"TEX_MATCH_CATEGORY", 342, 32, 3, 1},         {"TEX_DUCK_SPRITE", 155, 115, 3, 3},
  };
  for (const auto& s : strips) {
    const auto tex = texture(s.name);
    ASSERT_NE(tex, nullptr) << s.name;
    EXPECT_FLOAT_EQ(static_cast<float>(tex->width()), s.cellW * s.cols) << s.name;
    EXPECT_FLOAT_EQ(static_cast<float>(tex->height()), s.cellH * s.rows) << s.name;
    const auto* l = assetgen::findLayout(s.name);
    ASSERT_NE(l, nullptr) << s.name;
    EXPECT_EQ(l->cols, s.cols) << s.name;
    EXPECT_EQ(l->rows, s.rows) << s.name;
  }
}

// Each cell of a strip shows something, and not the same as the next cell:
// text drawn across a cell edge or into the wrong cell shows up here.
TEST_F(GeneratedAssets, StripCellsAreFilledAndDistinct) {
  for (const auto& l : assetgen::layoutTable()) {
    const int cells = l.cols * l.rows;
    if (cells < 2) continue;
    const auto tex = texture(l.name);
    ASSERT_NE(tex, nullptr) << l.name;
    const float cw = static_cast<float>(tex->width()) / l.cols, ch = static_cast<float>(tex->height()) / l.rows;
    std::vector<std::vector<uint8_t>> rgba(static_cast<size_t>(cells));
    for (int c = 0; c < cells; ++c) {
      // The cell's inner pixels (a half-pixel margin for fractional cells).
      const int x0 = static_cast<int>(std::ceil((c % l.cols) * cw)), x1 = static_cast<int>(std::floor((c % l.cols + 1) * cw));
      const int y0 = static_cast<int>(std::ceil((c / l.cols) * ch)), y1 = static_cast<int>(std::floor((c / l.cols + 1) * ch));
      int opaque = 0;
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
          const uint8_t* p = &tex->pixels()[(static_cast<size_t>(y) * tex->width() + x) * 4];
          rgba[static_cast<size_t>(c)].insert(rgba[static_cast<size_t>(c)].end(), p, p + 4);
          opaque += p[3] > 128;
        }
      EXPECT_GT(opaque, 0) << l.name << " cell " << c << " is empty";
    }
    for (int c = 1; c < cells; ++c) {
      if (rgba[static_cast<size_t>(c)].size() == rgba[static_cast<size_t>(c - 1)].size()) {
        EXPECT_FALSE(rgba[static_cast<size_t>(c)] == rgba[static_cast<size_t>(c - 1)]) << l.name << " cells " << c - 1 << ", " << c;
      }
    }
  }
}

// Every button pair: both faces the same size, and the pressed one visibly different.
TEST_F(GeneratedAssets, PressedFacesDifferFromResting) {
  int pairs = 0;
  for (const auto& name : imageNames()) {
    const size_t at = name.rfind("_NORMAL");
    if (name.rfind("BTN_", 0) != 0 || at == std::string::npos || at + 7 != name.size()) continue;
    const std::string active = name.substr(0, at) + "_ACTIVE";
    if (std::find(imageNames().begin(), imageNames().end(), active) == imageNames().end()) continue;
    const auto n = texture(name), a = texture(active);
    ASSERT_NE(n, nullptr) << name;
    ASSERT_NE(a, nullptr) << active;
    ASSERT_EQ(n->width(), a->width()) << name;
    ASSERT_EQ(n->height(), a->height()) << name;
    double diff = 0;
    for (size_t i = 0; i < n->pixels().size(); ++i) diff += std::abs(n->pixels()[i] - a->pixels()[i]);
    diff /= static_cast<double>(n->pixels().size());
    EXPECT_GT(diff, 4.0) << name << " and " << active << " look the same";
    ++pairs;
  }
  EXPECT_GT(pairs, 100);
}

TEST_F(GeneratedAssets, EverySoundDecodesAt44kMono) {
  ASSERT_EQ(soundNames().size(), 35u);
  for (const auto& name : soundNames()) {
    const auto clip = eng::Resources::load<eng::AudioClip>("SOUNDS/" + name);
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_EQ(clip->sampleRate(), 44100) << name;
    EXPECT_EQ(clip->channels(), 1) << name;
    EXPECT_GT(clip->length(), 0.02f) << name;
    const auto& s = clip->samples();
    const int peak = std::abs(*std::max_element(s.begin(), s.end(), [](int16_t x, int16_t y) { return std::abs(x) < std::abs(y); }));
    EXPECT_GT(peak, 3000) << name << " is (nearly) silent";
  }
  // Clicks are short; commentary and music are not.
  EXPECT_LT(eng::Resources::load<eng::AudioClip>("SOUNDS/BUTTON_CLICK")->length(), 0.2f);
  EXPECT_GT(eng::Resources::load<eng::AudioClip>("SOUNDS/COMMENTARY_INTRO")->length(), 1.5f);
}

// Looping beds must wrap without a click: the step from the last sample to
// the first is no bigger than the steps inside the clip.
TEST_F(GeneratedAssets, LoopsWrapSmoothly) {
  for (const char* name : {"MAIN_MENU", "GACHA_BGMUSIC", "CROWD_HIGH", "CROWD_MEDIUM", "INGAME_CROWD_MUSIC", "CHEER_GIRLS"}) {
    const auto clip = eng::Resources::load<eng::AudioClip>(std::string("SOUNDS/") + name);
    ASSERT_NE(clip, nullptr) << name;
    const auto& s = clip->samples();
    ASSERT_GT(s.size(), 44100u) << name;
    int maxStep = 0;
    for (size_t i = 1; i < s.size(); ++i) maxStep = std::max(maxStep, std::abs(s[i] - s[i - 1]));
    EXPECT_LE(std::abs(s.front() - s.back()), maxStep) << name;
  }
}

TEST_F(GeneratedAssets, SkinLoadsWithItsFont) {
  eng::GuiSkin::registerLoader();
  const auto skin = eng::Resources::load<eng::GuiSkin>("FontSkin/FontSkin");
  ASSERT_NE(skin, nullptr);
  ASSERT_NE(skin->font, nullptr);
  EXPECT_FALSE(skin->font->data().empty());
  EXPECT_EQ(skin->label.alignment, eng::TextAnchor::UpperLeft);
  EXPECT_TRUE(skin->label.wordWrap);
  const auto font = eng::Resources::load<eng::Font>("Font/Graduate-Regular");
  ASSERT_NE(font, nullptr);
  ASSERT_GE(font->data().size(), 4u);
  EXPECT_EQ(font->data()[0], 0);  // TrueType version 1.0
  EXPECT_EQ(font->data()[1], 1);
}

#ifdef ENG_ASSETGEN
std::vector<uint8_t> readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A second run into a fresh folder gives the same bytes as the build's run.
TEST(AssetGenerator, OutputIsDeterministic) {
  const fs::path dir = test_harness::makeScratchDir("assetgen_test");
  std::string exe = ENG_ASSETGEN, out = dir.string();
  char* argv[] = {exe.data(), out.data(), nullptr};
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv, environ), 0);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  int files = 0;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    if (!e.is_regular_file()) continue;
    const fs::path rel = fs::relative(e.path(), dir);
    EXPECT_EQ(readAll(e.path()), readAll(fs::path(kAssets) / rel)) << rel;
    ++files;
  }
  EXPECT_GT(files, static_cast<int>(imageNames().size() + soundNames().size()));
  fs::remove_all(dir);
}
#endif

}  // namespace
