#pragma once

#include <string>
#include <string_view>

namespace ms {

/// The step of writing a file that failed.
enum class WriteStep {
    None,    ///< nothing failed: the file holds the content
    Check,   ///< the name, the folder or the file already there rules the write out
    Create,  ///< the temporary file beside the target could not be made
    Write,   ///< the content could not be written, flushed or synced completely
    Replace, ///< the finished file could not be put in place of the target
    Confirm, ///< the file is in place, but the folder could not be synced
};

/// What writing a file came to. `step` and `error` (the errno of the failure, 0 on success)
/// say what failed; `message` says it in German words a user can act on: what failed, the
/// system's reason and what to do.
struct WriteResult {
    WriteStep step = WriteStep::None;
    int error = 0;
    std::string message;

    bool ok() const { return step == WriteStep::None; }
    explicit operator bool() const { return ok(); }
};

/// Writes `content` to the file `path` so that nothing is lost on any failure: the content is
/// written to a new temporary file in the target's folder (created exclusively, with the
/// permissions 0666 less the umask, or those of the file it replaces), every write checked
/// (short writes continued, interrupted writes repeated), synced to the medium and closed
/// with its result checked; only then is it renamed over the target, and the folder synced.
/// On any failure before the rename the temporary file is removed and an existing target is
/// byte for byte as it was.
///
/// An existing target that is write-protected (no write permission for this user) is kept
/// and reported, as is a folder, a missing folder or a name longer than the file system
/// allows; no temporary file is made for these.
///
/// A file-size limit (RLIMIT_FSIZE) reports EFBIG instead of ending the program: every
/// call sets SIGXFSZ to be ignored if it has the default action, which would end the process.
WriteResult writeFileVerified(const std::string& path, std::string_view content);

/// The German reason for an errno of a file operation: "Auf dem Datenträger ist nicht genug
/// Platz frei." for ENOSPC and so on; the system's own text for an errno without a reason of
/// its own.
std::string fileErrorReason(int error);

} // namespace ms
