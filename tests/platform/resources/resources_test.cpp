/*
 * Checks how Resources turns a path without an extension into a typed asset, taken from the cache,
 * a registered factory or a file under the asset root. The fixture gives each test a new folder
 * with a few small files. Loaders, factories and cached assets are global state, so the fixture
 * resets them before and after each test. Loads that fail must give null, and a LogCapture shows
 * what was reported.
 */
#include "platform/resources/resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/resources/audio_clip.h"
#include "platform/resources/font.h"
#include "platform/resources/image_io.h"
#include "platform/resources/paths.h"
#include "platform/resources/text_asset.h"
#include "platform/resources/texture.h"
#include "test_files.h"

namespace eng {
namespace {

// A type another module might add: a curve read from JSON.
struct Curve : Asset {
  // The path handed to the loader, kept so a test can see that it is the full one, with its
  // extension.
  std::string source;
};

// A code-built asset that holds a texture (like a material).
struct Material : Asset {
  // Shared ownership: while this object lives, the texture counts as in use.
  std::shared_ptr<Texture> texture;
};

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // With an empty path the files below would go to /assets at the root of the file system, so
    // stop before writing any.
    ASSERT_FALSE(root_.path().empty());
    Resources::resetForTests();
    Resources::setAssetRoot(root_.path() + "/assets");
    writeRedPng("TEXTURES/RED", 2, 3);
    testing::writeBytes(file("SOUNDS/BEEP.wav"), testing::pcm16Wav(8000, 2, {1, 2, 3, 4}));
    testing::writeBytes(file("FONTS/MAIN.ttf"), fontBytes());
    testing::writeText(file("TEXT/NOTES.txt"), "hello");
    testing::writeText(file("TEXT/DATA.json"), "{\"a\": 1}");
    testing::writeBytes(file("TEXT/BLOB.bytes"), {0, 1, 2, 0});
  }
  void TearDown() override { Resources::resetForTests(); }

  std::string file(const std::string& rel) const { return root_.path() + "/assets/" + rel; }
  // Returns void because ASSERT_TRUE needs that. A failed write leaves this helper only, and its
  // caller goes on.
  void writeRedPng(const std::string& rel, int w, int h) {
    std::vector<uint8_t> rgba;
    for (int i = 0; i < w * h; ++i) rgba.insert(rgba.end(), {255, 0, 0, 255});
    ASSERT_TRUE(writePng(file(rel + ".png"), w, h, rgba));
  }
  // The Font loader takes these 64 bytes although they hold no glyphs, while it refuses the plain
  // text used for FONTS/BAD.
  static std::vector<uint8_t> fontBytes() {
    std::vector<uint8_t> bytes = {0, 1, 0, 0};
    bytes.resize(64, 0);
    return bytes;
  }

  testing::TempDir root_;
};

TEST_F(ResourcesTest, LoadsEachBuiltInType) {
  auto tex = Resources::load<Texture>("TEXTURES/RED");
  ASSERT_NE(tex, nullptr);
  EXPECT_EQ(tex->name(), "RED");
  EXPECT_EQ(tex->width(), 2);
  EXPECT_EQ(tex->height(), 3);
  // Column 1 of row 2 is the last pixel of the 2 x 3 picture.
  EXPECT_EQ(tex->pixel(1, 2), (std::array<uint8_t, 4>{255, 0, 0, 255}));

  auto clip = Resources::load<AudioClip>("SOUNDS/BEEP");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), "BEEP");
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->samples(), (std::vector<int16_t>{1, 2, 3, 4}));

  auto font = Resources::load<Font>("FONTS/MAIN");
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->data(), fontBytes());

  struct TextCase {
    const char* path;
    std::string text;
  };
  // The three files differ in extension but all load as TextAsset. The length 4 keeps the zero
  // bytes of the last one; the literal alone would end at its first byte and give an empty string.
  for (const TextCase& c : {TextCase{"TEXT/NOTES", "hello"}, TextCase{"TEXT/DATA", "{\"a\": 1}"},
                            TextCase{"TEXT/BLOB", std::string("\0\1\2\0", 4)}}) {
    auto text = Resources::load<TextAsset>(c.path);
    ASSERT_NE(text, nullptr) << c.path;
    EXPECT_EQ(text->text(), c.text) << c.path;
  }
}

