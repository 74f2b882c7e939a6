// The verified writer on the cases a student with a nearly full USB stick meets: a new file,
// an existing one, a write-protected one, a missing or write-protected folder and a name too
// long, each with enough room, under a file-size limit and on a full file system. Every case
// runs in a child process as an unprivileged user (root ignores permission bits), so that a
// limit or a lost permission stays in the child; the parent then looks at what is on disk.

#include "verifiedfile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using ms::WriteStep;

/// Bytes of a given length in a pattern of their own, so that an old and a new file never
/// agree by chance.
std::string bytes(std::size_t length, unsigned seed) {
    // Each byte comes from its index and the seed, so seed 1 starts 1, 8, 15 and seed 2 starts 2,
    // 9, 16; at every index the two contents differ by one, so old and new never share a byte.
    std::string s(length, '\0');
    for (std::size_t i = 0; i < length; ++i)
        s[i] = static_cast<char>((i * 7 + seed) % 251);
    return s;
}

// The old content is 3011 bytes and the new one 3000, so a replacement that left the old file's
// tail in place would not read back as the new content. Both exceed the 1000-byte file-size limit,
// but the old file is written before that limit is set.
const std::string oldContent = bytes(3011, 1);
const std::string newContent = bytes(3000, 2);

// A file that cannot be opened yields nullopt, so comparing it with expected content fails instead
// of matching an empty string.
std::optional<std::string> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The result is the stream state after close, so a failure while flushing the last buffered bytes
// also counts.
bool writeFile(const fs::path& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary);
    out << content;
    out.close();
    return static_cast<bool>(out);
}

// The search resumes one character after each match, so overlapping matches count too; the test
// needs exactly one, so a reason repeated in the message fails.
int occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// allCases crosses every Target with every Room, giving 6 × 3 = 18 cases.
enum class Target { NewFile, ExistingFile, ReadOnlyFile, MissingFolder, ReadOnlyFolder, LongName };
enum class Room { Enough, FileSizeLimit, FullFileSystem };

struct Case {
    std::string name;
    Target target;
    Room room;
};

// For these targets the child writes the old content before the attempt, so a failed attempt must
// leave that content unchanged.
bool targetExists(Target t) {
    return t == Target::ExistingFile || t == Target::ReadOnlyFile || t == Target::ReadOnlyFolder;
}

/// What writing must come to: the step that fails (None for success), its errno and the
/// reason the message gives.
struct Outcome {
    WriteStep step;
    int error;
    std::string reason;
};

// A failure caused by the target wins over the room. For example, a read-only file under a
// file-size limit still expects Check with EACCES, because the writer never gets as far as
// writing.
Outcome expected(const Case& c) {
    switch (c.target) {
    case Target::ReadOnlyFile:
        return {WriteStep::Check, EACCES, "Die vorhandene Datei ist schreibgeschützt."};
    case Target::MissingFolder:
        return {WriteStep::Check, ENOENT, "Den Ordner gibt es nicht."};
    case Target::ReadOnlyFolder:
        return {WriteStep::Create, EACCES, "Es fehlt die Schreibberechtigung für diesen Ordner."};
    case Target::LongName:
        return {WriteStep::Check, ENAMETOOLONG, "Der Name ist zu lang für den Datenträger."};
    case Target::NewFile:
    case Target::ExistingFile:
        break;
    }
    // Only NewFile and ExistingFile reach this switch. For them the room decides whether the write
    // step fails.
    switch (c.room) {
    case Room::FileSizeLimit:
        return {WriteStep::Write, EFBIG,
                "Die Datei wäre größer, als der Datenträger oder das System erlaubt."};
    case Room::FullFileSystem:
        return {WriteStep::Write, ENOSPC, "Auf dem Datenträger ist nicht genug Platz frei."};
    case Room::Enough:
        break;
    }
    return {WriteStep::None, 0, ""};
}

