#pragma once
// Reads a JSON data file of the game with errors that name the file and the field, so that a broken
// level or bike file stops the start with one clear message instead of a half-built race.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

class DataFile {
public:
    /// A data file larger than this is refused unread: the game's own files are a few kilobytes, and
    /// a file passed around by players must not stall the start or fill the memory.
    static constexpr size_t kMaxBytes = 4u << 20;
    /// Parses the file; on failure `error()` says why ("FILE: ...").
    bool load(const std::filesystem::path& file);
    /// Parses `text` as the contents of a file called `origin` (the name its messages start with).
    bool parse(std::string_view text, const std::string& origin);
    const nlohmann::json& root() const { return root_; }
    const std::string& error() const { return error_; }
    bool ok() const { return error_.empty(); }
    const std::string& name() const { return name_; }

    /// Field readers: `where` is the field's path for messages ("segments[3].height"). Each returns the
    /// value, or records an error (first one wins) and returns the fallback.
    double number(const nlohmann::json& obj, const char* key, const std::string& where, double lo, double hi,
                  std::optional<double> fallback = std::nullopt);
    int integer(const nlohmann::json& obj, const char* key, const std::string& where, int lo, int hi,
                std::optional<int> fallback = std::nullopt);
    std::string text(const nlohmann::json& obj, const char* key, const std::string& where,
                     const std::optional<std::string>& fallback = std::nullopt);
    const nlohmann::json* array(const nlohmann::json& obj, const char* key, const std::string& where);
    /// Records an error about a field.
    void fail(const std::string& where, const std::string& what);

private:
    const nlohmann::json* field(const nlohmann::json& obj, const char* key, const std::string& where, bool required);
    std::string name_;
    nlohmann::json root_;
    std::string error_;
};
