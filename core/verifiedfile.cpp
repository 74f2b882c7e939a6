#include "verifiedfile.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ms {

namespace {

/// Folder and name of a path: "a/b.png" gives "a" and "b.png", "b.png" gives "." and "b.png",
/// "/b.png" gives "/" and "b.png".
struct PathParts {
    std::string folder;
    std::string name;
};

PathParts split(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return {".", path};
    return {slash == 0 ? std::string("/") : path.substr(0, slash), path.substr(slash + 1)};
}

/// Leaves a file-size limit to report EFBIG: SIGXFSZ's default action ends the process. Looked
/// at on every write, since anything may have set the default again.
void ignoreFileSizeSignal() {
    struct sigaction current {};
    if (sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGXFSZ, &ignore, nullptr);
    }
}

/// A name for the temporary file that no other writer picks: the process id, a counter and
/// the clock, tried afresh when the name is taken.
std::string temporaryName(unsigned attempt) {
    static std::atomic<unsigned> counter{0};
    const auto ticks = static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    char name[80];
    std::snprintf(name, sizeof name, ".massenspektrograph-%ld-%u-%llx-%u.tmp",
                  static_cast<long>(getpid()), counter.fetch_add(1), ticks & 0xFFFFFFull, attempt);
    return name;
}

/// What to do about a failure, in German.
std::string advice(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return "Bitte Platz schaffen (z. B. alte Dateien löschen) oder einen anderen Speicherort "
               "wählen.";
    case ENAMETOOLONG:
        return "Bitte einen kürzeren Namen wählen.";
    case ENOENT:
    case ENOTDIR:
        return "Bitte einen vorhandenen Ordner wählen.";
    case EISDIR:
        return "Bitte einen anderen Namen wählen.";
    default:
        return "Bitte einen anderen Speicherort wählen.";
    }
}

/// A result with the message put together: what failed, why, what became of an existing
/// file and what to do.
WriteResult failure(WriteStep step, int error, bool targetExisted, const std::string& reason,
                    const std::string& what = {}) {
    std::string headline = what;
    if (headline.empty()) {
        switch (step) {
        case WriteStep::Write:
            headline = "Die Datei lässt sich nicht vollständig schreiben";
            break;
        case WriteStep::Replace:
            headline = targetExisted ? "Die Datei lässt sich nicht ersetzen"
                                     : "Die Datei lässt sich nicht anlegen";
            break;
        case WriteStep::Confirm:
            headline = "Die Datei wurde geschrieben, ihr Eintrag im Ordner ließ sich aber nicht "
                       "sichern";
            break;
        default:
            headline = "Die Datei lässt sich nicht anlegen";
            break;
        }
    }
    std::string message = headline + ": " + reason;
    if (step == WriteStep::Confirm)
        message += "\nBitte prüfen, ob die Datei vollständig ist.";
    else
        message += std::string(targetExisted ? "\nDie vorhandene Datei ist unverändert.\n" : "\n") +
                   advice(error);
    return {step, error, message};
}

WriteResult failure(WriteStep step, int error, bool targetExisted) {
    return failure(step, error, targetExisted, fileErrorReason(error));
}

/// Writes all of `content` to `fd`: a short write is continued, an interrupted one repeated.
/// Returns 0 or the errno of the failure.
int writeAll(int fd, std::string_view content) {
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (written == 0)
            return EIO; // a regular file that takes nothing and names no reason
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return 0;
}

/// fsync, repeated when interrupted. Returns 0 or the errno of the failure.
int syncFile(int fd) {
    while (::fsync(fd) != 0) {
        if (errno != EINTR)
            return errno;
    }
    return 0;
}

} // namespace