/// The file a case writes, inside the case's folder.
fs::path targetIn(const fs::path& work, Target t) {
    switch (t) {
    case Target::NewFile:
        return work / "bild.png";
    case Target::ExistingFile:
    case Target::ReadOnlyFile:
        return work / "vorhanden.png";
    case Target::MissingFolder:
        return work / "fehlt" / "bild.png";
    case Target::ReadOnlyFolder:
        return work / "nur-lesen" / "vorhanden.png";
    case Target::LongName:
        return work / (std::string(300, 'n') + ".png");
    }
    return {};
}

/// What the child reports: the result, or why it could not try (a setup failure or, with
/// `skip`, no way to lose root's privileges).
struct ChildReport {
    int step = 0;
    int error = 0;
    bool skip = false;
    std::string message;
};

// write may take fewer bytes than asked, hence the loop. On an error, or when no byte is taken,
// the child exits with status 3, which the parent's exit-status assertion reports.
void sendAll(int fd, const void* data, std::size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n <= 0)
            _exit(3);
        p += n;
        size -= static_cast<std::size_t>(n);
    }
}

// The report is three ints in host byte order (step, errno, skip flag), then the message bytes
// with no length. The parent reads to end of file, so closing the descriptor ends the message.
// _exit leaves the forked child without running exit handlers or static destructors copied from
// the parent.
[[noreturn]] void report(int fd, int step, int error, bool skip, const std::string& message) {
    const int header[3] = {step, error, skip ? 1 : 0};
    sendAll(fd, header, sizeof header);
    sendAll(fd, message.data(), message.size());
    ::close(fd);
    _exit(0);
}

/// In the child: becomes an unprivileged user, lays out the case, sets the room and writes.
[[noreturn]] void runCase(int fd, const Case& c, const fs::path& work) {
    // SIGXFSZ as a freshly started program has it: its default action ends the process.
    std::signal(SIGXFSZ, SIG_DFL);
    // Only root has to drop privileges, because otherwise permission bits already apply. Groups
    // are cleared and the gid set before setuid, since after setuid the process may no longer
    // change them. A failure is reported as a skip, not as a test failure.
    if (::geteuid() == 0) {
        const gid_t nogroup = 65534;
        const uid_t nobody = 65534;
        if (::setgroups(0, nullptr) != 0 || ::setgid(nogroup) != 0 || ::setuid(nobody) != 0)
            report(fd, 0, errno, true, "cannot become the user nobody");
    }
    ::umask(022);
    const fs::path target = targetIn(work, c.target);
    bool ok = true;
    // Setup runs in this order: folder, old file, then chmod. After chmod to 0444 or 0555 the user
    // nobody could no longer write the old file.
    if (c.target == Target::ReadOnlyFolder)
        ok = ::mkdir(target.parent_path().c_str(), 0755) == 0;
    if (ok && targetExists(c.target))
        ok = writeFile(target, oldContent);
    if (ok && c.target == Target::ReadOnlyFile)
        ok = ::chmod(target.c_str(), 0444) == 0;
    if (ok && c.target == Target::ReadOnlyFolder)
        ok = ::chmod(target.parent_path().c_str(), 0555) == 0;
    if (ok && c.room == Room::FullFileSystem) {
        // Fill the file system to its last byte.
        const int filler = ::open((work / "füller").c_str(), O_WRONLY | O_CREAT, 0644);
        const std::string block(4096, 'f');
        ok = filler >= 0;
        // The first loop writes 4096-byte blocks until one is refused. The second then fills what
        // is left one byte at a time, so the writer meets a file system with no byte free.
        while (ok && ::write(filler, block.data(), block.size()) > 0) {
        }
        while (ok && ::write(filler, block.data(), 1) > 0) {
        }
        if (filler >= 0)
            ::close(filler);
    }
    if (!ok)
        report(fd, 0, errno, false, "setting up the case failed");
    // The limit is set only after setup, so the 3011-byte old file could still be written. With
    // SIGXFSZ at its default, the parent's WIFEXITED check passes only if the writer keeps that
    // signal from ending the process.
    if (c.room == Room::FileSizeLimit) {
        const rlimit limit{1000, 1000};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            report(fd, 0, errno, false, "setrlimit failed");
    }
    const ms::WriteResult result = ms::writeFileVerified(target.string(), newContent);
    report(fd, static_cast<int>(result.step), result.error, false, result.message);
}

