#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <sys/types.h>

// Files written so that a failure never loses what was there: the bytes go
// to a new file beside the target, which is flushed to the disk, closed and
// only then renamed over the target. On any failure the new file is removed
// and the target is left as it was. Plain POSIX, no Qt.
namespace files {

// What became of a write, for a message that says which it was.
enum class TWriteOutcome {
    woWritten,     // the target holds the bytes
    woDiskFull,    // ENOSPC, EDQUOT
    woPermission,  // EACCES, EPERM, EROFS
    woNotAFile,    // the target is a folder, a device or another non-file: nothing was written
    woOther,       // any other error, Errno says which
};

// The step that failed.
enum class TWriteStep { wsNone, wsCheck, wsCreate, wsWrite, wsSync, wsClose, wsRename };

struct TWriteResult {
    TWriteOutcome Outcome = TWriteOutcome::woWritten;
    TWriteStep Step = TWriteStep::wsNone;
    int Errno = 0;
    bool TargetExisted = false;  // there was a file (or something else) at the target before
    bool Ok() const { return Outcome == TWriteOutcome::woWritten; }
    std::string ErrorText() const;  // strerror(Errno), "" when written
};

TWriteOutcome OutcomeOfErrno(int Errno);

// The system calls the writer makes, so that a test can make any of them
// fail; Real() gives the system's own.
struct TFileCalls {
    std::function<int(const char *Path, int Flags, mode_t Mode)> Open;
    std::function<ssize_t(int Fd, const void *Data, std::size_t Size)> Write;
    std::function<int(int Fd)> Sync;
    std::function<int(int Fd)> Close;
    std::function<int(const char *From, const char *To)> Rename;
    static TFileCalls Real();
};

// Writes Bytes to Path as above. A target that exists keeps its permission
// bits (and, where allowed, its owner); a symbolic link is followed, so the
// file it names is replaced and the link stays. A new file gets the mode
// the process's umask gives (0666 less it).
TWriteResult WriteFileSafely(const std::string &Path, std::string_view Bytes);
TWriteResult WriteFileSafely(const std::string &Path, std::string_view Bytes, const TFileCalls &Calls);

// Reads a whole regular file of at most Limit bytes into Bytes.
enum class TReadOutcome { roRead, roTooLarge, roNotAFile, roError };
struct TReadResult {
    TReadOutcome Outcome = TReadOutcome::roRead;
    int Errno = 0;  // roError
    bool Ok() const { return Outcome == TReadOutcome::roRead; }
};
TReadResult ReadFileLimited(const std::string &Path, std::size_t Limit, std::string &Bytes);

}  // namespace files
