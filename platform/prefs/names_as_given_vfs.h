#pragma once
// SQLite's own file layer, but a database named by an absolute path keeps
// that name: SQLite otherwise resolves every link in it, the data folder's
// "/proc/self/fd/<n>" included, into the folder's path of the moment, and
// opens the log files by that path later, wherever the folder has gone.
namespace eng {

// The name to open with (sqlite3_open_v2's last argument); registered at the first call.
const char* namesAsGivenVfs();

}  // namespace eng