// Headless runs load pictures by their size alone; a file that is no picture
// is still refused, and turning pixels back on loads them in full again.
TEST_F(ResourcesTest, TexturesWithoutPixelsKeepTheirSizeAndRefusals) {
  // Held to the end of the test, so the next texture cannot get the same address and the
  // comparison of pointers means something.
  auto full = Resources::load<Texture>("TEXTURES/RED");
  testing::writeText(file("TEXTURES/NOTPNG.png"), "not a picture");
  // The switch must also keep the cached texture from being handed out, since the same path is
  // loaded again right after it.
  Resources::setTexturePixels(false);
  auto sized = Resources::load<Texture>("TEXTURES/RED");
  ASSERT_NE(sized, nullptr);
  EXPECT_NE(sized, full) << "the cache kept the texture with pixels";
  EXPECT_EQ(sized->width(), 2);
  EXPECT_EQ(sized->height(), 3);
  EXPECT_TRUE(sized->pixels().empty());
  // A texture without pixels answers with transparent black instead of reading past its empty
  // storage.
  EXPECT_EQ(sized->pixel(1, 2), (std::array<uint8_t, 4>{0, 0, 0, 0}));
  {
    LogCapture cap;
    EXPECT_EQ(Resources::load<Texture>("TEXTURES/NOTPNG"), nullptr);
  }
  Resources::setTexturePixels(true);
  auto again = Resources::load<Texture>("TEXTURES/RED");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->pixel(1, 2), (std::array<uint8_t, 4>{255, 0, 0, 255}));
}

TEST_F(ResourcesTest, LoadsTheSystemFontWhenPresent) {
  const std::string system = defaultSystemFontPath();
  if (system.empty()) GTEST_SKIP() << "no DejaVu font installed";
  std::filesystem::copy_file(system, file("FONTS/SYSTEM.ttf"));
  auto font = Resources::load<Font>("FONTS/SYSTEM");
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->data().size(), std::filesystem::file_size(system));
}

TEST_F(ResourcesTest, MissIsNotCachedAndIsLoggedOnce) {
  LogCapture cap;
  // The second miss must stay quiet, yet neither may be remembered as an answer: once the file is
  // written below, the same path has to load.
  EXPECT_EQ(Resources::load<Texture>("TEXTURES/LATER"), nullptr);
  EXPECT_EQ(Resources::load<Texture>("TEXTURES/LATER"), nullptr);
  EXPECT_EQ(cap.count("TEXTURES/LATER"), 1u);

  writeRedPng("TEXTURES/LATER", 1, 1);
  auto tex = Resources::load<Texture>("TEXTURES/LATER");
  ASSERT_NE(tex, nullptr);
  EXPECT_EQ(tex->width(), 1);
}

TEST_F(ResourcesTest, WrongTypeGivesNull) {
  LogCapture cap;
  // The requested type decides which extensions count. Any bytes could pass as text, so the null
  // for the font file comes from its extension and not from its content.
  EXPECT_EQ(Resources::load<Texture>("SOUNDS/BEEP"), nullptr);
  EXPECT_EQ(Resources::load<AudioClip>("TEXTURES/RED"), nullptr);
  EXPECT_EQ(Resources::load<Font>("TEXT/NOTES"), nullptr);
  EXPECT_EQ(Resources::load<TextAsset>("FONTS/MAIN"), nullptr);
  // The right type still loads afterwards.
  EXPECT_NE(Resources::load<AudioClip>("SOUNDS/BEEP"), nullptr);
}

TEST_F(ResourcesTest, BaseTypeFindsWhateverIsThere) {
  // A request for Asset returns the base pointer, so the cast shows which loader made the object.
  EXPECT_NE(std::dynamic_pointer_cast<AudioClip>(Resources::load<Asset>("SOUNDS/BEEP")), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<Texture>(Resources::load<Asset>("TEXTURES/RED")), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<TextAsset>(Resources::load<Asset>("TEXT/DATA")), nullptr);
}

TEST_F(ResourcesTest, CacheGivesTheSameObjectUntilUnloaded) {
  auto first = Resources::load<Texture>("TEXTURES/RED");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Resources::load<Texture>("TEXTURES/RED"), first);
  // Spellings of the same path share the entry.
  EXPECT_EQ(Resources::load<Texture>("./TEXTURES//RED"), first);

  // Takes the asset out of the cache only; first still owns its texture, so the next load must
  // build a second one.
  Resources::unload(first);
  auto second = Resources::load<Texture>("TEXTURES/RED");
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(first->width(), 2);  // the old holder keeps a working object
}

