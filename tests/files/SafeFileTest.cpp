// The safe writer: a failure at any step leaves the old file whole and no
// new file behind, and says which kind of failure it was.
#include "SafeFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using files::TFileCalls;
using files::TWriteOutcome;
using files::TWriteStep;
namespace fs = std::filesystem;

namespace {

// Writes files with WriteFileSafely, mostly in a temporary folder of each test's own, then checks
// the reported outcome, the target's bytes and the names left in the folder. Failures come about
// either by swapping single calls in a TFileCalls for failing ones, or from real conditions such
// as a full tmpfs, a read-only mount or a folder that refuses new entries. The fixture's TearDown
// detaches a mount before it deletes the folder. The last test covers ReadFileLimited and its size
// limit.
std::string Contents(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // A file that cannot be opened gives an empty string, so a target that went missing fails the
    // comparison with its old text.
    text << in.rdbuf();
    return text.str();
}

void Put(const fs::path &path, const std::string &text) {
    // The temporary stream is closed at the end of this statement, so the text is in the file
    // before the caller goes on. An existing file is truncated first.
    std::ofstream(path, std::ios::binary) << text;
}

// The names in a folder, to see that no temporary file stayed.
std::vector<std::string> Names(const fs::path &folder) {
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no set order, so the names are sorted to be compared with a fixed
    // list.
    std::sort(names.begin(), names.end());
    return names;
}

// A fresh folder of the test's own, removed after it.
class SafeFile : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the X's in place, so this must be a writable array and not a pointer
        // to a literal.
        char pattern[] = "/tmp/safe-file-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        // A mount point cannot be removed while it is mounted, so this comes before remove_all.
        // MNT_DETACH works even if a file on it is still open.
        if (mounted)
            umount2(mounted->c_str(), MNT_DETACH);
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    // A tmpfs of Options at folder/name; false (and the test skipped with
    // why) where mounting is not allowed.
    bool Mount(const std::string &name, const char *options) {
        const fs::path at = folder / name;
        fs::create_directory(at);
        if (mount("tmpfs", at.c_str(), "tmpfs", 0, options) != 0) {
            skipWhy = "mounting a small tmpfs needs CAP_SYS_ADMIN (root): " + std::string(std::strerror(errno));
            return false;
        }
        // Set only once the mount has succeeded, so TearDown never unmounts a plain folder.
        mounted = at;
        return true;
    }

    fs::path folder;
    // Room for one mount: a second Mount in the same test would overwrite the first, and TearDown
    // would not detach it.
    std::optional<fs::path> mounted;
    // Set when Mount returns false. The test passes it to GTEST_SKIP itself, since that macro
    // returns only from the function it stands in.
    std::string skipWhy;
};

}  // namespace

TEST_F(SafeFile, WritesANewFileUnderANameWithSpacesAndNonAscii) {
    const fs::path sub = folder / "a folder with spaces ñ";
    fs::create_directory(sub);
    const fs::path target = sub / "función booleana €.txt";
    // The mask can be read only by setting it, so it is changed and put back at once.
    const mode_t mask = umask(022);
    umask(mask);
    const files::TWriteResult result = files::WriteFileSafely(target.string(), "0110\n");
    ASSERT_TRUE(result.Ok()) << result.ErrorText();
    EXPECT_EQ(Contents(target), "0110\n");
    EXPECT_EQ(Names(sub), std::vector<std::string>{"función booleana €.txt"});
    struct stat info {};
    ASSERT_EQ(stat(target.c_str(), &info), 0);
    // With a mask of 022 this is 0644, as for any newly created file. A private mode such as 0600
    // left over from a temporary file would fail.
    EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
}

TEST_F(SafeFile, ReplacesAnOldFileKeepingItsPermissionsAndLinks) {
    const fs::path target = folder / "old.csv";
    Put(target, "the old text, longer than the new one\n");
    // 0640 differs from the 0644 that a new file gets under the common mask 022, so a mode that
    // was not carried over shows up.
    ASSERT_EQ(chmod(target.c_str(), 0640), 0);
    const fs::path link = folder / "link.csv";
    fs::create_symlink(target, link);
    // Writing goes through the link: the file it points to must get the new text while the link
    // stays a link, so a rename onto the link's own path would fail below.
    ASSERT_TRUE(files::WriteFileSafely(link.string(), "new\n").Ok());
    EXPECT_EQ(Contents(target), "new\n");
    EXPECT_TRUE(fs::is_symlink(link));
    struct stat info {};
    ASSERT_EQ(stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"link.csv", "old.csv"}));
}

