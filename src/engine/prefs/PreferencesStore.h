#pragma once
// The persistent preferences store: a map from a key to a 32-bit signed integer or a string, kept in a
// JSON file. Reads of an absent key give 0 or ""; a key read as the other type gives 0 or "" and is left
// as it is. Every write is visible at once and reaches the disk before the setter returns, crash-safely.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

class PreferencesStore {
public:
    enum class Kind { Int, String };

    /// Where the values came from at the last open().
    enum class Source {
        Memory,  ///< never opened: values live in memory only
        NewFile,  ///< no file yet; the first write creates it
        MainFile,  ///< the store file itself
        LastGoodCopy,  ///< the store file was damaged or missing; the last good copy was used
        EmptyAfterDamage,  ///< the store file was damaged and no good copy existed
    };

    /// Name of the store file inside the data folder.
    static constexpr const char* kFileName = "prefs.json";
    /// The largest store file written or read (the game's own keys take a kilobyte): a larger file
    /// is damaged, and a change that would make the store larger is kept in memory only.
    static constexpr size_t kMaxFileBytes = 1u << 20;

    /// A store that lives in memory only until open() attaches it to a file.
    PreferencesStore() = default;
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    /// Loads `file` (creating its folder when missing) and writes every later change to it.
    /// A damaged or unreadable file is renamed to `<file>.corrupt-<UTC time>`, reported in one log
    /// line, and the last good copy `<file>.bak` is used; without one the store starts empty.
    /// Returns false only when the store cannot be backed by the file at all (its folder cannot be
    /// made, or a damaged file cannot be moved out of the way); it then keeps working in memory.
    /// Replaces whatever the store held before.
    bool open(const std::filesystem::path& file);

    /// The int stored under `key`; 0 when absent or when the key holds a string.
    int32_t getInt(std::string_view key) const;
    /// The string stored under `key`; "" when absent or when the key holds an int.
    std::string getString(std::string_view key) const;
    bool hasKey(std::string_view key) const;
    /// The stored type of `key`, or nothing when it is absent.
    std::optional<Kind> kindOf(std::string_view key) const;
    /// Every key, in byte order.
    std::vector<std::string> keys() const;

    /// Stores an int under `key` (replacing a string there). Invalid UTF-8 in keys and strings is
    /// replaced by U+FFFD before storing, so what reads back is exactly what the file holds.
    void setInt(std::string_view key, int32_t value);
    void setString(std::string_view key, std::string_view value);
    /// Removes `key`; nothing happens when it is absent.
    void deleteKey(std::string_view key);

    /// The file the store writes to; empty while it lives in memory only.
    const std::filesystem::path& file() const { return file_; }
    /// `<file>.bak`: the last good copy, rewritten after every successful write of the file.
    std::filesystem::path backupFile() const;
    Source source() const { return source_; }
    /// Files that the last open() moved out of the way because they were damaged.
    const std::vector<std::filesystem::path>& movedAside() const { return movedAside_; }
    /// False when the latest write could not reach the disk (the value is still kept in memory and the
    /// next write tries again). Always true in memory.
    bool lastWriteSucceeded() const { return lastWriteOk_; }

private:
    using Entry = std::variant<int32_t, std::string>;
    using Map = std::map<std::string, Entry, std::less<>>;

    struct Loaded;
    static Loaded load(const std::filesystem::path& file);
    static std::string serialize(const Map& values);
    const Entry* find(std::string_view key) const;
    void put(std::string_view key, Entry value);
    void save();

    Map values_;
    std::filesystem::path file_;
    Source source_ = Source::Memory;
    std::vector<std::filesystem::path> movedAside_;
    bool lastWriteOk_ = true;
    bool unsaved_ = false;  // memory holds a change the disk lacks (a write failed)
};

}  // namespace eng
