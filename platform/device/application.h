#pragma once
// The running application as the game sees it: platform and build facts, the
// system language, the persistent data folder, device facts, opening web pages
// and quitting. Static; the runner sets the data folder and the URL mode.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Application {
 public:
  // "Linux" unless overridden (tests pretend to be "Android"); empty restores the default.
  static std::string platformName();
  static void setPlatformNameOverride(std::string name);
  static bool isEditor() { return false; }
  static std::string identifier();      // application id
  static std::string version();         // the game's version
  static std::string engineVersion();   // version of this platform layer

  // English name of the language from LC_ALL, LC_MESSAGES or LANG ("English", "French", ...);
  // "English" for the C/POSIX locale or none, "Unknown" for languages not in the table.
  static std::string systemLanguage();
  // The same for one locale value such as "de_DE.UTF-8".
  static std::string languageForLocale(std::string_view locale);

  // The path every file of the data folder is made and opened by: once the
  // runner holds the folder, the one set by setHeldDataFolder(), else the
  // folder's own (dataFolder()), made at the first call if missing (a failure
  // is logged; the path is still returned).
  static std::string persistentDataPath();
  // Makes the data folder, and the folders above it, where missing: 0 once it
  // is there, else the errno of the failure (each failure logged once).
  static int makeDataFolder();
  // Where the data folder is, or will be, not made: --data-dir if the runner
  // set one, else $XDG_DATA_HOME/cricket or ~/.local/share/cricket. The path
  // logs and the player are told.
  static std::string dataFolder();
  static void setPersistentDataPath(std::string dir);
  // The path that reaches the data folder the runner holds, wherever it is
  // now (FolderLock::reach): persistentDataPath() from then on, so that the
  // game's files go only to that folder, never to another one made at its
  // path. "" forgets it (the folder is no longer held).
  static void setHeldDataFolder(std::string reach);
  // What the runner sets while the data folder is not there to be held yet
  // (no room to make it): a path under which nothing can be found or made (a
  // device, never a folder), so that no file goes to a folder at the data
  // folder's path that another game made meanwhile.
  static constexpr const char* kNoDataFolderYet = "/dev/null";

  static void quit() { quitRequested_ = true; }
  static bool quitRequested() { return quitRequested_; }

  // Opens an http:// or https:// address in the browser (xdg-open, the
  // address as its only argument, no shell). Anything else, or an address
  // with spaces or control characters, is refused and logged. In record-only
  // mode (headless and tests) the address is only recorded. Returns whether it
  // was accepted (and, when not record-only, the browser process started).
  static bool openURL(std::string_view url);
  static void setOpenUrlRecordOnly(bool recordOnly) { openUrlRecordOnly_ = recordOnly; }
  static bool openUrlRecordOnly() { return openUrlRecordOnly_; }
  static const std::vector<std::string>& openedUrls();  // accepted addresses, in order

  // 32 lowercase hex chars, created at random once per installation and kept
  // in <data folder>/device_id.
  static std::string deviceUniqueIdentifier();
  static std::string deviceModel();      // from the machine's DMI product name, else "PC"
  static void setDeviceModelOverride(std::string model);
  static std::string operatingSystem();  // "Linux 6.1.0-18-amd64 x86_64" (uname)
  static void setOperatingSystemOverride(std::string os);
  static int systemMemorySize();         // MB of RAM, 0 if unknown

  // Forgets everything set or cached (as a restart would; files stay); for tests.
  static void reset();

 private:
  static inline bool quitRequested_ = false;
  static inline bool openUrlRecordOnly_ = false;
};

}  // namespace eng