// Each step failing with each kind of error, as the system would fail it.
TEST_F(SafeFile, AFailureAtAnyStepKeepsTheOldFileWhole) {
    struct Case {
        TWriteStep step;
        int error;
        TWriteOutcome outcome;
    };
    // In these cases the errno alone decides the outcome: EDQUOT means a full disk whether it
    // comes from create, write or close. The step is reported separately.
    const Case cases[] = {
        {TWriteStep::wsCreate, EACCES, TWriteOutcome::woPermission},
        {TWriteStep::wsCreate, EROFS, TWriteOutcome::woPermission},
        {TWriteStep::wsCreate, EDQUOT, TWriteOutcome::woDiskFull},
        {TWriteStep::wsWrite, ENOSPC, TWriteOutcome::woDiskFull},
        {TWriteStep::wsWrite, EDQUOT, TWriteOutcome::woDiskFull},
        {TWriteStep::wsWrite, EIO, TWriteOutcome::woOther},
        {TWriteStep::wsSync, EIO, TWriteOutcome::woOther},
        {TWriteStep::wsSync, ENOSPC, TWriteOutcome::woDiskFull},
        {TWriteStep::wsClose, EDQUOT, TWriteOutcome::woDiskFull},
        {TWriteStep::wsClose, EIO, TWriteOutcome::woOther},
        {TWriteStep::wsRename, EPERM, TWriteOutcome::woPermission},
        {TWriteStep::wsRename, EXDEV, TWriteOutcome::woOther},
    };
    const fs::path target = folder / "table.txt";
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << static_cast<int>(c.step) << ", " << std::strerror(c.error));
        Put(target, "# old\n0110\n");
        // All calls but the replaced one stay real, so by the time a later step fails there is a
        // real temporary file on disk to clean up.
        TFileCalls calls = TFileCalls::Real();
        // Sets errno as a failing system call would. The lambdas below drop its return value
        // through the comma operator and return -1.
        const auto failWith = [&c](TWriteStep step) {
            errno = c.error;
            return step == c.step;
        };
        if (c.step == TWriteStep::wsCreate)
            calls.Open = [&](const char *, int, mode_t) { return failWith(TWriteStep::wsCreate), -1; };
        // A short count is no error, so the writer has to call again for the rest, and that call
        // fails. If all 15 bytes come at once, 7 are written first. The size > 1 test keeps the
        // half from being 0 bytes.
        if (c.step == TWriteStep::wsWrite)  // half of it written first, as a disk that fills does
            calls.Write = [&, half = true](int fd, const void *data, std::size_t size) mutable -> ssize_t {
                if (half && size > 1)
                    return half = false, ::write(fd, data, size / 2);
                return failWith(TWriteStep::wsWrite), -1;
            };
        if (c.step == TWriteStep::wsSync)
            calls.Sync = [&](int) { return failWith(TWriteStep::wsSync), -1; };
        // The real close runs before errno is set, so it cannot overwrite the error under test.
        if (c.step == TWriteStep::wsClose)  // the descriptor is gone all the same, as on Linux
            calls.Close = [&](int fd) { ::close(fd); return failWith(TWriteStep::wsClose), -1; };
        if (c.step == TWriteStep::wsRename)
            calls.Rename = [&](const char *, const char *) { return failWith(TWriteStep::wsRename), -1; };
        const files::TWriteResult result = files::WriteFileSafely(target.string(), "# new\n01101001\n", calls);
        EXPECT_EQ(result.Outcome, c.outcome);
        EXPECT_EQ(result.Step, c.step);
        // The original error must survive the cleanup, whose own calls may change errno.
        EXPECT_EQ(result.Errno, c.error);
        EXPECT_EQ(result.ErrorText(), std::strerror(c.error));
        EXPECT_EQ(Contents(target), "# old\n0110\n");
        EXPECT_EQ(Names(folder), std::vector<std::string>{"table.txt"});
    }
}

// The kernel's own "no space": every write to /dev/full fails with ENOSPC.
TEST_F(SafeFile, WritesThatReachAFullDeviceSayTheDiskIsFull) {
    const fs::path target = folder / "table.txt";
    Put(target, "0110\n");
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    if (full < 0)
        GTEST_SKIP() << "/dev/full cannot be opened: " << std::strerror(errno);
    TFileCalls calls = TFileCalls::Real();
    // Ignores the writer's descriptor and sends the bytes to /dev/full, while the other calls
    // still work on the real temporary file.
    calls.Write = [full](int, const void *data, std::size_t size) { return ::write(full, data, size); };
    const files::TWriteResult result = files::WriteFileSafely(target.string(), "01101001\n", calls);
    ::close(full);
    EXPECT_EQ(result.Outcome, TWriteOutcome::woDiskFull);
    EXPECT_EQ(result.Errno, ENOSPC);
    EXPECT_EQ(Contents(target), "0110\n");
    EXPECT_EQ(Names(folder), std::vector<std::string>{"table.txt"});
}