TEST_F(ResourcesTest, UnloadUnusedKeepsWhatIsHeld) {
  auto held = Resources::load<Texture>("TEXTURES/RED");
  // The returned pointer dies at the end of this statement, which leaves the cache as the only
  // owner of the clip.
  std::weak_ptr<AudioClip> dropped = Resources::load<AudioClip>("SOUNDS/BEEP");
  ASSERT_NE(held, nullptr);
  ASSERT_EQ(Resources::cachedCount(), 2u);

  // The result is the number of assets dropped: the clip goes, while the texture stays because
  // held still points to it.
  EXPECT_EQ(Resources::unloadUnused(), 1u);
  EXPECT_TRUE(dropped.expired());
  EXPECT_EQ(Resources::load<Texture>("TEXTURES/RED"), held);
  EXPECT_EQ(Resources::unloadUnused(), 0u);

  held.reset();
  EXPECT_EQ(Resources::unloadUnused(), 1u);
  EXPECT_EQ(Resources::cachedCount(), 0u);
}

TEST_F(ResourcesTest, UnloadUnusedFollowsAssetsHeldByAssets) {
  // Both assets end up in the cache, and the material's pointer keeps the texture in use. A single
  // sweep that met the texture first would leave it behind, so unloading has to go on until
  // nothing more falls free.
  Resources::registerBuiltin<Material>("MATERIALS/RED", [] {
    auto m = std::make_shared<Material>();
    // The cache changes while the outer load is still running, so that load must not rely on a
    // position in the cache found before it called the factory.
    m->texture = Resources::load<Texture>("TEXTURES/RED");  // loads from inside a factory
    return m;
  });
  // Weak, so the test does not keep the texture alive; the block below ends the test's own hold on
  // the material.
  std::weak_ptr<Texture> texture;
  {
    auto material = Resources::load<Material>("MATERIALS/RED");
    ASSERT_NE(material, nullptr);
    ASSERT_NE(material->texture, nullptr);
    texture = material->texture;
  }
  // The texture is held by the material only; both go in one call.
  EXPECT_EQ(Resources::unloadUnused(), 2u);
  EXPECT_TRUE(texture.expired());
}

TEST_F(ResourcesTest, BuiltinTakesPrecedenceOverFiles) {
  // Counts the runs of the factory, which tells a cached answer from a newly built one.
  int built = 0;
  Resources::registerBuiltin<Texture>("TEXTURES/RED", [&] {
    ++built;
    // 5 x 5 pixels of 4 bytes make the 100. The size differs from the 2 x 3 file, so the width
    // shows which source won, and the empty name is replaced by the last part of the path.
    return Texture::create("", 5, 5, std::vector<uint8_t>(100, 7));
  });
  auto tex = Resources::load<Texture>("TEXTURES/RED");
  ASSERT_NE(tex, nullptr);
  EXPECT_EQ(tex->width(), 5);
  EXPECT_EQ(tex->name(), "RED");
  EXPECT_EQ(Resources::load<Texture>("TEXTURES/RED"), tex);
  EXPECT_EQ(built, 1);

  // Drops the built texture but not the registration, so the next load runs the factory a second
  // time.
  Resources::unload(tex);
  EXPECT_NE(Resources::load<Texture>("TEXTURES/RED"), nullptr);
  EXPECT_EQ(built, 2);

  // Of another type: no match, and the type is deduced from the factory.
  Resources::registerBuiltin("MATERIALS/GRASS", [] { return std::make_shared<Material>(); });
  LogCapture cap;
  // The factory makes another type and no file has this path, so nothing is left to try.
  EXPECT_EQ(Resources::load<Texture>("MATERIALS/GRASS"), nullptr);
  auto material = Resources::load<Material>("MATERIALS/GRASS");
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material->name(), "GRASS");
  // A base-type request gives the very object that the typed load cached.
  EXPECT_EQ(Resources::load<Asset>("MATERIALS/GRASS"), material);
}