// The loop ends at end of file, which comes only once every write end is closed. EINTR is retried.
// Any other error stops with what has arrived, and the size assertion then catches a short report.
std::string receiveAll(int fd) {
    std::string data;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        data.append(buffer, static_cast<std::size_t>(n));
    }
    return data;
}

/// Every regular file below a folder, by path.
std::vector<fs::path> filesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    return files;
}

class WriteVerified : public ::testing::TestWithParam<Case> {
protected:
    // mkdtemp creates a folder only its owner may use. The chmod calls open base to 0755 and work
    // to 0777, bypassing the umask, so that the user nobody can enter work and create files in it.
    void SetUp() override {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/ms-verified-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr) << std::strerror(errno);
        base = pattern;
        work = base / "stick";
        ASSERT_EQ(::mkdir(work.c_str(), 0777), 0);
        ASSERT_EQ(::chmod(base.c_str(), 0755), 0);
        ASSERT_EQ(::chmod(work.c_str(), 0777), 0);
        if (GetParam().room == Room::FullFileSystem) {
            // The 64 KB tmpfs covers work and hides the chmod'ed folder beneath it, so the mode is
            // given again in the mount options. Without root the mount fails and the case is
            // skipped.
            if (::mount("tmpfs", work.c_str(), "tmpfs", 0, "size=64k,mode=0777") != 0)
                GTEST_SKIP() << "no full file system: mounting a 64 KB tmpfs needs root ("
                             << std::strerror(errno) << ")";
            mounted = true;
        }
    }
    void TearDown() override {
        // base stays empty when mkdtemp failed, and then there is nothing to remove.
        if (base.empty())
            return;
        std::error_code ignored;
        // Owner permissions are added back to nur-lesen so remove_all can delete inside it. The
        // unmount comes before removal so the tmpfs, and the filler on it, go away.
        fs::permissions(work / "nur-lesen", fs::perms::owner_all, fs::perm_options::add, ignored);
        if (mounted)
            ::umount(work.c_str());
        fs::remove_all(base, ignored);
    }

    fs::path base;
    fs::path work;
    bool mounted = false;
};

