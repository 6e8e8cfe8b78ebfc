#include "engine/notify/LocalNotifications.h"

#include <algorithm>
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
        n.id = j.at("id").get<int>();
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
    return "default";
}

bool importanceFromName(const std::string& s, NotificationImportance& out) {
    for (auto i : kImportances)
        if (s == importanceName(i)) return out = i, true;
    return false;
}

void LocalNotifications::use(LocalNotifications* service) { attached() = service; }

LocalNotifications& LocalNotifications::current() {
    static LocalNotifications memory;
    return attached() ? *attached() : memory;
}

bool LocalNotifications::open(const fs::path& file) {
    channels_.clear();
    scheduled_.clear();
    movedAside_.clear();
    file_.clear();
    lastWriteOk_ = true;
    std::error_code ec;
    if (!file.parent_path().empty()) fs::create_directories(file.parent_path(), ec);
    if (ec) {
        log().error("notifications: cannot create the folder {} ({}); reminders are kept in memory only",
                    file.parent_path().string(), ec.message());
        return false;
    }
    fs::path tmp = file;
    tmp += ".tmp";
    fs::remove(tmp, ec);  // left by a write that was cut short; the file itself is whole

    std::string bytes, why;
    bool exists = false;
    if (!readWholeFile(file, bytes, exists, why)) {
        if (!exists) {
            file_ = file;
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
                for (const auto& c : doc["channels"]) {
                    NotificationChannel ch;
                    if (!(ok = readChannel(c, ch, why))) break;
                    channels_.push_back(std::move(ch));
                }
                for (const auto& n : ok ? doc["scheduled"] : json::array()) {
                    ScheduledNotification s;
                    if (!(ok = readScheduled(n, s, why))) break;
                    scheduled_.push_back(std::move(s));
                }
                if (ok) {
                    std::sort(scheduled_.begin(), scheduled_.end(), [](auto& a, auto& b) { return a.id < b.id; });
                    file_ = file;
                    return true;
                }
            }
        } catch (const json::exception& e) {
            why = bytes.empty() ? "the file is empty" : std::string("not valid JSON: ") + e.what();
        }
        channels_.clear();
        scheduled_.clear();
    }
    std::string err;
    auto moved = moveAsideDamaged(file, err);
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

const NotificationChannel* LocalNotifications::channel(const std::string& id) const {
    auto it = std::find_if(channels_.begin(), channels_.end(), [&](auto& c) { return c.id == id; });
    return it == channels_.end() ? nullptr : &*it;
}

void LocalNotifications::deleteChannel(const std::string& id) {
    auto it = std::find_if(channels_.begin(), channels_.end(), [&](auto& c) { return c.id == id; });
    if (it == channels_.end()) return;
    channels_.erase(it);
    save();
}

void LocalNotifications::registerChannel(const NotificationChannel& channel) {
    NotificationChannel c = channel;
    c.id = utf8::sanitize(c.id);
    c.name = utf8::sanitize(c.name);
    c.description = utf8::sanitize(c.description);
    auto it = std::find_if(channels_.begin(), channels_.end(), [&](auto& e) { return e.id == c.id; });
    if (it != channels_.end())
        *it = std::move(c);
    else
        channels_.push_back(std::move(c));
    save();
}

bool LocalNotifications::schedule(const ScheduledNotification& n) {
    if (!channel(n.channel)) {
        log().warn("notifications: notification {} is not scheduled: there is no channel \"{}\"", n.id, n.channel);
        return false;
    }
    ScheduledNotification s = n;
    s.title = utf8::sanitize(s.title);
    s.text = utf8::sanitize(s.text);
    auto it = std::lower_bound(scheduled_.begin(), scheduled_.end(), s.id, [](auto& e, int id) { return e.id < id; });
    if (it != scheduled_.end() && it->id == s.id)
        *it = std::move(s);
    else
        scheduled_.insert(it, std::move(s));
    save();
    return true;
}

std::vector<ScheduledNotification> LocalNotifications::takeDue(int64_t nowUtc) {
    std::vector<ScheduledNotification> due;
    for (auto it = scheduled_.begin(); it != scheduled_.end();) {
        if (it->dueUtc <= nowUtc) {
            due.push_back(std::move(*it));
            it = scheduled_.erase(it);
        } else {
            ++it;
        }
    }
    std::stable_sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.dueUtc < b.dueUtc; });
    if (!due.empty()) save();
    return due;
}

void LocalNotifications::save() {
    if (file_.empty()) return;
    json doc = json::object();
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
    for (const auto& n : scheduled_)
        doc["scheduled"].push_back({{"id", n.id},
                                    {"channel", n.channel},
                                    {"title", n.title},
                                    {"text", n.text},
                                    {"due", WallClock::utcText(n.dueUtc)}});
    std::string error;
    const bool ok = writeFileDurably(file_, doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n", error);
    if (!ok && lastWriteOk_)
        log().error("notifications: {}; the change is kept in memory and written again with the next change", error);
    lastWriteOk_ = ok;
}

}  // namespace eng
