#pragma once
// One copy of the game at a time on a data folder: the first copy holds an advisory lock on
// `<folder>/.lock` for as long as it runs; a second copy is told so instead of writing the same files.
// The lock goes with the process, so a copy that is killed never leaves the folder locked.
#include <filesystem>
#include <string>

namespace eng {

class DataDirLock {
public:
    static constexpr const char* kFileName = ".lock";

    DataDirLock() = default;
    ~DataDirLock() { release(); }
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

    enum class Result { Locked, Busy, Failed };
    /// Takes the lock of `folder` (which must exist). Busy: another process holds it. Failed: the lock
    /// file cannot be opened (`error` says why).
    Result acquire(const std::filesystem::path& folder, std::string& error);
    void release();
    bool held() const { return fd_ >= 0; }

    /// Removes this game's throwaway data folders (`<temp>/<gameFolder>-XXXXXX`) that no running copy
    /// holds: what killed or aborted runs left behind.
    static void removeStaleThrowawayFolders(const std::filesystem::path& temp, const std::string& gameFolder);

private:
    int fd_ = -1;
};

}  // namespace eng
