/*
 * Checks a notification store that keeps channels and pending notifications in one JSON file.
 * Tests change the store through one instance and often open a second one on the same file, so
 * what they see there is what really reached the disk. They cover replacing by identifier, taking
 * due entries, the limit on pending ones, batched writes, damaged files and opening without
 * writing. Each test starts without a folder, and the store creates it when it first has something
 * to write.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <vector>

#include "engine/notify/LocalNotifications.h"

namespace {
namespace fs = std::filesystem;
using eng::LocalNotifications;

class Notifications : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's folder.
        // Removing the folder first clears what an aborted run with the same id may have left.
        dir = fs::temp_directory_path() / ("dirtrush-notify-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        file = dir / LocalNotifications::kFileName;
    }
    void TearDown() override { fs::remove_all(dir); }
    static eng::NotificationChannel channel() {
        eng::NotificationChannel c;
        c.id = "channel_id";
        c.name = "Default Channel";
        c.description = "Generic notifications";
        c.importance = eng::NotificationImportance::High;
        return c;
    }
    static eng::ScheduledNotification note(int id, int64_t due, const char* text = "ride") {
        return {id, "channel_id", "Dirt Rush", text, due};
    }
    void write(const std::string& bytes) {
        fs::create_directories(dir);
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the bytes are in the file before a store opens it.
        std::ofstream(file, std::ios::trunc) << bytes;
    }
    fs::path dir, file;
};

TEST_F(Notifications, ScheduledNotificationsSurviveAReopenAndAnIdentifierIsReplaced) {
    {
        LocalNotifications n;
        ASSERT_TRUE(n.open(file));
        n.registerChannel(channel());
        EXPECT_TRUE(n.schedule(note(2, 2000)));
        EXPECT_TRUE(n.schedule(note(1, 1000)));
        // Identifier 2 is already pending, so this replaces the entry due at 2000 and two remain,
        // not three. The quotes and the four-byte UTF-8 character have to survive being written as
        // JSON and read back.
        EXPECT_TRUE(n.schedule(note(2, 5000, "again \"quoted\" \xF0\x9F\x8F\x8D")));
    }
    LocalNotifications n;
    ASSERT_TRUE(n.open(file));
    ASSERT_EQ(n.scheduled().size(), 2u);
    EXPECT_EQ(n.scheduled()[0].id, 1);
    EXPECT_EQ(n.scheduled()[1].id, 2);
    EXPECT_EQ(n.scheduled()[1].dueUtc, 5000);
    EXPECT_EQ(n.scheduled()[1].text, "again \"quoted\" \xF0\x9F\x8F\x8D");
    ASSERT_NE(n.channel("channel_id"), nullptr);
    EXPECT_EQ(n.channel("channel_id")->importance, eng::NotificationImportance::High);
}

TEST_F(Notifications, ChannelsAreDeletedAndRequiredForScheduling) {
    LocalNotifications n;
    ASSERT_TRUE(n.open(file));
    n.deleteChannel("channel_id");  // none yet: nothing happens
    // Scheduling is refused for a channel that is not registered. The same note is accepted below
    // once the channel exists.
    EXPECT_FALSE(n.schedule(note(1, 10))) << "no channel: the system would not show it";
    n.registerChannel(channel());
    EXPECT_TRUE(n.schedule(note(1, 10)));
    n.deleteChannel("channel_id");
    EXPECT_EQ(n.channel("channel_id"), nullptr);
    EXPECT_TRUE(n.channels().empty());
}

TEST_F(Notifications, DueNotificationsAreTakenOnceEarliestFirst) {
    LocalNotifications n;
    ASSERT_TRUE(n.open(file));
    n.registerChannel(channel());
    n.schedule(note(1, 300));
    n.schedule(note(2, 100));
    n.schedule(note(3, 900));
    // The limit is inclusive: with 300, the entries due at 100 and 300 are taken and the one at
    // 900 stays. They come back by due time, so 2 comes before 1.
    auto due = n.takeDue(300);
    ASSERT_EQ(due.size(), 2u);
    EXPECT_EQ(due[0].id, 2);
    EXPECT_EQ(due[1].id, 1);
    EXPECT_TRUE(n.takeDue(300).empty());
    // The first store is still open here, so the removal must have been written by takeDue itself
    // and not on closing.
    LocalNotifications again;
    again.open(file);
    ASSERT_EQ(again.scheduled().size(), 1u) << "taken ones are gone from the file too";
    EXPECT_EQ(again.scheduled()[0].id, 3);
}

TEST_F(Notifications, ADamagedFileIsMovedAsideAndTheServiceStartsEmpty) {
    // One reminder with this identifier, or `count` reminders with identifiers 1, 2, ...
    const auto reminders = [](const std::vector<std::string>& ids) {
        // Identifiers are pasted in as raw JSON text, so a case can supply a quoted string or a
        // fraction where a whole number belongs.
        std::string list;
        for (const auto& id : ids)
            list += std::string(list.empty() ? "" : ", ") + "{\"id\": " + id +
                    ", \"channel\": \"c\", \"title\": \"t\", \"text\": \"x\", \"due\": "
                    "\"2030-01-01T00:00:00Z\"}";
        return "{\"channels\": [], \"scheduled\": [" + list + "]}";
    };
    std::vector<std::string> tooMany;
    // Goes one past the limit with entries that are each valid, so their number is the one thing
    // wrong with the file.
    for (size_t i = 1; i <= LocalNotifications::kMaxScheduled + 1; ++i) tooMany.push_back(std::to_string(i));
    // 4294967297 is 2^32 + 1, which would turn into a valid 1 if it were cut to 32 bits. An empty
    // file counts as damaged too, unlike a missing one, which opens as an empty store.
    const std::string damaged[] = {
        // Identifiers the service never writes: out of an int's range (undefined to convert), not
        // whole, not from 1, or two alike.
        reminders({"1e20"}),
        reminders({"3.7"}),
        reminders({"4294967297"}),
        reminders({"0"}),
        reminders({"-1"}),
        reminders({"\"1\""}),
        reminders({"2", "2"}),
        reminders(tooMany),
        "",
        "not json",
        "[]",
        "{\"channels\": [], \"scheduled\": {}}",
        "{\"channels\": [{\"id\": \"c\"}], \"scheduled\": []}",
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one entry in two lines of source
        "{\"channels\": [], \"scheduled\": [{\"id\": 1, \"channel\": \"c\", \"title\": \"t\", \"text\": \"x\", "
        "\"due\": \"tomorrow\"}]}",
    };
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(bytes);
        // Clears the copy moved aside by the previous case, so each case starts with its own
        // damaged file alone.
        fs::remove_all(dir);
        write(bytes);
        LocalNotifications n;
        EXPECT_TRUE(n.open(file));
        EXPECT_TRUE(n.scheduled().empty());
        ASSERT_EQ(n.movedAside().size(), 1u);
        // The damaged content is kept byte for byte under its new name, so nothing the user had is
        // lost.
        std::ifstream in(n.movedAside()[0]);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), bytes);
        EXPECT_FALSE(fs::exists(file)) << "nothing is written until something changes";
        n.registerChannel(channel());
        EXPECT_TRUE(fs::exists(file));
    }
}

TEST_F(Notifications, ABatchWritesItsChangesOnceWhenItEnds) {
    LocalNotifications n;
    ASSERT_TRUE(n.open(file));
    {
        // The batch needs a name: an unnamed one would be destroyed at the semicolon and hold
        // nothing back.
        const LocalNotifications::Batch batch(n);
        n.deleteChannel("channel_id");
        n.registerChannel(channel());
        {
            // Batches nest. The end of this inner one must not write; the check after it finds no
            // file until the outer one ends.
            const LocalNotifications::Batch inner(n);
            EXPECT_TRUE(n.schedule(note(1, 1000)));
        }
        EXPECT_TRUE(n.schedule(note(2, 2000)));
        EXPECT_FALSE(fs::exists(file)) << "nothing written while the batch lives";
    }
    LocalNotifications reopened;
    ASSERT_TRUE(reopened.open(file));
    EXPECT_EQ(reopened.scheduled().size(), 2u);
    EXPECT_NE(reopened.channel("channel_id"), nullptr);
    // Outside a batch each change is written at once again.
    EXPECT_TRUE(n.schedule(note(3, 3000)));
    LocalNotifications again;
    ASSERT_TRUE(again.open(file));
    EXPECT_EQ(again.scheduled().size(), 3u);
}

TEST_F(Notifications, NoMoreThanAPhoneKeepsArePending) {
    LocalNotifications n;
    ASSERT_TRUE(n.open(file));
    n.registerChannel(channel());
    // Fills the store exactly to its limit with identifiers from 1 up, all due at 100.
    for (int id = 1; id <= int(LocalNotifications::kMaxScheduled); ++id) ASSERT_TRUE(n.schedule(note(id, 100)));
    EXPECT_FALSE(n.schedule(note(1000, 100)));
    EXPECT_TRUE(n.schedule(note(1, 200))) << "replacing one is still fine";
    // Zero is not a valid identifier, which matches the damaged files above, where a stored 0 is
    // rejected.
    EXPECT_FALSE(n.schedule(note(0, 100)));
    EXPECT_EQ(n.scheduled().size(), LocalNotifications::kMaxScheduled);
    // Entry 1 was moved to 200, so at 150 every entry but that one is due.
    EXPECT_EQ(n.takeDue(150).size(), LocalNotifications::kMaxScheduled - 1);
    ASSERT_EQ(n.scheduled().size(), 1u);
    EXPECT_EQ(n.scheduled()[0].id, 1);
}

TEST_F(Notifications, OpenedToReadNothingOnDiskChanges) {
    // A folder that is not there stays away; a damaged file stays where it is; a leftover stays.
    LocalNotifications absent;
    EXPECT_TRUE(absent.openToRead(file));
    EXPECT_FALSE(fs::exists(dir));
    write("not json");
    // Named like the temporary file of an interrupted write. A store opened to read has to leave
    // it alone as well.
    std::ofstream(dir / "notifications.json.tmp-abcdef") << "half";
    LocalNotifications n;
    EXPECT_TRUE(n.openToRead(file));
    EXPECT_TRUE(n.movedAside().empty());
    // Changes are still accepted in memory, but the folder and the damaged file must look the same
    // afterwards.
    n.registerChannel(channel());
    n.schedule(note(1, 100));
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    // A directory is listed in no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"notifications.json", "notifications.json.tmp-abcdef"}));
    std::ifstream in(file);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), "not json");
}

}  // namespace
