/*
 * Turns a relative path and a requested type into one shared object, held in process-wide state
 * behind a single re-entrant lock. A path is normalised, then looked up in the cache, then offered
 * to code-registered factories, and last to files whose extension has a loader. A success is
 * stored under path and requested type, so one object can sit under several keys, which both
 * unload functions allow for. Loaders and factories run with the lock held and may call back in,
 * so lists they could change are copied before they run.
 */
#include "platform/resources/resources.h"

#include <cxxabi.h>

#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <utility>

#include "platform/core/log.h"
#include "platform/resources/audio_clip.h"
#include "platform/resources/audio_decode.h"
#include "platform/resources/font.h"
#include "platform/resources/image_io.h"
#include "platform/resources/text_asset.h"
#include "platform/resources/texture.h"

namespace eng {

namespace {

namespace fs = std::filesystem;

// One loader for one type and one extension; a type with three extensions has three entries.
struct LoaderEntry {
  std::type_index type;
  std::string extension;
  Resources::LoaderFn fn;
};

using Key = std::pair<std::string, std::type_index>;

struct State {
  // Loaders may load other assets (a material its texture), so the lock is re-entrant.
  std::recursive_mutex mutex;
  std::string root;
  std::vector<LoaderEntry> loaders;  // registration order = lookup order
  std::map<Key, Resources::FactoryFn> builtins;
  // Keyed by the requested type, not the object's own, so a Texture asked for as both Texture and
  // Asset has two entries.
  std::map<Key, std::shared_ptr<Asset>> cache;
  std::set<Key> reportedMisses;  // a missing asset is logged once, not every frame
  bool texturePixels = true;
};

// Declared early because loadTexture reads the pixel switch, while state() itself needs the
// loaders below for its set-up.
State& state();

// The demangler returns a malloc'd buffer, hence free(), which also accepts the null left by a
// failure; the mangled name then serves instead.
std::string typeName(std::type_index type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = (status == 0 && demangled) ? demangled : type.name();
  std::free(demangled);
  return name;
}

// Asset paths carry no extension, so the name is the last component.
std::string lastComponent(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// --- built-in loaders --------------------------------------------------------

std::shared_ptr<Asset> loadTexture(const std::string& fullPath, const std::vector<uint8_t>& bytes) {
  // Runs inside loadAs, under its lock, so another thread cannot flip the switch midway. The
  // loaders here leave the name empty because loadAs sets it afterwards.
  if (!state().texturePixels) {
    const auto size = decodeImageSize(bytes, fullPath);
    return size ? Texture::createSizeOnly("", size->width, size->height) : nullptr;
  }
  auto image = decodeImage(bytes, fullPath);
  if (!image) return nullptr;
  return Texture::create("", image->width, image->height, std::move(image->rgba));
}

std::shared_ptr<Asset> loadFont(const std::string& fullPath, const std::vector<uint8_t>& bytes) {
  // TrueType, OpenType (CFF) or a collection; anything else would upset the rasteriser.
  static const uint8_t kTrueType[4] = {0, 1, 0, 0};
  // The length test comes first so that the four-byte compares stay inside the buffer, even for an
  // empty file.
  const bool known = bytes.size() >= 12 &&
                     (std::memcmp(bytes.data(), kTrueType, 4) == 0 ||
                      std::memcmp(bytes.data(), "true", 4) == 0 ||
                      std::memcmp(bytes.data(), "OTTO", 4) == 0 ||
                      std::memcmp(bytes.data(), "ttcf", 4) == 0);
  if (!known) {
    log::error(fullPath + ": not a TrueType/OpenType font");
    return nullptr;
  }
  return Font::create("", bytes);
}

std::shared_ptr<Asset> loadText(const std::string&, const std::vector<uint8_t>& bytes) {
  // Built from the byte range, not from a C string, so NUL bytes survive.
  return TextAsset::create("", std::string(bytes.begin(), bytes.end()));
}

std::shared_ptr<Asset> loadWav(const std::string& fullPath, const std::vector<uint8_t>& bytes) {
  return decodeWav(fullPath, bytes);
}

std::shared_ptr<Asset> loadOgg(const std::string& fullPath, const std::vector<uint8_t>& bytes) {
  return decodeOgg(fullPath, bytes);
}

// Takes the state as a parameter because it runs during the first call of state(), where calling
// state() again would re-enter the static's initialisation. Clearing first lets resetForTests use
// it without duplicates. Push order is search order: X.png wins over X.jpg.
void installBuiltinLoaders(State& s) {
  s.loaders.clear();
  const std::type_index texture = typeid(Texture), font = typeid(Font), clip = typeid(AudioClip),
                        text = typeid(TextAsset);
  for (const char* ext : {".png", ".jpg", ".jpeg"}) s.loaders.push_back({texture, ext, loadTexture});
  for (const char* ext : {".ttf", ".otf"}) s.loaders.push_back({font, ext, loadFont});
  s.loaders.push_back({clip, ".wav", loadWav});
  s.loaders.push_back({clip, ".ogg", loadOgg});
  for (const char* ext : {".txt", ".json", ".bytes"}) s.loaders.push_back({text, ext, loadText});
}

State& state() {
  static State* s = [] {
    auto* created = new State();  // never destroyed: assets may be released during exit
    installBuiltinLoaders(*created);
    return created;
  }();
  return *s;
}

// --- helpers -----------------------------------------------------------------

// Lexically normalised relative path, or "" when unsafe.
std::string normalise(const std::string& path) {
  if (path.empty() || path.find('\0') != std::string::npos || path.front() == '/') return "";
  const fs::path p(path);
  if (p.is_absolute() || p.has_root_path()) return "";
  // Checked before normalising, which would collapse "a/../b" to "b" and let it through.
  for (const auto& part : p)
    if (part == "..") return "";
  // Gives equal spellings one cache key: "A/./B" and "A//B" both become "A/B". A trailing slash
  // survives this step, so "A/" is refused next for having no file name.
  std::string normal = p.lexically_normal().generic_string();
  if (normal.empty() || normal == "." || normal.back() == '/') return "";
  return normal;
}

// Also false on a short read, for instance when the file shrank after its size was taken; bytes
// may then be only partly filled and must not be used.
bool readFile(const std::string& fullPath, std::vector<uint8_t>& bytes) {
  std::ifstream in(fullPath, std::ios::binary);
  if (!in) return false;
  std::error_code ec;
  const auto size = fs::file_size(fullPath, ec);
  if (ec) return false;
  bytes.resize(static_cast<size_t>(size));
  if (size > 0) in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
  return static_cast<uint64_t>(in.gcount()) == size || size == 0;
}

bool isFile(const std::string& fullPath) {
  std::error_code ec;
  return fs::is_regular_file(fullPath, ec);
}

std::string joinRoot(const std::string& root, const std::string& relative) {
  if (root.empty()) return relative;
  return (fs::path(root) / relative).string();
}

// Runs a loader or factory and turns an exception into a log line and nullptr, so one bad asset
// does not end the whole lookup.
template <class Fn>
std::shared_ptr<Asset> guarded(const std::string& what, Fn&& fn) {
  try {
    return fn();
  } catch (const std::exception& e) {
    log::error("Resources: " + what + " threw: " + e.what());
  } catch (...) {
    log::error("Resources: " + what + " threw");
  }
  return nullptr;
}

// A null result is logged, a wrong type is not; either way the caller goes on to its next source.
// A name the factory set is kept, whereas loadAs renames assets read from files.
std::shared_ptr<Asset> tryBuiltin(const Key& key, const Resources::FactoryFn& factory,
                                  Resources::TypeCheck isA) {
  auto asset = guarded("builtin '" + key.first + "'", factory);
  if (!asset) {
    log::warning("Resources: builtin '" + key.first + "' (" + typeName(key.second) +
                 ") produced nothing");
    return nullptr;
  }
  if (!isA(asset.get())) return nullptr;
  if (asset->name().empty()) asset->setName(lastComponent(key.first));
  return asset;
}

}  // namespace

// --- Resources -----------------------------------------------------------------

std::shared_ptr<Asset> Resources::loadAs(const std::string& path, std::type_index type, TypeCheck isA) {
  State& s = state();
  const std::string rel = normalise(path);
  if (rel.empty()) {
    log::error("Resources: rejected asset path '" + path + "'");
    return nullptr;
  }
  // Held to the end, decoding included: when two threads ask for the same asset, the second waits
  // and gets the first one's object from the cache.
  std::lock_guard lock(s.mutex);
  const Key key{rel, type};
  if (auto it = s.cache.find(key); it != s.cache.end()) return isA(it->second.get()) ? it->second : nullptr;

  // True when this exact type has a loader or builtin at any path, not just this one. It decides
  // between an exact lookup and a search through everything.
  bool ownType = false;
  for (const auto& l : s.loaders) ownType = ownType || l.type == type;
  for (const auto& [k, f] : s.builtins) ownType = ownType || k.second == type;

  // Stores under the requested key and forgets an earlier miss, so if the asset later disappears,
  // that is logged again.
  auto remember = [&](std::shared_ptr<Asset> asset) {
    s.cache[key] = asset;
    s.reportedMisses.erase(key);
    return asset;
  };

  // Already cached under another type that this one covers (a Material
  // asked for as an Asset): one object per path, not one per request type.
  for (const auto& [k, cached] : s.cache)
    if (k.first == rel && isA(cached.get())) return remember(cached);

  // Code-built assets first. A request for a base type (no loaders or builtins
  // of its own) takes any builtin at this path that is one.
  if (ownType) {
    if (auto it = s.builtins.find(key); it != s.builtins.end()) {
      auto factory = it->second;  // a copy: the factory may register more builtins
      if (auto asset = tryBuiltin(key, factory, isA)) return remember(asset);
    }
  } else {
    std::vector<std::pair<Key, FactoryFn>> matches;
    for (const auto& [k, f] : s.builtins)
      if (k.first == rel) matches.emplace_back(k, f);
    for (const auto& [k, f] : matches)
      if (auto asset = tryBuiltin(k, f, isA)) return remember(asset);
  }

  // Then files, extension by extension. For a base type every loader counts,
  // the catch-all text loader last so a more specific reading wins.
  std::vector<LoaderEntry> candidates;
  // With both X.png and X.json on disk and nothing cached, a request for Asset gives the Texture,
  // one for TextAsset the JSON text.
  for (const auto& l : s.loaders)
    if (ownType ? l.type == type : l.type != typeid(TextAsset)) candidates.push_back(l);
  if (!ownType)
    for (const auto& l : s.loaders)
      if (l.type == typeid(TextAsset)) candidates.push_back(l);

  for (const auto& loader : candidates) {
    const std::string file = joinRoot(s.root, rel + loader.extension);
    // Absence is silent, since another extension may still match. A file that exists but fails is
    // logged and the search goes on, so a broken X.png still lets X.jpg answer.
    if (!isFile(file)) continue;
    std::vector<uint8_t> bytes;
    if (!readFile(file, bytes)) {
      log::error("Resources: could not read " + file);
      continue;
    }
    auto asset = guarded("loading " + file, [&] { return loader.fn(file, bytes); });
    if (!asset) {
      log::error("Resources: could not load " + file + " as " + typeName(loader.type));
      continue;
    }
    // For a base type the list spans all loaders, so a file can load well and still be of an
    // unrelated type.
    if (!isA(asset.get())) continue;
    asset->setName(lastComponent(rel));
    return remember(asset);
  }

  // insert() tells whether the key was new, which limits the warning to the first miss; the search
  // itself is repeated on every call.
  if (s.reportedMisses.insert(key).second)
    log::warning("Resources: no " + typeName(type) + " at '" + rel + "'");
  return nullptr;
}

void Resources::unload(const std::shared_ptr<Asset>& asset) {
  if (!asset) return;
  State& s = state();
  std::vector<std::shared_ptr<Asset>> dropped;  // released after the lock
  std::lock_guard lock(s.mutex);
  for (auto it = s.cache.begin(); it != s.cache.end();) {
    // Compares the object, not the key, so its entries under other types go as well.
    if (it->second == asset) {
      dropped.push_back(std::move(it->second));
      it = s.cache.erase(it);
    } else {
      ++it;
    }
  }
}

// Counts entries, not objects. Say only a cached material holds a cached texture: round one drops
// the material but keeps the texture (2 references against 1 from the cache), round two drops the
// texture, round three finds nothing, and the result is 2.
size_t Resources::unloadUnused() {
  State& s = state();
  size_t total = 0;
  for (;;) {
    std::vector<std::shared_ptr<Asset>> dropped;
    {
      std::lock_guard lock(s.mutex);
      // An object may sit in the cache under several keys; it is unused when
      // the cache's own references are all there are.
      std::map<const Asset*, long> cacheRefs;
      for (const auto& [k, a] : s.cache) ++cacheRefs[a.get()];
      for (auto it = s.cache.begin(); it != s.cache.end();) {
        // References moved to dropped still count in use_count, so the test holds for later keys
        // of the same object: with two keys and no other holder it is 2 <= 2 both times. One
        // outside holder makes it 3 and keeps both.
        if (it->second.use_count() <= cacheRefs[it->second.get()]) {
          dropped.push_back(std::move(it->second));
          it = s.cache.erase(it);
        } else {
          ++it;
        }
      }
    }
    if (dropped.empty()) break;
    total += dropped.size();
    // Releasing here may leave assets they held unused: go round again.
  }
  return total;
}

size_t Resources::cachedCount() {
  State& s = state();
  std::lock_guard lock(s.mutex);
  return s.cache.size();
}

void Resources::setAssetRoot(const std::string& dir) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.root = dir;
  // Misses under the old folder say nothing about the new one, so they may be logged afresh.
  s.reportedMisses.clear();
}

std::string Resources::assetRoot() {
  State& s = state();
  std::lock_guard lock(s.mutex);
  return s.root;
}

bool Resources::isSafePath(const std::string& path) { return !normalise(path).empty(); }

std::string Resources::fullPath(const std::string& path) {
  const std::string rel = normalise(path);
  if (rel.empty()) return "";
  return joinRoot(assetRoot(), rel);
}

void Resources::registerLoaderFor(std::type_index type, const std::vector<std::string>& extensions,
                                  LoaderFn fn) {
  if (!fn) return;
  State& s = state();
  std::lock_guard lock(s.mutex);
  for (const auto& ext : extensions) {
    // "json" and ".json" both end up as ".json"; an empty extension stays empty and matches a file
    // named exactly like the path.
    std::string e = (ext.empty() || ext.front() == '.') ? ext : "." + ext;
    bool replaced = false;
    for (auto& l : s.loaders) {
      // Replacing in place keeps the entry's turn in the search order; a new extension is tried
      // after those already there.
      if (l.type == type && l.extension == e) {
        l.fn = fn;
        replaced = true;
      }
    }
    if (!replaced) s.loaders.push_back({type, e, fn});
  }
}

// Registering again at the same path and type replaces the factory, but an asset already cached is
// still returned until it is unloaded, because loadAs looks in the cache first.
void Resources::registerBuiltinFor(std::type_index type, const std::string& path, FactoryFn factory) {
  const std::string rel = normalise(path);
  if (rel.empty() || !factory) {
    log::error("Resources: rejected builtin '" + path + "'");
    return;
  }
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.builtins[{rel, type}] = std::move(factory);
}

void Resources::setTexturePixels(bool decode) {
  State& s = state();
  std::vector<std::shared_ptr<Asset>> dropped;  // released after the lock
  std::lock_guard lock(s.mutex);
  if (s.texturePixels == decode) return;
  s.texturePixels = decode;
  // Other types go too, not just textures, because such an asset may hold a texture loaded the old
  // way.
  for (auto& [k, a] : s.cache) dropped.push_back(std::move(a));
  s.cache.clear();
}

bool Resources::texturePixels() { return state().texturePixels; }

void Resources::resetForTests() {
  State& s = state();
  // Declared before the lock: locals are destroyed in reverse order, so the mutex is free again
  // when asset destructors run.
  std::vector<std::shared_ptr<Asset>> dropped;
  std::lock_guard lock(s.mutex);
  for (auto& [k, a] : s.cache) dropped.push_back(std::move(a));
  s.cache.clear();
  s.builtins.clear();
  s.reportedMisses.clear();
  s.texturePixels = true;
  installBuiltinLoaders(s);
}

}  // namespace eng
