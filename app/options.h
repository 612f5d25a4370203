#pragma once
// Command-line options of the game binary.
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  bool headless = false;
  std::string dataDir;       // empty: the user's data directory
  std::string assetDir;      // empty: the built asset folder
  double seconds = -1;       // < 0: run until quit
  std::optional<unsigned> seed;
  std::string inputFile;
  std::string scene;         // empty: the game's first scene
  double screenshotAt = -1;
  std::string screenshotFile;
  int width = 960;
  int height = 640;
  bool fullscreen = false;
  bool help = false;
};

// Parses argv; on a bad option returns nullopt and fills `error`.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);
const char* usage();

}  // namespace app
