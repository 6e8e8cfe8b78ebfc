/*
 * Keeps channels and reminders in memory and mirrors them to one JSON file. Opening a file goes
 * through attach, which takes the contents whole or not at all and decides whether file_ is set;
 * an empty file_ means that nothing is written. Each change edits the lists and then calls save,
 * which rewrites the whole file, or only notes the change while a Batch is alive. A channel has to
 * be registered before a reminder can be scheduled on it. The reminders stay sorted by identifier,
 * which both lookup and replacement rely on.
 */
#include "engine/notify/LocalNotifications.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/prefs/DurableFile.h"
#include "engine/prefs/Utf8.h"

namespace eng {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {
// Returns a reference to the pointer, so that use() can assign through it; the static inside
// starts as null at the first call.
LocalNotifications*& attached() {
    static LocalNotifications* s = nullptr;
    return s;
}

constexpr NotificationImportance kImportances[] = {NotificationImportance::None, NotificationImportance::Low,
                                                   NotificationImportance::Default, NotificationImportance::High};

// Reads one record; false with `why` set when a field is missing or of the wrong type.
bool readChannel(const json& j, NotificationChannel& c, std::string& why) {
    if (!j.is_object()) return why = "a channel is not an object", false;
    try {
        c.id = j.at("id").get<std::string>();
        c.name = j.at("name").get<std::string>();
        c.description = j.at("description").get<std::string>();
        // c.importance is written only when the word is known.
        if (!importanceFromName(j.at("importance").get<std::string>(), c.importance))
            return why = "channel \"" + c.id + "\" has an unknown importance", false;
        c.showBadge = j.at("badge").get<bool>();
        c.enableLights = j.at("lights").get<bool>();
        c.enableVibration = j.at("vibration").get<bool>();
        c.bypassDoNotDisturb = j.at("bypassDoNotDisturb").get<bool>();
    } catch (const json::exception& e) {
        return why = std::string("a channel: ") + e.what(), false;
    }
    return true;
}

bool readScheduled(const json& j, ScheduledNotification& n, std::string& why) {
    if (!j.is_object()) return why = "a notification is not an object", false;
    try {
        // A checked integer: get<int>() of 1e20 is undefined, and 3.7 or 2^32 + 1 would quietly become
        // another identifier.
        const json& id = j.at("id");
        // JSON numbers from 0 up arrive as unsigned and negative ones as signed integers.
        // 4294967297 is above INT32_MAX and stays 0, -5 is taken as it is, and 3.7 is a float that
        // enters neither branch; the range check then refuses all three.
        int64_t v = 0;  // 0: not an identifier
        if (id.is_number_unsigned())
            v = id.get<uint64_t>() <= uint64_t(INT32_MAX) ? int64_t(id.get<uint64_t>()) : 0;
        else if (id.is_number_integer())
            v = id.get<int64_t>();
        if (v < 1 || v > INT32_MAX)
            return why = "a notification has the identifier " + id.dump().substr(0, 32) +
                         ", not a whole number from 1 to " + std::to_string(INT32_MAX),
                   false;
        n.id = int(v);
        n.channel = j.at("channel").get<std::string>();
        n.title = j.at("title").get<std::string>();
        n.text = j.at("text").get<std::string>();
        const std::string due = j.at("due").get<std::string>();
        if (!WallClock::parseUtcText(due, n.dueUtc))
            return why = "notification " + std::to_string(n.id) + " has the due time \"" + due + "\"", false;
    } catch (const json::exception& e) {
        return why = std::string("a notification: ") + e.what(), false;
    }
    return true;
}
}  // namespace

const char* importanceName(NotificationImportance i) {
    switch (i) {
        case NotificationImportance::None: return "none";
        case NotificationImportance::Low: return "low";
        case NotificationImportance::Default: return "default";
        case NotificationImportance::High: return "high";
    }
    // Reached only by a value outside the enumerators, for example one made by a cast.
    return "default";
}

bool importanceFromName(const std::string& s, NotificationImportance& out) {
    // Searches through importanceName, so writing and reading share one set of words. `out` is
    // untouched when nothing matches.
    for (auto i : kImportances)
        if (s == importanceName(i)) return out = i, true;
    return false;
}

void LocalNotifications::use(LocalNotifications* service) { attached() = service; }

LocalNotifications& LocalNotifications::current() {
    // The built-in service has no file_, so its save() returns at once.
    static LocalNotifications memory;
    return attached() ? *attached() : memory;
}

bool LocalNotifications::open(const fs::path& file) { return attach(file, false); }

bool LocalNotifications::openToRead(const fs::path& file) { return attach(file, true); }

// Starts by forgetting the previous file and its contents, so a failed attach leaves an empty
// service in memory rather than a mix of two files. file_ is set only on the paths where later
// changes may be written.
bool LocalNotifications::attach(const fs::path& file, bool readOnly) {
    channels_.clear();
    scheduled_.clear();
    movedAside_.clear();
    file_.clear();
    lastWriteOk_ = true;
    std::error_code ec;
    if (!readOnly && !file.parent_path().empty()) fs::create_directories(file.parent_path(), ec);
    if (ec) {
        log().error("notifications: cannot create the folder {} ({}); reminders are kept in memory only",
                    file.parent_path().string(), ec.message());
        return false;
    }
    if (!readOnly) removeLeftoverTemporaries(file);  // left by a write that was cut short; the file is whole

    std::string bytes, why;
    bool exists = false;
    if (!readWholeFile(file, bytes, exists, why, kMaxFileBytes)) {
        // A file that does not exist is a normal first start: the path is adopted and the first
        // save creates the file. One that exists but cannot be read goes on to the damaged-file
        // handling below.
        if (!exists) {
            if (!readOnly) file_ = file;
            return true;
        }
    } else {
        try {
            const json doc = json::parse(bytes);
            if (!doc.is_object() || !doc.contains("channels") || !doc.contains("scheduled") ||
                !doc["channels"].is_array() || !doc["scheduled"].is_array()) {
                why = "not an object with \"channels\" and \"scheduled\" lists";
            } else {
                bool ok = true;
                if (doc["channels"].size() > kMaxChannels || doc["scheduled"].size() > kMaxScheduled) {
                    why = "more channels or reminders than are ever kept";
                    ok = false;
                }
                // The first bad record clears `ok` and ends the loop with its reason in `why`.
                // With `ok` already false an empty list is walked instead, so that reason is not
                // overwritten.
                for (const auto& c : ok ? doc["channels"] : json::array()) {
                    NotificationChannel ch;
                    if (!(ok = readChannel(c, ch, why))) break;
                    channels_.push_back(std::move(ch));
                }
                for (const auto& n : ok ? doc["scheduled"] : json::array()) {
                    ScheduledNotification s;
                    if (!(ok = readScheduled(n, s, why))) break;
                    scheduled_.push_back(std::move(s));
                }
                // schedule() searches this list by halves and needs it in order whatever the file
                // held. Sorting also brings equal identifiers side by side for the check below: 5,
                // 2, 5 becomes 2, 5, 5.
                std::sort(scheduled_.begin(), scheduled_.end(), [](auto& a, auto& b) { return a.id < b.id; });
                if (ok && std::adjacent_find(scheduled_.begin(), scheduled_.end(),
                                             [](auto& a, auto& b) { return a.id == b.id; }) != scheduled_.end()) {
                    why = "two reminders have one identifier";
                    ok = false;
                }
                if (ok) {
                    if (!readOnly) file_ = file;
                    return true;
                }
            }
        } catch (const json::exception& e) {
            why = bytes.empty() ? "the file is empty" : std::string("not valid JSON: ") + e.what();
        }
        // Drops the records read before the fault, so that half a file is never taken for the
        // whole.
        channels_.clear();
        scheduled_.clear();
    }
    if (readOnly) {
        log().error("notifications: {} is damaged ({}); it is left as it is", file.string(), why);
        return true;
    }
    std::string err;
    auto moved = moveAsideDamaged(file, err);
    // file_ is still empty here, so no later save can overwrite the damaged file that could not be
    // moved.
    if (!moved) {
        log().error(
            "notifications: {} is damaged ({}) and cannot be moved aside ({}); reminders are kept in memory only",
            file.string(), why, err);
        return false;
    }
    movedAside_.push_back(*moved);
    file_ = file;
    log().error("notifications: {} is damaged ({}); moved aside to {}; starting with no scheduled notifications",
                file.string(), why, moved->string());
    return true;
}

// The pointer leads into channels_, so registering or deleting a channel can invalidate it.
const NotificationChannel* LocalNotifications::channel(const std::string& id) const {
    auto it = std::find_if(channels_.begin(), channels_.end(), [&](auto& c) { return c.id == id; });
    return it == channels_.end() ? nullptr : &*it;
}

// Only the channel goes; reminders already scheduled on it stay in the list and still fall due.
void LocalNotifications::deleteChannel(const std::string& id) {
    auto it = std::find_if(channels_.begin(), channels_.end(), [&](auto& c) { return c.id == id; });
    if (it == channels_.end()) return;
    channels_.erase(it);
    save();
}

bool LocalNotifications::registerChannel(const NotificationChannel& channel) {
    // Cleans a copy before the search, so that the id compared is the id stored. Two ids that
    // become equal when cleaned share one channel, and the later registration wins.
    NotificationChannel c = channel;
    c.id = utf8::sanitize(c.id);
    c.name = utf8::sanitize(c.name);
    c.description = utf8::sanitize(c.description);
    auto it = std::find_if(channels_.begin(), channels_.end(), [&](auto& e) { return e.id == c.id; });
    if (it != channels_.end()) {
        *it = std::move(c);
    } else {
        // The limit holds for new channels only; replacing one works even when the list is full.
        if (channels_.size() >= kMaxChannels) {
            log().warn("notifications: channel \"{}\" is not registered: {} are already there", c.id, kMaxChannels);
            return false;
        }
        channels_.push_back(std::move(c));
    }
    save();
    return true;
}

bool LocalNotifications::schedule(const ScheduledNotification& n) {
    if (!channel(n.channel)) {
        log().warn("notifications: notification {} is not scheduled: there is no channel \"{}\"", n.id, n.channel);
        return false;
    }
    if (n.id < 1) {
        log().warn("notifications: a notification needs an identifier from 1, not {}", n.id);
        return false;
    }
    ScheduledNotification s = n;
    s.title = utf8::sanitize(s.title);
    s.text = utf8::sanitize(s.text);
    // Finds the first reminder whose identifier is not below the new one. With 2, 5, 9 stored, 7
    // lands before 9 and keeps the order, while 5 finds its equal and replaces it, which the limit
    // does not prevent.
    auto it = std::lower_bound(scheduled_.begin(), scheduled_.end(), s.id, [](auto& e, int id) { return e.id < id; });
    if (it != scheduled_.end() && it->id == s.id) {
        *it = std::move(s);
    } else {
        if (scheduled_.size() >= kMaxScheduled) {
            log().warn("notifications: notification {} is not scheduled: {} are already pending", n.id, kMaxScheduled);
            return false;
        }
        scheduled_.insert(it, std::move(s));
    }
    save();
    return true;
}

// With nowUtc = 100 and due times 150, 90, 100 and 80 for reminders 1 to 4, reminder 1 stays and
// 4, 2, 3 are returned. Reminders due at the same second keep their identifier order, because both
// the partition and the sort are stable.
std::vector<ScheduledNotification> LocalNotifications::takeDue(int64_t nowUtc) {
    // One pass: the pending stay in identifier order, the due go to the end and out.
    auto firstDue =
        std::stable_partition(scheduled_.begin(), scheduled_.end(), [&](auto& n) { return n.dueUtc > nowUtc; });
    std::vector<ScheduledNotification> due(std::make_move_iterator(firstDue),
                                           std::make_move_iterator(scheduled_.end()));
    scheduled_.erase(firstDue, scheduled_.end());
    std::stable_sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.dueUtc < b.dueUtc; });
    // Polling with nothing due costs no disk write.
    if (!due.empty()) save();
    return due;
}

