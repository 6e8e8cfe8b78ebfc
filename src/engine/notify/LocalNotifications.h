#pragma once
// The local notification service: channels and scheduled notifications, kept in the data folder
// (notifications.json) so that they outlive the run, as a phone's scheduled notifications do. Every
// change reaches the disk crash-safely before the call returns (inside a Batch: before the batch
// ends); a damaged file is moved aside the way
// the preferences store does it and the service starts empty (the game schedules again at launch).
// Main thread only.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/notify/NotificationRecords.h"

namespace eng {

class LocalNotifications {
public:
    static constexpr const char* kFileName = "notifications.json";
    /// A phone keeps 64 pending notifications of an app at most; the game schedules a few.
    static constexpr size_t kMaxScheduled = 64;
    static constexpr size_t kMaxChannels = 16;
    /// The largest file kept (64 reminders of long texts take a fraction of it).
    static constexpr size_t kMaxFileBytes = 1u << 20;

    /// Attaches `service` for every later current(); nullptr goes back to a built-in one that lives in
    /// memory only. The caller keeps `service` alive until it detaches it.
    static void use(LocalNotifications* service);
    static LocalNotifications& current();

    LocalNotifications() = default;
    LocalNotifications(const LocalNotifications&) = delete;
    LocalNotifications& operator=(const LocalNotifications&) = delete;

    /// Loads `file` and writes every later change to it. A damaged or unreadable file is renamed to
    /// `<file>.corrupt-<UTC time>` with one log line. False when the file cannot back the service
    /// (its folder cannot be made, or a damaged file cannot be moved); it then works in memory.
    /// A file holding what the service never writes (an identifier that is not a whole number from
    /// 1, two reminders under one identifier, more than kMaxScheduled or kMaxChannels) is damaged.
    bool open(const std::filesystem::path& file);
    /// Loads `file` to look at it only: nothing on disk changes, now or later (a damaged file is
    /// reported and left where it is; the service then starts empty, in memory).
    bool openToRead(const std::filesystem::path& file);

    /// While it lives, changes to `service` are written once, when it ends: a launch that registers
    /// its channel and schedules its reminders again pays one crash-safe write, not one per call.
    class Batch {
    public:
        explicit Batch(LocalNotifications& service) : service_(service) { ++service_.batches_; }
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        LocalNotifications& service_;
    };

    /// Removes the channel and its settings; nothing happens when there is none by that id.
    void deleteChannel(const std::string& id);
    /// Creates the channel, or replaces the settings of the one with that id. A new channel past
    /// kMaxChannels is refused (one log line).
    bool registerChannel(const NotificationChannel& channel);
    /// Schedules `n` under its identifier, replacing one scheduled earlier under the same identifier.
    /// Refused (one log line) when its channel is not registered (the system would not show it), its
    /// identifier is below 1, or kMaxScheduled others are pending.
    bool schedule(const ScheduledNotification& n);
    /// Removes and returns the notifications due at `nowUtc` or before, earliest first.
    std::vector<ScheduledNotification> takeDue(int64_t nowUtc);

    const std::vector<NotificationChannel>& channels() const { return channels_; }
    const NotificationChannel* channel(const std::string& id) const;
    /// By identifier, ascending.
    const std::vector<ScheduledNotification>& scheduled() const { return scheduled_; }
    const std::filesystem::path& file() const { return file_; }
    const std::vector<std::filesystem::path>& movedAside() const { return movedAside_; }

private:
    bool attach(const std::filesystem::path& file, bool readOnly);
    void save();

    std::vector<NotificationChannel> channels_;
    std::vector<ScheduledNotification> scheduled_;
    std::filesystem::path file_;
    std::vector<std::filesystem::path> movedAside_;
    bool lastWriteOk_ = true;
    int batches_ = 0;  // Batches alive
    bool savePending_ = false;  // changed inside a batch
};

}  // namespace eng
