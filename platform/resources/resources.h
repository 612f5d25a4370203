#pragma once
// Loads assets by path from the asset folder, caches them and drops them
// again. A path has no extension ("TEXTURES/BTN_PLAY"); each asset type has
// its extensions, tried in order (Texture: .png .jpg .jpeg; Font: .ttf .otf;
// AudioClip: .wav .ogg; TextAsset: .txt .json .bytes). Other modules add
// types with registerLoader, and code-built assets with registerBuiltin.
// Everything fails soft: nullptr plus a log line, never an exception.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/resources/asset.h"

namespace eng {

namespace detail {
// The asset type named explicitly, or else the one a shared_ptr result holds.
template <class T, class Result>
struct AssetTypeOf {
  using type = T;
};
template <class Result>
struct AssetTypeOf<void, Result> {
  using type = typename Result::element_type;
};
}  // namespace detail

class Resources {
 public:
  using LoaderFn =
      std::function<std::shared_ptr<Asset>(const std::string& fullPath, const std::vector<uint8_t>& bytes)>;
  using FactoryFn = std::function<std::shared_ptr<Asset>()>;

  // The asset of type T at path, or nullptr when there is none (or only one
  // of another type). Same object on every call while it stays cached (also
  // when asked for through a base type); a miss is not remembered, so a file
  // that appears later is found.
  // Asking for a base type (e.g. Asset) with no loaders of its own tries every
  // loader, the generic TextAsset one last.
  template <class T>
  static std::shared_ptr<T> load(const std::string& path) {
    static_assert(std::is_base_of_v<Asset, T>, "Resources::load needs an Asset type");
    return std::static_pointer_cast<T>(loadAs(path, typeid(T), &isA<T>));
  }
  // load<T> without the template: isA tells whether an asset is a T (or derived).
  using TypeCheck = bool (*)(const Asset*);
  static std::shared_ptr<Asset> loadAs(const std::string& path, std::type_index type, TypeCheck isA);
  template <class T>
  static bool isA(const Asset* asset) {
    return dynamic_cast<const T*>(asset) != nullptr;
  }

  // Drops this object from the cache (holders keep theirs).
  static void unload(const std::shared_ptr<Asset>& asset);
  // Drops every cached entry nobody else holds, repeating while that frees
  // more (an asset may hold others). Returns how many entries went.
  static size_t unloadUnused();
  static size_t cachedCount();

  // Folder the paths are relative to (the runner sets it to the built asset
  // folder). Empty = the working directory. The cache is kept.
  static void setAssetRoot(const std::string& dir);
  static std::string assetRoot();

  // Root + path for a safe relative path (file need not exist); "" when the
  // path is rejected (empty, absolute, a ".." component, NUL).
  static std::string fullPath(const std::string& path);
  static bool isSafePath(const std::string& path);

  // Adds (or replaces, per extension) how files with these extensions (".json",
  // with the dot) become a T. fn(fullPath, bytes) returns a shared_ptr<T>,
  // nullptr when the file is unusable. T may be left out: it is then the
  // element type of what fn returns.
  template <class T = void, class Fn>
  static void registerLoader(const std::vector<std::string>& extensions, Fn fn) {
    using Result = std::invoke_result_t<Fn&, const std::string&, const std::vector<uint8_t>&>;
    using U = typename detail::AssetTypeOf<T, Result>::type;
    static_assert(std::is_base_of_v<Asset, U>, "Resources::registerLoader needs an Asset type");
    registerLoaderFor(typeid(U), extensions,
                      [fn = std::move(fn)](const std::string& fullPath,
                                           const std::vector<uint8_t>& bytes) -> std::shared_ptr<Asset> {
                        return std::shared_ptr<U>(fn(fullPath, bytes));
                      });
  }
  static void registerLoaderFor(std::type_index type, const std::vector<std::string>& extensions,
                                LoaderFn fn);

  // A code-built asset at path for load<T>; takes precedence over files. The
  // factory runs on the first load and again after the result was unloaded.
  // T may be left out: it is then the element type of what factory returns.
  template <class T = void, class Fn>
  static void registerBuiltin(const std::string& path, Fn factory) {
    using Result = std::invoke_result_t<Fn&>;
    using U = typename detail::AssetTypeOf<T, Result>::type;
    static_assert(std::is_base_of_v<Asset, U>, "Resources::registerBuiltin needs an Asset type");
    registerBuiltinFor(typeid(U), path, [factory = std::move(factory)]() -> std::shared_ptr<Asset> {
      return std::shared_ptr<U>(factory());
    });
  }
  static void registerBuiltinFor(std::type_index type, const std::string& path, FactoryFn factory);

  // Off for headless runs, where nothing draws: a picture file then loads as
  // a texture of the size its header gives and no pixels, so the screens'
  // pictures are not decoded again at every screen change. On by default;
  // changing it empties the cache, as cached textures were loaded the other way.
  static void setTexturePixels(bool decode);
  static bool texturePixels();

  // Clears the cache and builtins, and puts the loaders back to the built-in
  // ones and the texture pixels on (the asset root stays).
  static void resetForTests();
};

}  // namespace eng
