/*
 * Launches the game, quits it and reads the notification file back to check that three reminders
 * are due 24, 72 and 168 hours after the latest launch. It covers a later launch, a damaged file
 * and the command line listing. The file is read only after quit(), through an object that knows
 * nothing but what is on disk.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>

#include "LaunchFixture.h"
#include "engine/core/FakeClock.h"
#include "engine/notify/LocalNotifications.h"

namespace {

using test::Launches;
constexpr int64_t kHour = 3600;

/// The reminders as the file on disk holds them.
std::vector<eng::ScheduledNotification> onDisk(const std::filesystem::path& file) {
    // A fresh object has no reminders of its own, so whatever it returns was loaded from the file.
    // An empty movedAside() shows that the file was accepted as readable.
    eng::LocalNotifications fresh;
    EXPECT_TRUE(fresh.open(file));
    EXPECT_TRUE(fresh.movedAside().empty());
    const eng::NotificationChannel* c = fresh.channel("channel_id");
    EXPECT_NE(c, nullptr);
    if (c) {
        EXPECT_EQ(c->name, "Default Channel");
        EXPECT_EQ(c->description, "Generic notifications");
        EXPECT_EQ(c->importance, eng::NotificationImportance::High);
        EXPECT_FALSE(c->showBadge || c->enableLights || c->enableVibration || c->bypassDoNotDisturb);
    }
    return fresh.scheduled();
}

// launchedAt is in seconds, like dueUtc. The ids have to be 1 to 3 after every launch, which is
// what lets a later launch replace the reminders.
void expectDue(const std::vector<eng::ScheduledNotification>& got, int64_t launchedAt) {
    const int64_t hours[] = {24, 72, 168};
    ASSERT_EQ(got.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].id, int(i) + 1);
        EXPECT_EQ(got[i].channel, "channel_id");
        EXPECT_EQ(got[i].title, "Dirt Rush");
        EXPECT_FALSE(got[i].text.empty());
        EXPECT_EQ(got[i].dueUtc, launchedAt + hours[i] * kHour);
    }
}

TEST(Reminders, ALaunchTenHoursLaterMovesTheThreeRemindersInsteadOfAddingMore) {
    // Declared before the launches, so it is in place when the game first reads the time and is
    // destroyed after them.
    eng::FakeClock clock;
    Launches l;
    l.launch();
    // A copy of the path, as it is still needed after quit().
    const auto file = l.app().notifications().file();
    const int64_t first = eng::WallClock::nowSeconds();
    l.quit();
    expectDue(onDisk(file), first);

    clock.advanceHours(10);
    l.launch();
    l.quit();
    // Counted from the first launch the reminders are now due after 34, 82 and 178 hours;
    // leftovers of the old ones would make more than three.
    expectDue(onDisk(file), first + 10 * kHour);
}

TEST(Reminders, ADamagedFileIsSetAsideAndTheRemindersScheduledAfresh) {
    eng::FakeClock clock;
    Launches l;
    l.launch();
    const auto file = l.app().notifications().file();
    l.quit();
    // JSON cut off inside a channel. The temporary stream closes at the end of the statement, so
    // the bytes are on disk before the next launch reads them.
    std::ofstream(file, std::ios::trunc) << "{\"channels\": [ {\"id\": 3";
    l.launch();
    ASSERT_EQ(l.app().notifications().movedAside().size(), 1u);
    const auto aside = l.app().notifications().movedAside()[0];
    l.quit();
    EXPECT_TRUE(std::filesystem::exists(aside));
    EXPECT_NE(aside.filename().string().find("notifications.json.corrupt-"), std::string::npos);
    std::ifstream in(aside);
    std::string kept((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(kept, "{\"channels\": [ {\"id\": 3") << "the damaged bytes are kept as they were";
    expectDue(onDisk(file), eng::WallClock::nowSeconds());
}

TEST(Reminders, TheCommandLineListsTheChannelAndTheThreeReminders) {
    Launches l;
    l.launch();
    const auto dir = l.dataDir();
    l.quit();
    // Runs the game binary as a separate process on the same data folder, after the run in this
    // process has quit. The quotes keep a path with spaces in one piece.
    const std::string cmd = std::string(DR_GAME_BINARY) + " --reminders --data-dir '" + dir.string() + "' 2>/dev/null";
    // The pointer calls pclose even when an assertion leaves the test early.
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(cmd.c_str(), "r"), pclose);
    ASSERT_TRUE(p);
    std::string out;
    char buf[512];
    while (fgets(buf, sizeof buf, p.get())) out += buf;
    EXPECT_NE(out.find("channel \"channel_id\": \"Default Channel\", \"Generic notifications\", importance high"),
              std::string::npos)
        << out;
    for (const char* id : {"reminder 1 due ", "reminder 2 due ", "reminder 3 due "})
        EXPECT_NE(out.find(id), std::string::npos) << out;
    EXPECT_EQ(out.find("reminder 4"), std::string::npos) << out;
}

}  // namespace