std::string fileErrorReason(int error) {
    switch (error) {
    case ENOSPC:
        return "Auf dem Datenträger ist nicht genug Platz frei.";
    case EDQUOT:
        return "Der Ihnen zugeteilte Speicherplatz auf dem Datenträger ist aufgebraucht.";
    case EFBIG:
        return "Die Datei wäre größer, als der Datenträger oder das System erlaubt.";
    case EACCES:
    case EPERM:
        return "Es fehlt die Schreibberechtigung für diesen Ordner.";
    case EROFS:
        return "Der Datenträger ist schreibgeschützt.";
    case ENAMETOOLONG:
        return "Der Name ist zu lang für den Datenträger.";
    case ENOENT:
        return "Den Ordner gibt es nicht.";
    case ENOTDIR:
        return "Ein Teil des Pfades ist kein Ordner.";
    case EISDIR:
        return "Unter diesem Namen gibt es schon einen Ordner.";
    case EIO:
        return "Der Datenträger meldet einen Ein-/Ausgabefehler.";
    default:
        return std::string("Das System meldet: ") + strerrordesc_np(error) + " (Fehler " +
               std::to_string(error) + ").";
    }
}

WriteResult writeFileVerified(const std::string& requestedPath, std::string_view content) {
    ignoreFileSizeSignal();

    // A symbolic link is followed: the file it names is replaced, not the link.
    std::string path = requestedPath;
    struct stat target {};
    if (::lstat(path.c_str(), &target) == 0 && S_ISLNK(target.st_mode)) {
        if (char* resolved = ::realpath(path.c_str(), nullptr)) {
            path = resolved;
            std::free(resolved);
        }
    }

    const PathParts parts = split(path);
    if (path.empty())
        return failure(WriteStep::Check, ENOENT, false);
    if (parts.name.empty() || parts.name == "." || parts.name == "..")
        return failure(WriteStep::Check, EISDIR, false);

    // What is there already.
    bool targetExists = false;
    if (::stat(path.c_str(), &target) == 0) {
        targetExists = true;
        if (S_ISDIR(target.st_mode))
            return failure(WriteStep::Check, EISDIR, false);
        if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
            const int error = errno;
            if (error == EACCES || error == EPERM)
                return failure(WriteStep::Check, error, true,
                               "Die vorhandene Datei ist schreibgeschützt.",
                               "Die Datei lässt sich nicht ersetzen");
            return failure(WriteStep::Check, error, true);
        }
    } else if (errno != ENOENT) {
        return failure(WriteStep::Check, errno, false);
    } else {
        struct stat folder {};
        if (::stat(parts.folder.c_str(), &folder) != 0)
            return failure(WriteStep::Check, errno, false);
        if (!S_ISDIR(folder.st_mode))
            return failure(WriteStep::Check, ENOTDIR, false);
    }

    // The name must fit the folder's file system before anything is written.
    long nameMax = ::pathconf(parts.folder.c_str(), _PC_NAME_MAX);
    if (nameMax <= 0)
        nameMax = NAME_MAX;
    if (parts.name.size() > static_cast<std::size_t>(nameMax))
        return failure(WriteStep::Check, ENAMETOOLONG, targetExists);

    // The temporary file, new and only ours.
    std::string temporary;
    int fd = -1;
    for (unsigned attempt = 0; fd < 0; ++attempt) {
        temporary =
            (parts.folder == "/" ? std::string("/") : parts.folder + "/") + temporaryName(attempt);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || attempt >= 100))
            return failure(WriteStep::Create, errno, targetExists);
    }
    if (targetExists)
        (void)::fchmod(fd, target.st_mode & 07777); // the replaced file's permissions, where
                                                    // the file system keeps any

    const auto discard = [&](WriteStep step, int error) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(temporary.c_str());
        return failure(step, error, targetExists);
    };

    if (const int error = writeAll(fd, content))
        return discard(WriteStep::Write, error);
    if (const int error = syncFile(fd))
        return discard(WriteStep::Write, error);
    // Linux frees the descriptor even when close reports EINTR; the data is synced by then.
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0 && errno != EINTR)
        return discard(WriteStep::Write, errno);

    if (::rename(temporary.c_str(), path.c_str()) != 0)
        return discard(WriteStep::Replace, errno);

    // The rename itself reaches the medium with the folder. A file system that cannot sync a
    // folder says EINVAL; its rename is as safe as it gets.
    const int folderFd = ::open(parts.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        const int error = syncFile(folderFd);
        ::close(folderFd);
        if (error != 0 && error != EINVAL && error != EROFS)
            return failure(WriteStep::Confirm, error, targetExists);
    }
    return {};
}

} // namespace ms
