#pragma once
// Safe whole-file writes and bounded reads for everything the game keeps in
// its data folder.
//
// writeFileAtomically writes a temporary file beside the target, checks every
// write and the close, syncs it, renames it over the target and syncs the
// folder. On any failure the old file stays as it was, the temporary file is
// removed and an error names what was not saved. Safe to call from any thread
// (one writer per target file).
//
// readFileBounded reads a regular file only (never blocks on a FIFO or a
// device) and refuses one larger than the cap without reading it.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace eng {

// `what` says in the error what was lost ("the leaderboard scores").
bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string_view what);

enum class ReadStatus { Ok, Missing, NotRegular, TooLarge, Failed };
const char* readStatusText(ReadStatus status);  // "is not a regular file", ...

struct FileRead {
  ReadStatus status = ReadStatus::Missing;
  std::string bytes;
  bool ok() const { return status == ReadStatus::Ok; }
};
FileRead readFileBounded(const std::string& path, size_t maxBytes);

// Moves a file aside as "<path>.<label>-YYYYMMDD-HHMMSS" (a counter added if
// that name is taken), within its own folder. Only a regular file is moved:
// a link (never its target), a device, a FIFO or a folder at the path is left
// in place, and so is a file put there while the move was under way. Returns
// the new path, or "" when nothing was moved (logged). beforeRename, when
// given, hears each path the file is about to take, right before the rename
// is tried; false from it leaves the file where it is.
std::string moveAside(const std::string& path, std::string_view label,
                      const std::function<bool(const std::string& target)>& beforeRename = {});

// Renames from to to, never replacing an existing to; false (errno set) otherwise.
bool renameWithoutReplacing(const std::string& from, const std::string& to);

// Syncs the folder that holds path, so a rename in it survives a power loss.
// False when the folder cannot be synced (a file system that cannot sync
// folders counts as synced).
bool syncFolderOf(const std::string& path);

// Test seam: called before each step of an atomic write; a non-zero errno
// makes that step fail as the system would (ENOSPC for a full disk).
enum class WriteStep { Open, Write, Sync, Close, Rename, SyncFolder };
void setWriteFaultForTests(std::function<int(WriteStep step, const std::string& path)> fault);

}  // namespace eng
