/*
 * Replaces, reads, cleans up after and sets aside whole files through POSIX calls and
 * std::filesystem. A replacement is built in a sibling file and only takes the target's name once
 * its bytes are flushed, so a run cut short leaves at most a stray sibling, which the cleanup
 * finds by its name prefix. Expected I/O failures come back as a result plus an error text; the
 * functions keep no state between calls.
 */
#include "engine/prefs/DurableFile.h"

#include "engine/core/WallClock.h"

#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {
namespace {
// Both the writer's name pattern and the cleanup's prefix are built from this, so they must keep
// sharing it.
constexpr const char* kTemporaryMark = ".tmp-";

// Reads errno, so call it before any close or unlink that could overwrite the cause.
std::string sysError(const char* what, const std::filesystem::path& p) {
    return std::string(what) + " " + p.string() + ": " + std::strerror(errno);
}

// write() may accept fewer bytes than asked: if 4096 of 10000 are taken, the loop goes on with the
// remaining 5904. Empty input succeeds without a call.
bool writeAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= size_t(n);
    }
    return true;
}

int openNoIntr(const char* path, int flags, mode_t mode = 0) {
    int fd;
    do {
        fd = ::open(path, flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

}  // namespace

std::optional<std::filesystem::path> moveAsideDamaged(const std::filesystem::path& file, std::string& error) {
    const std::string base =
        file.string() + ".corrupt-" + WallClock::format(WallClock::nowSeconds(), "%Y%m%dT%H%M%SZ", false);
    std::filesystem::path target = base;
    std::error_code ec;
    // symlink_status makes a dangling link count as taken too; rename would otherwise replace it.
    // A status that cannot be read ends the search, leaving rename to report the trouble.
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(target, ec)); ++n)
        target = base + "-" + std::to_string(n);
    std::filesystem::rename(file, target, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    return target;
}

bool writeFileDurably(const std::filesystem::path& target, std::string_view bytes, std::string& error) {
    // A name of its own, created exclusively: a link planted at a guessable name is never followed,
    // and two writers of one folder never share a temporary file.
    std::string pattern = target.string() + kTemporaryMark + "XXXXXX";
    int fd;
    do {
        fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    // Copied only now, because mkostemp writes the chosen name over the X's in `pattern`.
    const std::filesystem::path tmp = pattern;
    if (fd < 0) {
        error = sysError("cannot create", tmp);
        return false;
    }
    ::fchmod(fd, 0644);  // mkostemp makes it 0600; the stored files are the player's, readable as before
    // The flush must come before the rename: otherwise a power cut could leave the new name
    // pointing at missing or partial bytes.
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) {
        error = sysError("cannot write", tmp);
        ::close(fd);
        ::unlink(tmp.c_str());
        return false;
    }
    // close() can still report a delayed write error, so the target is not replaced until it
    // succeeds.
    if (::close(fd) != 0) {
        error = sysError("cannot close", tmp);
        ::unlink(tmp.c_str());
        return false;
    }
    if (::rename(tmp.c_str(), target.c_str()) != 0) {
        error = sysError("cannot rename onto", target);
        ::unlink(tmp.c_str());
        return false;
    }
    // The rename lives in the folder's entries: flush those too. A failure here leaves the new bytes
    // in place (only their durability across a power cut is in doubt), so it is not reported.
    std::filesystem::path folder = target.parent_path();
    // A bare file name has an empty parent path, which open() would reject.
    if (folder.empty()) folder = ".";
    const int dfd = openNoIntr(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

void removeLeftoverTemporaries(const std::filesystem::path& target) {
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    const std::string prefix = target.filename().string() + kTemporaryMark;
    std::error_code ec;
    // Names are collected first so that the folder does not change while it is being iterated.
    std::vector<std::filesystem::path> found;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().starts_with(prefix)) found.push_back(it->path());
    // remove() takes a link itself away, never what it points to.
    for (const auto& p : found) std::filesystem::remove(p, ec);
}

bool readWholeFile(const std::filesystem::path& file, std::string& out, bool& exists, std::string& error,
                   size_t maxBytes) {
    out.clear();
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) {
        // ENOTDIR means a parent in the path is no folder, so the file cannot exist. Other errors,
        // such as a denied permission, count as existing, which makes PreferencesStore::load
        // report damage rather than absence.
        exists = errno != ENOENT && errno != ENOTDIR;
        error = sysError("cannot stat", file);
        return false;
    }
    exists = true;
    // Checked before opening, since opening a pipe for reading could block.
    if (!S_ISREG(st.st_mode)) {
        error =
            S_ISDIR(st.st_mode) ? file.string() + " is a folder, not a file" : file.string() + " is not a regular file";
        return false;
    }
    const auto tooLarge = [&](uint64_t size) {
        error = file.string() + " holds " + std::to_string(size) + " bytes, more than is ever written there (" +
                std::to_string(maxBytes) + ")";
        return false;
    };
    if (uint64_t(st.st_size) > maxBytes) return tooLarge(uint64_t(st.st_size));
    const int fd = openNoIntr(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = sysError("cannot open", file);
        return false;
    }
    char buf[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = sysError("cannot read", file);
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        out.append(buf, size_t(n));
        // Exactly `maxBytes` is accepted; the overshoot held in memory is at most one 16384-byte
        // buffer.
        if (out.size() > maxBytes) {  // it grew after the size was looked at
            ::close(fd);
            const uint64_t size = out.size();
            out.clear();
            return tooLarge(size);
        }
    }
    ::close(fd);
    return true;
}

}  // namespace eng