TEST_P(WriteVerified, ReplacesOnlyWhenCompleteAndSaysWhyNot) {
    const Case& c = GetParam();
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child closes the read end and never returns, because runCase always ends in report or
    // _exit.
    if (child == 0) {
        ::close(pipeEnds[0]);
        runCase(pipeEnds[1], c, work);
    }
    ::close(pipeEnds[1]);
    const std::string data = receiveAll(pipeEnds[0]);
    ::close(pipeEnds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A file-size limit must not end the program by SIGXFSZ.
    ASSERT_TRUE(WIFEXITED(status)) << "the writer was killed by signal " << WTERMSIG(status);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    // Anything shorter than the three-int header means the child did not finish its report.
    ASSERT_GE(data.size(), 3 * sizeof(int));
    ChildReport r;
    int header[3];
    std::memcpy(header, data.data(), sizeof header);
    r.step = header[0];
    r.error = header[1];
    r.skip = header[2] != 0;
    r.message = data.substr(sizeof header);
    if (r.skip)
        GTEST_SKIP() << "as root the case needs the user nobody: " << r.message;
    // On a setup failure, r.error holds the errno of the failing setup step.
    ASSERT_NE(r.message, "setting up the case failed") << std::strerror(r.error);

    const Outcome want = expected(c);
    EXPECT_EQ(r.step, static_cast<int>(want.step)) << r.message;
    EXPECT_EQ(r.error, want.error) << std::strerror(r.error) << "\n" << r.message;

    const fs::path target = targetIn(work, c.target);
    // On success the message must be empty and the target must read back exactly the new content.
    if (want.step == WriteStep::None) {
        EXPECT_EQ(r.message, "");
        EXPECT_EQ(readFile(target), newContent);
    } else {
        // A failure message must name its reason exactly once. When a file already existed it must
        // also say, once, that the old file is unchanged.
        EXPECT_EQ(occurrences(r.message, want.reason), 1) << r.message;
        if (targetExists(c.target)) {
            EXPECT_EQ(readFile(target), oldContent) << "the old file was changed";
            EXPECT_EQ(occurrences(r.message, "Die vorhandene Datei ist unverändert."), 1)
                << r.message;
        } else {
            std::error_code error;
            EXPECT_FALSE(fs::exists(target, error));
        }
    }
    // Nothing else is left behind: no temporary file.
    for (const fs::path& file : filesBelow(work))
        EXPECT_TRUE(file == target || file.filename() == "füller") << "left behind: " << file;
}

// Case names join target and room, for example "NewFile_EnoughRoom".
std::vector<Case> allCases() {
    const std::pair<Target, const char*> targets[] = {
        {Target::NewFile, "NewFile"},
        {Target::ExistingFile, "ExistingFile"},
        {Target::ReadOnlyFile, "ExistingReadOnlyFile"},
        {Target::MissingFolder, "MissingFolder"},
        {Target::ReadOnlyFolder, "ReadOnlyFolder"},
        {Target::LongName, "NameTooLong"}};
    const std::pair<Room, const char*> rooms[] = {{Room::Enough, "EnoughRoom"},
                                                  {Room::FileSizeLimit, "FileSizeLimit"},
                                                  {Room::FullFileSystem, "FullFileSystem"}};
    std::vector<Case> cases;
    for (const auto& [target, targetName] : targets)
        for (const auto& [room, roomName] : rooms)
            cases.push_back({std::string(targetName) + "_" + roomName, target, room});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, WriteVerified, ::testing::ValuesIn(allCases()),
                         [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------
// What a replaced file keeps

class WriteVerifiedFolder : public ::testing::Test {
protected:
    // These tests run in the current process as the current user, without a child or changed
    // permissions.
    void SetUp() override {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/ms-verified-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    fs::path folder;
};

TEST_F(WriteVerifiedFolder, AReplacedFileKeepsItsPermissions) {
    const fs::path file = folder / "privat.png";
    ASSERT_TRUE(writeFile(file, oldContent));
    // The replacement must keep the 0600 mode rather than take a default mode for new files.
    ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
    ASSERT_TRUE(ms::writeFileVerified(file.string(), newContent).ok());
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(readFile(file), newContent);
}

TEST_F(WriteVerifiedFolder, ALinkIsFollowedAndStaysALink) {
    const fs::path real = folder / "echt.png";
    const fs::path link = folder / "verweis.png";
    ASSERT_TRUE(writeFile(real, oldContent));
    // The link target is relative to the link's folder. Writing through the link must change the
    // real file, and the link must stay a symlink.
    fs::create_symlink(real.filename(), link);
    ASSERT_TRUE(ms::writeFileVerified(link.string(), newContent).ok());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(readFile(real), newContent);
}

// A folder under the target name makes Check fail with EISDIR. The folder stays, and no file,
// temporary or otherwise, is created.
TEST_F(WriteVerifiedFolder, AFolderInTheWayIsNamedAndKept) {
    const fs::path inTheWay = folder / "besetzt.png";
    ASSERT_TRUE(fs::create_directory(inTheWay));
    const ms::WriteResult result = ms::writeFileVerified(inTheWay.string(), newContent);
    EXPECT_EQ(result.step, WriteStep::Check);
    EXPECT_EQ(result.error, EISDIR);
    EXPECT_NE(result.message.find("Unter diesem Namen gibt es schon einen Ordner."),
              std::string::npos);
    EXPECT_TRUE(fs::is_directory(inTheWay));
    EXPECT_EQ(filesBelow(folder).size(), 0u);
}

TEST(FileErrorReason, AnErrorWithoutAReasonOfItsOwnGivesTheSystemsText) {
    const std::string reason = ms::fileErrorReason(EMLINK);
    // EMLINK has no reason of its own, so the text falls back to the system's wording. rfind with
    // start 0 tests the prefix, and the message must also contain the error number.
    EXPECT_EQ(reason.rfind("Das System meldet: ", 0), 0u) << reason;
    EXPECT_NE(reason.find(std::to_string(EMLINK)), std::string::npos) << reason;
}

} // namespace