// A device as the target is never replaced by a file, nor written.
TEST_F(SafeFile, RefusesATargetThatIsNoFile) {
    const files::TWriteResult device = files::WriteFileSafely("/dev/full", "0110\n");
    EXPECT_EQ(device.Outcome, TWriteOutcome::woNotAFile);
    struct stat info {};
    // Had a file been renamed over the device, stat would now show a regular file.
    ASSERT_EQ(stat("/dev/full", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
    EXPECT_EQ(files::WriteFileSafely(folder.string(), "0110\n").Outcome, TWriteOutcome::woNotAFile);
    // A missing parent folder is not reported as woNotAFile but as woOther with ENOENT.
    const files::TWriteResult missing = files::WriteFileSafely((folder / "no such folder" / "f.txt").string(), "0\n");
    EXPECT_EQ(missing.Outcome, TWriteOutcome::woOther);
    EXPECT_EQ(missing.Errno, ENOENT);
}

// A real full disk: a tmpfs of 64 KiB that holds the old file.
TEST_F(SafeFile, AFullDiskKeepsTheOldFile) {
    if (!Mount("small", "size=64k"))
        GTEST_SKIP() << skipWhy;
    const fs::path target = *mounted / "big table.txt";
    Put(target, "# old\n0110\n");
    // 1 MiB is sixteen times the size of the mount, so the space runs out whatever the old file
    // takes up.
    const files::TWriteResult result = files::WriteFileSafely(target.string(), std::string(1 << 20, '1'));
    EXPECT_EQ(result.Outcome, TWriteOutcome::woDiskFull) << result.ErrorText();
    EXPECT_EQ(result.Errno, ENOSPC);
    EXPECT_EQ(Contents(target), "# old\n0110\n");
    EXPECT_EQ(Names(*mounted), std::vector<std::string>{"big table.txt"});
}

// A folder that refuses writes to root too: a read-only mount.
TEST_F(SafeFile, AReadOnlyFolderKeepsTheOldFile) {
    if (!Mount("read-only", "size=64k"))
        GTEST_SKIP() << skipWhy;
    const fs::path target = *mounted / "table.txt";
    Put(target, "0110\n");
    // The old file has to be written before this, as the mount refuses writes afterwards. A
    // remount changes the flags of the existing mount, so its files stay.
    ASSERT_EQ(mount(nullptr, mounted->c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0) << std::strerror(errno);
    const files::TWriteResult result = files::WriteFileSafely(target.string(), "01101001\n");
    EXPECT_EQ(result.Outcome, TWriteOutcome::woPermission);
    EXPECT_EQ(result.Errno, EROFS);
    EXPECT_EQ(Contents(target), "0110\n");
}

// As a user other than root: a folder of mode 0555.
TEST_F(SafeFile, AFolderWithoutWritePermissionKeepsTheOldFile) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into a folder of mode 0555 all the same; AReadOnlyFolderKeepsTheOldFile "
                        "covers a refused folder for root";
    const fs::path target = folder / "table.txt";
    Put(target, "0110\n");
    // Only the folder loses write permission, not the file, so what is refused is a new entry
    // beside the target.
    ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
    const files::TWriteResult result = files::WriteFileSafely(target.string(), "01101001\n");
    // Given back before the checks, as TearDown could not delete the file from a folder without
    // write permission.
    chmod(folder.c_str(), 0755);
    EXPECT_EQ(result.Outcome, TWriteOutcome::woPermission);
    EXPECT_EQ(result.Errno, EACCES);
    EXPECT_EQ(Contents(target), "0110\n");
}

TEST_F(SafeFile, ReadsOnlyFilesUpToTheLimit) {
    const fs::path file = folder / "table ñ.txt";
    Put(file, std::string(100, '1'));
    std::string bytes = "unchanged";
    // The limit is inclusive: 100 bytes are too many for 99 but fit in 100. A refused read leaves
    // the caller's string as it was.
    EXPECT_EQ(files::ReadFileLimited(file.string(), 99, bytes).Outcome, files::TReadOutcome::roTooLarge);
    EXPECT_EQ(bytes, "unchanged");
    ASSERT_TRUE(files::ReadFileLimited(file.string(), 100, bytes).Ok());
    EXPECT_EQ(bytes, std::string(100, '1'));
    EXPECT_EQ(files::ReadFileLimited(folder.string(), 100, bytes).Outcome, files::TReadOutcome::roNotAFile);
    const files::TReadResult missing = files::ReadFileLimited((folder / "none").string(), 100, bytes);
    EXPECT_EQ(missing.Outcome, files::TReadOutcome::roError);
    EXPECT_EQ(missing.Errno, ENOENT);
}
