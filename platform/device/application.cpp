/*
 * Answers questions about the machine and the application from constants, environment variables
 * and system files, with overrides going first where one is set. Settings and caches sit in one
 * State object, while the quit and record-only flags are class members. For files, dataFolder()
 * works out a path, persistentDataPath() makes that folder when the path is new, and
 * deviceUniqueIdentifier() reads or creates its file there. A held folder bypasses the first two
 * steps, and a change of path makes the id be read afresh.
 */
#include "platform/device/application.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>
#include <thread>

#include "platform/core/files.h"
#include "platform/core/log.h"

extern char** environ;

namespace eng {
namespace {

constexpr const char* kIdentifier = "org.cricketgame.cricket";
constexpr const char* kVersion = "1.0";
constexpr const char* kEngineVersion = "1.0.0";
constexpr const char* kAppFolder = "cricket";
constexpr const char* kDeviceIdFile = "device_id";

// An empty string means not set in each text field, so a fresh State{} is also what reset() goes
// back to.
struct State {
  std::string platformOverride;
  std::string dataDir;        // set by the runner; empty = the user's data folder
  std::string heldDir;        // the path reaching the folder the runner holds, once it does
  std::string createdDir;     // the folder persistentDataPath() made (or tried)
  std::string folderFailure;  // the last failure to make it, logged once
  std::vector<std::string> openedUrls;
  std::string deviceId;       // cached after the first read
  std::string deviceIdDir;    // the folder deviceId was read from
  std::string modelOverride;
  std::string osOverride;
};
State& state() {
  static State s;
  return s;
}

// Text that is all whitespace moves b up to e, so the second loop stops at once and the result is
// empty. The casts matter because std::isspace is undefined for negative char values.
std::string trim(std::string s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// A file that cannot be opened gives the same empty string as a blank first line, so the caller
// tests only for empty.
std::string readFirstLine(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  if (in) std::getline(in, line);
  return trim(line);
}

// Accepts either letter case; deviceUniqueIdentifier() lowers the text before asking, which keeps
// the id it returns lowercase.
bool isDeviceId(const std::string& s) {
  if (s.size() != 32) return false;
  for (char c : s)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

std::string newDeviceId() {
  std::random_device rd;  // the kernel's random source
  static const char* hex = "0123456789abcdef";
  std::string id;
  // Four 32-bit draws give 8 hex digits each, 32 in all, the length isDeviceId() demands. The
  // lowest digit comes first: 0x1234abcd is written as "dcba4321".
  for (int i = 0; i < 4; ++i) {
    uint32_t v = rd();
    for (int j = 0; j < 8; ++j) id += hex[(v >> (j * 4)) & 0xF];
  }
  return id;
}

struct Language {
  const char* code;
  const char* name;
};
// Codes must be lowercase, since languageForLocale() compares them with lowered input. Several
// codes may share a name, as "he" and "iw" do. Chinese is absent because its name depends on
// region or script and is chosen before this table is searched.
const Language kLanguages[] = {
    {"af", "Afrikaans"}, {"ar", "Arabic"},      {"eu", "Basque"},     {"be", "Belarusian"},
    {"bg", "Bulgarian"}, {"ca", "Catalan"},     {"cs", "Czech"},      {"da", "Danish"},
    {"nl", "Dutch"},     {"en", "English"},     {"et", "Estonian"},   {"fo", "Faroese"},
    {"fi", "Finnish"},   {"fr", "French"},      {"de", "German"},     {"el", "Greek"},
    {"he", "Hebrew"},    {"iw", "Hebrew"},      {"hi", "Hindi"},      {"hu", "Hungarian"},
    {"is", "Icelandic"}, {"id", "Indonesian"},  {"in", "Indonesian"}, {"it", "Italian"},
    {"ja", "Japanese"},  {"ko", "Korean"},      {"lv", "Latvian"},    {"lt", "Lithuanian"},
    {"nb", "Norwegian"}, {"nn", "Norwegian"},   {"no", "Norwegian"},  {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},    {"sr", "SerboCroatian"},
    {"hr", "SerboCroatian"}, {"bs", "SerboCroatian"}, {"sk", "Slovak"}, {"sl", "Slovenian"},
    {"es", "Spanish"},   {"sv", "Swedish"},     {"th", "Thai"},       {"tr", "Turkish"},
    {"uk", "Ukrainian"}, {"vi", "Vietnamese"},
};

// The pid is captured by value because the detached thread outlives this call. A thread that
// cannot start is only logged, as the launcher process is already running by then.
void reapInBackground(pid_t pid) {
  // The browser launcher exits quickly; waiting keeps it from lingering as a zombie.
  try {
    std::thread([pid] {
      int status = 0;
      waitpid(pid, &status, 0);
    }).detach();
  } catch (const std::exception& e) {
    log::warning(std::string("Application::openURL: could not start the reaper: ") + e.what());
  }
}

}  // namespace

std::string Application::platformName() {
  return state().platformOverride.empty() ? "Linux" : state().platformOverride;
}
void Application::setPlatformNameOverride(std::string name) { state().platformOverride = std::move(name); }
std::string Application::identifier() { return kIdentifier; }
std::string Application::version() { return kVersion; }
std::string Application::engineVersion() { return kEngineVersion; }

std::string Application::languageForLocale(std::string_view locale) {
  std::string l = lower(locale);
  // "C.UTF-8" is matched by the prefix "c." with its dot; testing for "c" alone would also catch
  // "ca" and "cs".
  if (l.empty() || l == "c" || l == "posix" || l.rfind("c.", 0) == 0) return "English";
  // "de_DE.UTF-8" is lowered to "de_de.utf-8", the cut falls at index 2 and "de" gives German.
  // Without a separator, end is npos and the whole text is the code.
  size_t end = l.find_first_of("_.@-");
  std::string code = l.substr(0, end);
  if (code == "zh") {
    // Taiwan, Hong Kong, Macau and explicit Hant use traditional characters.
    bool traditional = l.find("_tw") != std::string::npos || l.find("_hk") != std::string::npos ||
                       l.find("_mo") != std::string::npos || l.find("hant") != std::string::npos;
    return traditional ? "ChineseTraditional" : "ChineseSimplified";
  }
  for (const auto& lang : kLanguages)
    if (code == lang.code) return lang.name;
  return "Unknown";
}

std::string Application::systemLanguage() {
  // Follows the POSIX order of precedence. The first variable with a value decides, even if its
  // language turns out "Unknown"; one set to an empty string is passed over.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (v && *v) return languageForLocale(v);
  }
  return "English";
}

std::string Application::dataFolder() {
  const State& s = state();
  if (!s.dataDir.empty()) return s.dataDir;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  if (xdg && *xdg == '/')  // relative values are invalid by the XDG rules
    return std::string(xdg) + "/" + kAppFolder;
  if (home && *home) return std::string(home) + "/.local/share/" + kAppFolder;
  // With neither variable usable, the folder is relative to the working directory.
  return std::string("./") + kAppFolder;
}

std::string Application::persistentDataPath() {
  State& s = state();
  if (!s.heldDir.empty()) return s.heldDir;
  const std::string dir = dataFolder();
  if (s.createdDir != dir) {
    // Noted before the attempt, so a folder that cannot be made is not tried again at every call;
    // a different path is.
    s.createdDir = dir;
    makeDataFolder();
  }
  return dir;
}

int Application::makeDataFolder() {
  State& s = state();
  const std::string dir = dataFolder();
  std::error_code ec;
  // The error_code overload reports failure without throwing, and a folder that already exists is
  // no error, so repeated calls are harmless.
  std::filesystem::create_directories(dir, ec);
  if (!ec) return 0;
  const std::string failure = dir + ": " + ec.message();
  // Compares both path and reason with the last failure, so the same one is not logged twice
  // running.
  if (s.folderFailure != failure) log::error("Application: cannot create the data folder " + failure);
  s.folderFailure = failure;
  return ec.value();
}

void Application::setPersistentDataPath(std::string dir) { state().dataDir = std::move(dir); }
void Application::setHeldDataFolder(std::string reach) { state().heldDir = std::move(reach); }

bool Application::openURL(std::string_view url) {
  std::string l = lower(url);
  size_t schemeLen = l.rfind("http://", 0) == 0 ? 7 : (l.rfind("https://", 0) == 0 ? 8 : 0);
  if (url.empty() || schemeLen == 0 || url.size() == schemeLen) {
    log::warning("Application::openURL: refused '" + log::loggableUrl(url) + "' (only http:// and https:// addresses)");
    return false;
  }
  for (char c : url) {
    // Unsigned, so that UTF-8 bytes from 0x80 up do not turn negative and get refused as control
    // characters.
    auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7F) {
      log::warning("Application::openURL: refused an address with spaces or control characters");
      return false;
    }
  }
  // The view need not end in a null and argv needs writable char pointers, hence an owned copy.
  std::string address(url);
  if (!openUrlRecordOnly_) {
    char prog[] = "xdg-open";
    char* argv[] = {prog, address.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so rc goes into the message and errno is not
    // read.
    int rc = posix_spawnp(&pid, prog, nullptr, nullptr, argv, environ);
    if (rc != 0) {
      log::error("Application::openURL: could not start xdg-open: " + std::generic_category().message(rc));
      return false;
    }
    reapInBackground(pid);
  }
  // The query and any user name or password may carry ids; the log gets the page only.
  log::info("Application::openURL: " + log::loggableUrl(address));
  state().openedUrls.push_back(std::move(address));
  return true;
}

const std::vector<std::string>& Application::openedUrls() { return state().openedUrls; }

std::string Application::deviceUniqueIdentifier() {
  State& s = state();
  std::string dir = persistentDataPath();
  // The cached id holds only for the folder it came from; once the path changes, that folder's own
  // file is consulted.
  if (!s.deviceId.empty() && s.deviceIdDir == dir) return s.deviceId;

  std::string path = dir + "/" + kDeviceIdFile;
  std::error_code ec;
  std::string id;
  if (std::filesystem::exists(path, ec)) {
    // Bounded and regular files only: a FIFO or a huge file is not an id.
    const std::string text = readFileBounded(path, 4096).bytes;
    id = lower(trim(text.substr(0, text.find('\n'))));
    if (!isDeviceId(id)) {
      log::warning("Application: " + path + " does not hold a device id; making a new one");
      id.clear();
    }
  }
  if (id.empty()) {
    id = newDeviceId();
    if (!writeFileAtomically(path, id + "\n", "Application: the device id"))
      log::error("Application: the device id will differ next run");
  }
  // Cached even when the write failed, so the id stays the same for this folder during the run.
  s.deviceId = id;
  s.deviceIdDir = dir;
  return id;
}

std::string Application::deviceModel() {
  if (!state().modelOverride.empty()) return state().modelOverride;
  std::string name = readFirstLine("/sys/class/dmi/id/product_name");
  // Boards left unconfigured carry filler text such as "To Be Filled By O.E.M.", which is no model
  // name.
  if (name.empty() || name.find("O.E.M.") != std::string::npos) return "PC";
  return name;
}
void Application::setDeviceModelOverride(std::string model) { state().modelOverride = std::move(model); }

std::string Application::operatingSystem() {
  if (!state().osOverride.empty()) return state().osOverride;
  struct utsname u {};
  if (uname(&u) != 0) return "Linux";
  return std::string(u.sysname) + " " + u.release + " " + u.machine;
}
void Application::setOperatingSystemOverride(std::string os) { state().osOverride = std::move(os); }

int Application::systemMemorySize() {
  std::ifstream in("/proc/meminfo");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("MemTotal:", 0) != 0) continue;
    // Skips the 9 characters of "MemTotal:". The figure is in kB, so 16384000 gives 16000 MB.
    std::istringstream fields(line.substr(9));
    long long kb = 0;
    if (fields >> kb) return static_cast<int>(kb / 1024);
    break;
  }
  return 0;
}

// The two flags live outside State and have to be cleared separately.
void Application::reset() {
  state() = State{};
  quitRequested_ = false;
  openUrlRecordOnly_ = false;
}

}  // namespace eng
