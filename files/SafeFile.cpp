#include "SafeFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {

std::string FolderOf(const std::string &path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string &path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

TWriteResult Failed(TWriteStep step, int error, bool existed) {
    TWriteResult result;
    result.TargetExisted = existed;
    result.Outcome = OutcomeOfErrno(error);
    result.Step = step;
    result.Errno = error;
    return result;
}

// The file a link names, followed to its end, or the path itself.
std::string FollowedLinks(const std::string &path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return path;
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

}  // namespace

TWriteOutcome OutcomeOfErrno(int Errno) {
    switch (Errno) {
    case 0: return TWriteOutcome::woWritten;
    case ENOSPC: case EDQUOT: return TWriteOutcome::woDiskFull;
    case EACCES: case EPERM: case EROFS: return TWriteOutcome::woPermission;
    default: return TWriteOutcome::woOther;
    }
}

std::string TWriteResult::ErrorText() const { return Errno == 0 ? std::string() : std::strerror(Errno); }

TFileCalls TFileCalls::Real() {
    TFileCalls calls;
    calls.Open = [](const char *path, int flags, mode_t mode) { return ::open(path, flags, mode); };
    calls.Write = [](int fd, const void *data, std::size_t size) { return ::write(fd, data, size); };
    calls.Sync = [](int fd) { return ::fsync(fd); };
    calls.Close = [](int fd) { return ::close(fd); };
    calls.Rename = [](const char *from, const char *to) { return ::rename(from, to); };
    return calls;
}

TWriteResult WriteFileSafely(const std::string &Path, std::string_view Bytes) {
    return WriteFileSafely(Path, Bytes, TFileCalls::Real());
}

TWriteResult WriteFileSafely(const std::string &Path, std::string_view Bytes, const TFileCalls &Calls) {
    const std::string target = FollowedLinks(Path);
    struct stat old {};
    const bool exists = stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT)
        return Failed(TWriteStep::wsCheck, errno, false);
    if (exists && !S_ISREG(old.st_mode)) {
        TWriteResult result;
        result.TargetExisted = true;
        result.Outcome = TWriteOutcome::woNotAFile;
        result.Step = TWriteStep::wsCheck;
        return result;
    }

    // A hidden name of the target's own folder, so that the rename stays on
    // one file system and replaces the target in one step.
    const std::string prefix = FolderOf(target) + "/." + NameOf(target) + ".";
    std::random_device random;
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = prefix + std::to_string(random() % 1000000) + ".tmp";
        fd = Calls.Open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return Failed(TWriteStep::wsCreate, errno, exists);
    }
    if (fd < 0)
        return Failed(TWriteStep::wsCreate, EEXIST, exists);

    const auto fail = [&](TWriteStep step, int error, bool open) {
        if (open)
            Calls.Close(fd);
        unlink(temporary.c_str());
        return Failed(step, error, exists);
    };
    if (exists) {
        // Best effort: a user may not give a file to another owner, and
        // then the new file is theirs, as any file they write.
        [[maybe_unused]] const int owned = fchown(fd, old.st_uid, old.st_gid);
        if (fchmod(fd, old.st_mode & 07777) != 0)
            return fail(TWriteStep::wsCreate, errno, true);
    }
    for (std::size_t done = 0; done < Bytes.size();) {
        const ssize_t written = Calls.Write(fd, Bytes.data() + done, Bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return fail(TWriteStep::wsWrite, written < 0 ? errno : EIO, true);
        done += static_cast<std::size_t>(written);
    }
    if (Calls.Sync(fd) != 0)
        return fail(TWriteStep::wsSync, errno, true);
    // A network file system may report a full disk only here.
    if (Calls.Close(fd) != 0)
        return fail(TWriteStep::wsClose, errno, false);
    if (Calls.Rename(temporary.c_str(), target.c_str()) != 0)
        return fail(TWriteStep::wsRename, errno, false);
    // The rename itself reaches the disk with its folder.
    if (const int folder = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return {};
}

TReadResult ReadFileLimited(const std::string &Path, std::size_t Limit, std::string &Bytes) {
    TReadResult result;
    // Not blocking: a FIFO must not hold the window (it is then refused as no file).
    const int fd = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        result.Outcome = TReadOutcome::roError;
        result.Errno = errno;
        return result;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result.Outcome = TReadOutcome::roNotAFile;
    } else if (static_cast<std::size_t>(info.st_size) > Limit) {
        result.Outcome = TReadOutcome::roTooLarge;
    } else {
        // Read to one byte past the limit: a file that grew since is refused too.
        std::string bytes(Limit + 1, '\0');
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                result.Outcome = TReadOutcome::roError;
                result.Errno = errno;
                break;
            }
            if (got == 0)
                break;
            done += static_cast<std::size_t>(got);
        }
        if (result.Ok() && done > Limit)
            result.Outcome = TReadOutcome::roTooLarge;
        if (result.Ok()) {
            bytes.resize(done);
            Bytes = std::move(bytes);
        }
    }
    ::close(fd);
    return result;
}

}  // namespace files
