#pragma once
// One process at a time in a folder: an advisory lock (flock) on the folder
// itself, so that nothing done to the files in it while one process holds it
// (a file removed, or something else put in its place) lets a second in.
// Where the file system cannot lock a folder (some network file systems lock
// only files opened for writing), the empty file "<folder>/game.lock" is
// locked in its place, made if missing: only there is that file made or
// used, and only there does removing it while the folder is held let a
// second process in. Held until the object goes; the system drops it when
// the process ends, however it ends (a kill -9 included), so a crashed run
// never blocks the next. Taking it reads and writes nothing in the folder
// but that fallback's lock file, and a lock file already there is not written.
//
// The folder taken is also the one its files are reached in for as long as
// it is held: reach() gives the path that leads to that very folder, moved
// or renamed meanwhile, never to another one made at its old path.
#include <string>

namespace eng {

// Where a held folder is now: the path its files are made and opened by, or
// none (path empty), with the errno and the words why.
struct FolderReach {
  std::string path;
  int err = 0;
  std::string why;
};

class FolderLock {
 public:
  enum class State {
    Held,           // this process holds the folder
    HeldElsewhere,  // another process holds it
    NotLocked,      // no lock could be taken (why()); nothing stops a second process
  };
  static constexpr const char* kFileName = "game.lock";

  // The folder must exist.
  explicit FolderLock(const std::string& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  State state() const { return state_; }
  const std::string& why() const { return why_; }

  // The folder taken, wherever it is now: "/proc/self/fd/<n>" of the
  // descriptor held on it, which the system resolves through that
  // descriptor alone. Where the system offers no such path (no /proc), the
  // folder's own path, as long as the folder there is still the one taken
  // (checked here, so a folder swapped in right after is not seen). None
  // once the folder was removed, or moved (or replaced) without such a path,
  // or where another process holds it.
  FolderReach reach() const;

  // Test seam: a non-zero errno makes every folder's own lock fail with it,
  // as on a file system that cannot lock folders; 0 restores the real one.
  static void setFolderLockFaultForTests(int err);
  // Test seam: false makes every lock taken after it reach its folder by
  // the folder's own path, as where the system has no /proc.
  static void setDescriptorPathsForTests(bool offered);

 private:
  std::string folder_;
  int folderFd_ = -1;  // the folder, held open (and locked, unless lockFd_ is)
  int lockFd_ = -1;    // the fallback's lock file, where the folder cannot be locked
  std::string fdPath_;  // "/proc/self/fd/<n>" of folderFd_, where the system offers it
  State state_ = State::NotLocked;
  std::string why_;
};

}  // namespace eng
