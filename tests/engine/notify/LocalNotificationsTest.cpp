#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/notify/LocalNotifications.h"

namespace {
namespace fs = std::filesystem;
using eng::LocalNotifications;

class Notifications : public ::testing::Test {
protected:
    void SetUp() override {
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
    auto due = n.takeDue(300);
    ASSERT_EQ(due.size(), 2u);
    EXPECT_EQ(due[0].id, 2);
    EXPECT_EQ(due[1].id, 1);
    EXPECT_TRUE(n.takeDue(300).empty());
    LocalNotifications again;
    again.open(file);
    ASSERT_EQ(again.scheduled().size(), 1u) << "taken ones are gone from the file too";
    EXPECT_EQ(again.scheduled()[0].id, 3);
}

TEST_F(Notifications, ADamagedFileIsMovedAsideAndTheServiceStartsEmpty) {
    const std::string damaged[] = {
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
        fs::remove_all(dir);
        write(bytes);
        LocalNotifications n;
        EXPECT_TRUE(n.open(file));
        EXPECT_TRUE(n.scheduled().empty());
        ASSERT_EQ(n.movedAside().size(), 1u);
        std::ifstream in(n.movedAside()[0]);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), bytes);
        EXPECT_FALSE(fs::exists(file)) << "nothing is written until something changes";
        n.registerChannel(channel());
        EXPECT_TRUE(fs::exists(file));
    }
}

}  // namespace
