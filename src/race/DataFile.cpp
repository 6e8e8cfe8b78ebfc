/*
 * Parses a JSON text and hands out its fields after checking type and range. A caller runs load or
 * parse first, goes on to root() only if that returned true, and may then read many fields in a
 * row and test ok() once. The readers share field() for the lookup and fail() for the message.
 * Pointers to a field or list point into the JSON value passed in and last only as long as it
 * does.
 */
#include "race/DataFile.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/JsonErrorText.h"

bool DataFile::load(const std::filesystem::path& file) {
    name_ = file.filename().string();
    error_.clear();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error_ = file.string() + ": cannot read the file";
        return false;
    }
    // Read at most one byte past the cap, so that an endless stream (a device, a pipe) ends too.
    std::string text;
    char chunk[1 << 16];
    // The last, shorter read puts the stream in a failed state but still delivers bytes, so the
    // loop goes by gcount and not by the stream's state. A file past the cap leaves the loop with
    // more than kMaxBytes in text, which parse then refuses.
    while (text.size() <= kMaxBytes && in.read(chunk, sizeof chunk).gcount() > 0)
        text.append(chunk, size_t(in.gcount()));
    return parse(text, file.string());
}

bool DataFile::parse(std::string_view text, const std::string& origin) {
    name_ = origin;
    error_.clear();
    if (text.size() > kMaxBytes) {
        // Shifting by 20 bits turns bytes into MB: 4194304 becomes 4.
        error_ = origin + ": larger than " + std::to_string(kMaxBytes >> 20) + " MB, not read";
        return false;
    }
    try {
        // If this throws, root_ keeps what it held before, which is why root() counts only after a
        // success.
        root_ = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        error_ = origin + ": " + eng::jsonErrorText(e);
        return false;
    }
    if (!root_.is_object()) {
        error_ = origin + ": the top level must be an object";
        return false;
    }
    return true;
}

void DataFile::fail(const std::string& where, const std::string& what) {
    // Only the first error is kept, since later ones may merely follow from the fallback the first
    // one returned.
    if (error_.empty()) error_ = name_ + ": " + where + ": " + what;
}

const nlohmann::json* DataFile::field(const nlohmann::json& obj, const char* key, const std::string& where,
                                      bool required) {
    // A list entry can be a bare number or text. Without this test it would be reported as a
    // missing field, which hides the real mistake.
    if (!obj.is_object()) {
        fail(where, "expected an object");
        return nullptr;
    }
    auto it = obj.find(key);
    if (it == obj.end()) {
        if (required) fail(where, "missing");
        return nullptr;
    }
    return &*it;
}

double DataFile::number(const nlohmann::json& obj, const char* key, const std::string& where, double lo, double hi,
                        std::optional<double> fallback) {
    // A field without a fallback is required. On an error the caller then gets lo, a value within
    // the range. A fallback excuses only an absent key: a null or a wrong type is still an error.
    const auto* f = field(obj, key, where, !fallback);
    if (!f) return fallback.value_or(lo);
    if (!f->is_number()) {
        fail(where, "expected a number");
        return fallback.value_or(lo);
    }
    double v = f->get<double>();
    // NaN compares false with both bounds, so the range test alone would let it through.
    if (!std::isfinite(v) || v < lo || v > hi) {
        std::ostringstream os;
        os << "must lie in " << lo << " to " << hi << ", got " << v;
        fail(where, os.str());
        return fallback.value_or(lo);
    }
    return v;
}

int DataFile::integer(const nlohmann::json& obj, const char* key, const std::string& where, int lo, int hi,
                      std::optional<int> fallback) {
    const auto* f = field(obj, key, where, !fallback);
    if (!f) return fallback.value_or(lo);
    // Goes by how the number is written: 3 passes, 3.0 is a floating-point value and is refused.
    if (!f->is_number_integer()) {
        fail(where, "expected a whole number");
        return fallback.value_or(lo);
    }
    // Such a number does not fit the signed type read below: 18446744073709551615 would turn into
    // -1 and could pass as in range. dump() puts the digits as read into the message.
    if (f->is_number_unsigned() && f->get<uint64_t>() > uint64_t(INT64_MAX)) {
        fail(where, "must lie in " + std::to_string(lo) + " to " + std::to_string(hi) + ", got " + f->dump());
        return fallback.value_or(lo);
    }
    // Compared in 64 bits before narrowing, so 5000000000 is refused instead of being cut down to
    // some other int.
    auto v = f->get<int64_t>();
    if (v < lo || v > hi) {
        fail(where, "must lie in " + std::to_string(lo) + " to " + std::to_string(hi) + ", got " + std::to_string(v));
        return fallback.value_or(lo);
    }
    return int(v);
}

std::string DataFile::text(const nlohmann::json& obj, const char* key, const std::string& where,
                           const std::optional<std::string>& fallback) {
    const auto* f = field(obj, key, where, !fallback);
    if (!f) return fallback.value_or("");
    if (!f->is_string()) {
        fail(where, "expected a text");
        return fallback.value_or("");
    }
    return f->get<std::string>();
}

const nlohmann::json* DataFile::array(const nlohmann::json& obj, const char* key, const std::string& where) {
    // A list is required wherever it is asked for. An empty one is accepted here, so a minimum
    // size is for the caller to check.
    const auto* f = field(obj, key, where, true);
    if (!f) return nullptr;
    if (!f->is_array()) {
        fail(where, "expected a list");
        return nullptr;
    }
    return f;
}
