#include "engine/prefs/PreferencesStore.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/JsonErrorText.h"
#include "engine/core/Log.h"
#include "engine/core/QuoteInput.h"
#include "engine/prefs/DurableFile.h"
#include "engine/prefs/Utf8.h"

namespace eng {
namespace fs = std::filesystem;
using nlohmann::json;

// Result of reading one file. The values are handed over only with Ok, while bytes keeps the raw
// text so that open() can compare the main file with its copy.
struct PreferencesStore::Loaded {
    enum class Status { Ok, Absent, Damaged } status = Status::Absent;
    Map values;
    std::string bytes;
    std::string reason;  // why it is damaged
};

namespace {

const char* jsonTypeName(const json& v) { return v.type_name(); }

// The key as stored: invalid UTF-8 is replaced, so lookups with the same bytes find what was stored.
std::string storedKey(std::string_view key) { return utf8::sanitize(key); }

}  // namespace

fs::path PreferencesStore::backupFile() const {
    if (file_.empty()) return {};
    fs::path b = file_;
    b += ".bak";
    return b;
}

PreferencesStore::Loaded PreferencesStore::load(const fs::path& file) {
    Loaded out;
    bool exists = false;
    if (!readWholeFile(file, out.bytes, exists, out.reason, kMaxFileBytes)) {
        out.status = exists ? Loaded::Status::Damaged : Loaded::Status::Absent;
        return out;
    }
    out.status = Loaded::Status::Damaged;
    json doc;
    try {
        doc = json::parse(out.bytes);
    } catch (const json::exception& e) {
        out.reason = out.bytes.empty() ? "the file is empty" : jsonErrorText(e);
        return out;
    }
    if (!doc.is_object()) {
        out.reason = std::string("the top level is ") + jsonTypeName(doc) + ", not an object";
        return out;
    }
    for (const auto& [key, v] : doc.items()) {
        if (v.is_string()) {
            out.values.emplace(key, v.get<std::string>());
            continue;
        }
        if (v.is_number_integer()) {
            // Unsigned and signed integers alike, as long as they fit an int32.
            const bool fits = v.is_number_unsigned()
                                  ? v.get<uint64_t>() <= uint64_t(std::numeric_limits<int32_t>::max())
                                  : v.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                                        v.get<int64_t>() <= std::numeric_limits<int32_t>::max();
            if (fits) {
                out.values.emplace(key, int32_t(v.get<int64_t>()));
                continue;
            }
            out.reason = "key " + quoteInput(key) + " holds " + v.dump() + ", outside the 32-bit range";
            out.values.clear();
            return out;
        }
        out.reason = "key " + quoteInput(key) + " holds a " + jsonTypeName(v) + ", not an integer or a string";
        out.values.clear();
        return out;
    }
    out.status = Loaded::Status::Ok;
    return out;
}

// Walks the sorted map, so equal contents give equal bytes. Integers are written as JSON numbers
// and strings as JSON strings, which is how load() tells the types apart again.
std::string PreferencesStore::serialize(const Map& values) {
    json doc = json::object();
    for (const auto& [key, v] : values) {
        if (const auto* i = std::get_if<int32_t>(&v))
            doc[key] = *i;
        else
            doc[key] = std::get<std::string>(v);
    }
    // Strings are sanitised on the way in; `replace` only guards against a slip that would otherwise
    // throw out of a setter.
    return doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

bool PreferencesStore::open(const fs::path& file) {
    values_.clear();
    movedAside_.clear();
    file_.clear();
    source_ = Source::Memory;
    lastWriteOk_ = true;
    unsaved_ = false;

    std::error_code ec;
    const fs::path folder = file.parent_path();
    if (!folder.empty()) fs::create_directories(folder, ec);
    if (ec) {
        log().error("prefs: cannot create the folder {} ({}); progress is kept in memory only and will be lost",
                    folder.string(), ec.message());
        return false;
    }
    removeLeftoverTemporaries(file);  // left by a write that was cut short; the store file itself is intact

    file_ = file;
    const fs::path bak = backupFile();
    Loaded main = load(file);
    if (main.status == Loaded::Status::Ok) {
        values_ = std::move(main.values);
        source_ = Source::MainFile;
        // The copy lags one write behind after a cut between the two renames: bring it up to date.
        bool bakExists = false;
        std::string bakBytes, ignored;
        if (!readWholeFile(bak, bakBytes, bakExists, ignored, kMaxFileBytes) || bakBytes != main.bytes) {
            if (!writeFileDurably(bak, main.bytes, ignored)) log().warn("prefs: {}", ignored);
        }
        return true;
    }

    Loaded copy = load(bak);
    std::string line;
    if (main.status == Loaded::Status::Absent) {
        if (copy.status == Loaded::Status::Absent) {
            source_ = Source::NewFile;
            return true;
        }
        line = "prefs: " + file.string() + " is missing";
    } else {
        std::string err;
        auto moved = moveAsideDamaged(file, err);
        if (!moved) {
            // Never write over a file that might still hold the player's progress; the last good copy
            // still says what the player had (a read-only folder keeps both as they are).
            file_.clear();
            const bool fromCopy = copy.status == Loaded::Status::Ok;
            if (fromCopy) {
                values_ = std::move(copy.values);
                source_ = Source::LastGoodCopy;
            }
            log().error("prefs: {} is damaged ({}) and cannot be moved aside ({}); {}progress is kept in memory only",
                        file.string(), main.reason, err,
                        fromCopy ? "using the last good copy " + bak.string() + "; " : std::string());
            return false;
        }
        movedAside_.push_back(*moved);
        line = "prefs: " + file.string() + " is damaged (" + main.reason + "); moved aside to " + moved->string();
    }

    if (copy.status == Loaded::Status::Ok) {
        values_ = std::move(copy.values);
        source_ = Source::LastGoodCopy;
        log().warn("{}; using the last good copy {} ({} keys)", line, bak.string(), values_.size());
        save();  // the store file is whole again
        return true;
    }
    source_ = Source::EmptyAfterDamage;
    if (copy.status == Loaded::Status::Absent) {
        log().error("{}; there is no good copy, starting from an empty store", line);
        return true;
    }
    std::string err;
    auto movedCopy = moveAsideDamaged(bak, err);
    if (movedCopy) movedAside_.push_back(*movedCopy);
    log().error("{}; the last good copy {} is damaged too ({}){}; there is no good copy, starting from an empty store",
                line, bak.string(), copy.reason,
                movedCopy ? "; moved aside to " + movedCopy->string() : "; it cannot be moved aside (" + err + ")");
    return true;
}

const PreferencesStore::Entry* PreferencesStore::find(std::string_view key) const {
    // A valid key is looked up without building a std::string, thanks to the map's transparent
    // comparator; an invalid one must first take the form it was stored in.
    auto it = utf8::isValid(key) ? values_.find(key) : values_.find(storedKey(key));
    return it == values_.end() ? nullptr : &it->second;
}

int32_t PreferencesStore::getInt(std::string_view key) const {
    const Entry* e = find(key);
    // get_if gives null for the other type, so a key holding the string "7" reads as 0; nothing is
    // converted.
    const auto* i = e ? std::get_if<int32_t>(e) : nullptr;
    return i ? *i : 0;
}

std::string PreferencesStore::getString(std::string_view key) const {
    const Entry* e = find(key);
    const auto* s = e ? std::get_if<std::string>(e) : nullptr;
    return s ? *s : std::string();
}

bool PreferencesStore::hasKey(std::string_view key) const { return find(key) != nullptr; }

std::optional<PreferencesStore::Kind> PreferencesStore::kindOf(std::string_view key) const {
    const Entry* e = find(key);
    if (!e) return std::nullopt;
    return std::holds_alternative<int32_t>(*e) ? Kind::Int : Kind::String;
}

std::vector<std::string> PreferencesStore::keys() const {
    std::vector<std::string> out;
    out.reserve(values_.size());
    for (const auto& [k, v] : values_) out.push_back(k);
    return out;
}

// Shared path of both setters. Memory is updated before the save, so a failed write still leaves
// the new value readable.
void PreferencesStore::put(std::string_view key, Entry value) {
    std::string k = storedKey(key);
    auto it = values_.find(k);
    // Equality covers the type as well, so replacing the int 0 by the string "0" is a write. After
    // a failed write even an unchanged value goes on to save(), which gives the disk another try.
    if (it != values_.end() && it->second == value && !unsaved_) return;  // nothing new for the disk
    values_.insert_or_assign(std::move(k), std::move(value));
    save();
}

void PreferencesStore::setInt(std::string_view key, int32_t value) { put(key, Entry(value)); }

void PreferencesStore::setString(std::string_view key, std::string_view value) {
    put(key, Entry(utf8::sanitize(value)));
}

void PreferencesStore::deleteKey(std::string_view key) {
    auto it = values_.find(storedKey(key));
    if (it == values_.end()) return;
    values_.erase(it);
    save();
}

void PreferencesStore::save() {
    if (file_.empty()) return;  // memory only
    const std::string bytes = serialize(values_);
    std::string error;
    // The store file first: once it is renamed into place the change is safe. The copy follows.
    // A store larger than a reader takes would be set aside at the next start: it is not written.
    bool ok = bytes.size() <= kMaxFileBytes;
    if (!ok)
        error = "the store would grow to " + std::to_string(bytes.size()) + " bytes, more than " +
                std::to_string(kMaxFileBytes);
    ok = ok && writeFileDurably(file_, bytes, error);
    if (ok && !writeFileDurably(backupFile(), bytes, error)) log().warn("prefs: {}", error);
    if (!ok && lastWriteOk_)  // one line per run of failures, not one per write
        log().error("prefs: {}; the change is kept in memory and written again with the next change", error);
    if (ok && !lastWriteOk_) log().info("prefs: {} written again", file_.string());
    lastWriteOk_ = ok;
    unsaved_ = !ok;
}

}  // namespace eng
