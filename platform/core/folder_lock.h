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
#include <string>

namespace eng {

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

  // Test seam: a non-zero errno makes every folder's own lock fail with it,
  // as on a file system that cannot lock folders; 0 restores the real one.
  static void setFolderLockFaultForTests(int err);

 private:
  // Locks fd and keeps it, or closes it: true once the state is known (held
  // here or elsewhere), false where flock failed otherwise (errno says why).
  bool lock(int fd);

  int fd_ = -1;
  State state_ = State::NotLocked;
  std::string why_;
};

}  // namespace eng