TEST_F(ResourcesTest, FailingBuiltinFallsBackToTheFile) {
  // A null from the factory is not the final answer: the 2-pixel width below comes from the file.
  Resources::registerBuiltin<Texture>("TEXTURES/RED", []() -> std::shared_ptr<Texture> { return nullptr; });
  LogCapture cap;
  auto tex = Resources::load<Texture>("TEXTURES/RED");
  ASSERT_NE(tex, nullptr);
  EXPECT_EQ(tex->width(), 2);
}

TEST_F(ResourcesTest, RegisteredLoaderAddsAType) {
  testing::writeText(file("AnimationClips/RUN.json"), "curve");
  testing::writeText(file("AnimationClips/BAD.json"), "not a curve");
  // TextAsset reads .json as well, and this loader is added beside it, not in its place. The type
  // asked for decides which of them runs.
  Resources::registerLoader<Curve>({".json"}, [](const std::string& path, const std::vector<uint8_t>& bytes)
                                                  -> std::shared_ptr<Curve> {
    std::string text(bytes.begin(), bytes.end());
    // Returning null is how a loader refuses a file.
    if (text != "curve") return nullptr;
    auto c = std::make_shared<Curve>();
    c->source = path;
    return c;
  });

  auto curve = Resources::load<Curve>("AnimationClips/RUN");
  ASSERT_NE(curve, nullptr);
  // The loader sets no name, so this one was filled in from the path after it returned.
  EXPECT_EQ(curve->name(), "RUN");
  EXPECT_EQ(curve->source, file("AnimationClips/RUN.json"));
  // Text is still there for whoever asks for text; a base-type request prefers the specific reading.
  auto text = Resources::load<TextAsset>("AnimationClips/RUN");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), "curve");
  EXPECT_NE(std::dynamic_pointer_cast<Curve>(Resources::load<Asset>("AnimationClips/RUN")), nullptr);

  LogCapture cap;
  EXPECT_EQ(Resources::load<Curve>("AnimationClips/BAD"), nullptr);
  EXPECT_TRUE(cap.contains("could not load"));
  // When the specific loader refuses the file, a base-type request goes on to the text reading
  // instead of giving null.
  EXPECT_NE(std::dynamic_pointer_cast<TextAsset>(Resources::load<Asset>("AnimationClips/BAD")), nullptr);
}

TEST_F(ResourcesTest, ThrowingLoaderOrFactoryGivesNull) {
  // An exception must not leave load: it becomes null, and its message goes to the log. TEXT/DATA
  // is a .json file, so it reaches this loader.
  Resources::registerLoader<Curve>({".json"}, [](const std::string&, const std::vector<uint8_t>&)
                                                  -> std::shared_ptr<Curve> { throw std::runtime_error("boom"); });
  Resources::registerBuiltin<Material>("MATERIALS/X", []() -> std::shared_ptr<Material> {
    throw std::runtime_error("bang");
  });
  LogCapture cap;
  EXPECT_EQ(Resources::load<Curve>("TEXT/DATA"), nullptr);
  EXPECT_EQ(Resources::load<Material>("MATERIALS/X"), nullptr);
  EXPECT_TRUE(cap.contains("boom"));
  EXPECT_TRUE(cap.contains("bang"));
}

TEST_F(ResourcesTest, PathsLeavingTheAssetFolderAreRejected) {
  // A real file just outside the folder, so a traversal would find something.
  testing::writeBytes(root_.path() + "/SECRET.wav", testing::pcm16Wav(8000, 1, {1}));
  LogCapture cap;
  // These paths climb out of the folder, name the folder itself, are absolute, or name no asset at
  // all. The last goes two levels down and three up: assets/SOUNDS/BEEP/../../../SECRET ends
  // beside assets, where the real file lies.
  for (const std::string& path : {std::string("../SECRET"), std::string("SOUNDS/../../SECRET"), std::string("SOUNDS/.."),
                                  root_.path() + "/SECRET", std::string(), std::string("."), std::string("SOUNDS/"),
                                  std::string("SOUNDS/BEEP/../../../SECRET")}) {
    EXPECT_EQ(Resources::load<AudioClip>(path), nullptr) << path;
    EXPECT_FALSE(Resources::isSafePath(path)) << path;
    EXPECT_EQ(Resources::fullPath(path), "") << path;
  }
  // The 13 characters are the 11 of SOUNDS/BEEP, a zero byte and an x. File functions taking C
  // strings would stop at the zero and open the real sound, so the path has to be refused before
  // that.
  EXPECT_EQ(Resources::load<AudioClip>(std::string("SOUNDS/BEEP\0x", 13)), nullptr);
  EXPECT_TRUE(cap.contains("rejected asset path"));
  // The full path has no extension, as that is found only when loading.
  EXPECT_EQ(Resources::fullPath("SOUNDS/BEEP"), root_.path() + "/assets/SOUNDS/BEEP");
}

