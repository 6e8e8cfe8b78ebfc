#include "engine/prefs/DataDirLock.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {
namespace fs = std::filesystem;

DataDirLock::Result DataDirLock::acquire(const fs::path& folder, std::string& error) {
    release();
    const fs::path file = folder / kFileName;
    // Close-on-exec: a child (the store opener's browser) must not keep the folder locked.
    int fd;
    do {
        fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        error = "cannot open " + file.string() + ": " + std::strerror(errno);
        return Result::Failed;
    }
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) return Result::Busy;
        error = "cannot lock " + file.string() + ": " + std::strerror(err);
        return Result::Failed;
    }
    fd_ = fd;
    return Result::Locked;
}

void DataDirLock::release() {
    if (fd_ < 0) return;
    ::close(fd_);  // closing the only descriptor drops the lock
    fd_ = -1;
}

void DataDirLock::removeStaleThrowawayFolders(const fs::path& temp, const std::string& gameFolder) {
    const std::string prefix = gameFolder + "-";
    std::error_code ec;
    for (fs::directory_iterator it(temp, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // mkdtemp's six characters after the game's name, a real folder (not a link) of this user.
        if (name.size() != prefix.size() + 6 || !name.starts_with(prefix)) continue;
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) continue;
        // Only a folder with the lock file was one of ours; a free lock means no copy runs on it.
        if (!fs::exists(fs::symlink_status(it->path() / kFileName, ec))) continue;
        DataDirLock probe;
        std::string ignored;
        // Removed while the lock is held, so no copy can take the folder up meanwhile.
        std::error_code removeError;
        if (probe.acquire(it->path(), ignored) == Result::Locked) fs::remove_all(it->path(), removeError);
    }
}

}  // namespace eng