// Batches may nest: only the end of the last one alive writes, and only if something changed. The
// service must outlive its batches, which hold a reference to it.
LocalNotifications::Batch::~Batch() {
    if (--service_.batches_ == 0 && service_.savePending_) service_.save();
}

void LocalNotifications::save() {
    if (file_.empty()) return;
    if (batches_ > 0) {
        savePending_ = true;
        return;
    }
    // Cleared before the write, so a failed write is not left pending; the next change writes the
    // full state again.
    savePending_ = false;
    json doc = json::object();
    // Set even when there are no channels, because attach takes a file without both lists for
    // damaged.
    doc["channels"] = json::array();
    for (const auto& c : channels_)
        doc["channels"].push_back({{"id", c.id},
                                   {"name", c.name},
                                   {"description", c.description},
                                   {"importance", importanceName(c.importance)},
                                   {"badge", c.showBadge},
                                   {"lights", c.enableLights},
                                   {"vibration", c.enableVibration},
                                   {"bypassDoNotDisturb", c.bypassDoNotDisturb}});
    doc["scheduled"] = json::array();
    // The due time is stored as UTC text, the form that readScheduled parses back.
    for (const auto& n : scheduled_)
        doc["scheduled"].push_back({{"id", n.id},
                                    {"channel", n.channel},
                                    {"title", n.title},
                                    {"text", n.text},
                                    {"due", WallClock::utcText(n.dueUtc)}});
    std::string error;
    // The replace handler puts U+FFFD in place of invalid UTF-8, where the default handler would
    // throw out of save().
    const bool ok = writeFileDurably(file_, doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n", error);
    // Only the first failure in a row is logged; a successful write arms the message again.
    if (!ok && lastWriteOk_)
        log().error("notifications: {}; the change is kept in memory and written again with the next change", error);
    lastWriteOk_ = ok;
}

}  // namespace eng