TEST_F(ResourcesTest, CorruptFilesGiveNullAndAreLogged) {
  testing::writeText(file("TEXTURES/GARBAGE.png"), "this is not a png at all");
  testing::writeBytes(file("TEXTURES/EMPTY.png"), {});
  auto wav = testing::pcm16Wav(8000, 1, {1, 2, 3, 4, 5, 6});
  // Six samples are 12 bytes; 9 remain while the header still promises 12.
  wav.erase(wav.end() - 3, wav.end());
  testing::writeBytes(file("SOUNDS/TRUNCATED.wav"), wav);
  testing::writeText(file("SOUNDS/NOISE.ogg"), "OggS but not really");
  testing::writeText(file("FONTS/BAD.ttf"), "no font here");
  LogCapture cap;
  EXPECT_EQ(Resources::load<Texture>("TEXTURES/GARBAGE"), nullptr);
  EXPECT_EQ(Resources::load<Texture>("TEXTURES/EMPTY"), nullptr);
  EXPECT_EQ(Resources::load<AudioClip>("SOUNDS/TRUNCATED"), nullptr);
  EXPECT_EQ(Resources::load<AudioClip>("SOUNDS/NOISE"), nullptr);
  EXPECT_EQ(Resources::load<Font>("FONTS/BAD"), nullptr);
  // One line for each of the five loads, so a broken file is neither passed over in silence nor
  // reported twice.
  EXPECT_EQ(cap.count("could not load"), 5u);
  EXPECT_EQ(Resources::cachedCount(), 0u);
}

TEST_F(ResourcesTest, LaterExtensionIsTriedWhenTheFirstIsBroken) {
  testing::writeText(file("SOUNDS/BEEP.ogg"), "broken");
  LogCapture cap;
  EXPECT_NE(Resources::load<AudioClip>("SOUNDS/BEEP"), nullptr);  // .wav comes first anyway
  // Here the order matters: the broken .png is tried first, and its failure must lead on to the
  // .jpg instead of ending the load.
  testing::writeText(file("TEXTURES/TWO.png"), "broken");
  auto jpgSource = std::filesystem::path(file("TEXTURES/RED.png"));
  std::filesystem::copy_file(jpgSource, file("TEXTURES/TWO.jpg"));  // stb sniffs the content
  auto tex = Resources::load<Texture>("TEXTURES/TWO");
  ASSERT_NE(tex, nullptr);
  EXPECT_EQ(tex->width(), 2);
}

TEST_F(ResourcesTest, ResetRestoresBuiltInLoaders) {
  // Registered for a type and extension that already have a loader, this one wins: the same file
  // now gives width 1 instead of 2.
  Resources::registerLoader<Texture>({".png"}, [](const std::string&, const std::vector<uint8_t>&) {
    return Texture::create("", 1, 1, {0, 0, 0, 0});
  });
  Resources::registerBuiltin<AudioClip>("SOUNDS/BEEP", [] { return AudioClip::create("", 1, 1, {}); });
  ASSERT_EQ(Resources::load<Texture>("TEXTURES/RED")->width(), 1);
  ASSERT_EQ(Resources::load<AudioClip>("SOUNDS/BEEP")->sampleRate(), 1);

  // The asset root is not set again, so the loads below count on it outlasting the reset.
  Resources::resetForTests();
  EXPECT_EQ(Resources::cachedCount(), 0u);
  // Width 2 and rate 8000 are the values in the files, so the replacing loader and the factory are
  // both gone.
  EXPECT_EQ(Resources::load<Texture>("TEXTURES/RED")->width(), 2);
  EXPECT_EQ(Resources::load<AudioClip>("SOUNDS/BEEP")->sampleRate(), 8000);
}

}  // namespace
}  // namespace eng
