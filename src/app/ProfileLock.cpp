/*
 * Creates the profile's folder if need be and takes an exclusive lock on the folder itself,
 * without waiting; a failure of either step leaves its reason in errno for the message.
 */
#include "app/ProfileLock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include "app/Options.h"

namespace tavolux {
namespace {

// On failure `errno` tells why.
int CreateAndOpen(const std::filesystem::path& folder) {
    std::filesystem::path ancestor;
    for (const std::filesystem::path& part : folder) {
        ancestor /= part;
        // For "a/b" this tries "a", then "a/b". A plain file of that name passes here too, but
        // O_DIRECTORY below refuses it.
        if (mkdir(ancestor.c_str(), S_IRWXU) != 0 && errno != EEXIST) return -1;
    }
    return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace

ProfileLock::ProfileLock(const std::filesystem::path& folder) : handle(CreateAndOpen(folder)) {
    if (handle.IsOpen() && flock(handle.Get(), LOCK_EX | LOCK_NB) == 0) return;
    const std::string reason =
        errno == EWOULDBLOCK ? "it is already in use; choose another with --profile" : std::strerror(errno);
    throw UsageError("cannot open the profile " + folder.string() + ": " + reason);
}

}  // namespace tavolux
