// The house-ad service's frequency cap: its settings file, the interval between interstitials, the
// quiet start of a first launch (kept across launches while it lasts), today's rewarded videos, and the
// moments the service declines an interstitial in.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <fstream>

#include "../prefs/TestFolder.h"
#include "engine/ads/HouseAdCap.h"
#include "engine/ads/HouseAds.h"
#include "engine/core/Engine.h"
#include "engine/core/FakeClock.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"

using namespace eng;
using prefs_test::TestFolder;

namespace {

TEST(HouseAdSettings, EachSettingKeepsItsDefaultUnlessGivenAGoodValue) {
    struct Case {
        const char* json;
        double interval, quiet;
        int perDay;
        bool errors;
    };
    const Case cases[] = {
        {"{}", 180, 180, 5, false},
        {R"({"interstitialIntervalSeconds": 60, "firstLaunchQuietSeconds": 0, "rewardedPerDay": 2})", 60, 0, 2, false},
        {R"({"interstitialIntervalSeconds": -1})", 180, 180, 5, true},
        {R"({"firstLaunchQuietSeconds": "long"})", 180, 180, 5, true},
        {R"({"rewardedPerDay": 2.5})", 180, 180, 5, true},
        {R"({"rewardedPerDay": 100000})", 180, 180, 5, true},
        {R"({"interstitialIntervalSeconds": 1e300})", 180, 180, 5, true},
        {R"({"interstitalIntervalSeconds": 10})", 180, 180, 5, true},  // misspelt: said, not guessed
        {"[1, 2]", 180, 180, 5, true},
        {"{not json", 180, 180, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::string errors;
        const HouseAdSettings s = HouseAdSettings::parse(c.json, errors);
        EXPECT_EQ(s.interstitialIntervalSeconds, c.interval);
        EXPECT_EQ(s.firstLaunchQuietSeconds, c.quiet);
        EXPECT_EQ(s.rewardedPerDay, c.perDay);
        EXPECT_EQ(!errors.empty(), c.errors) << errors;
    }
    // With no settings file to read, load() still returns usable settings, with the daily count at
    // its default of 5.
    TestFolder dir;
    EXPECT_EQ(HouseAdSettings::load(dir / "absent.json").rewardedPerDay, 5);
}

// Three launches share one state file. The default settings of 180 s apply, and play time is fed
// in by hand through played(), so the test waits for nothing.
TEST(HouseAdCap, OneInterstitialPerIntervalOfPlayAndNoneInTheFirstLaunchsQuietStart) {
    TestFolder dir;
    {
        HouseAdCap cap;
        cap.open(dir / HouseAdCap::kStateFileName);
        EXPECT_TRUE(cap.firstLaunch());
        cap.played(100);
        EXPECT_TRUE(cap.interstitialDeclined());
        cap.save();  // as the service does when the game quits
    }  // quit after 100 s: the quiet start goes on in the next launch
    {
        HouseAdCap cap;
        cap.open(dir / HouseAdCap::kStateFileName);
        EXPECT_TRUE(cap.firstLaunch());
        // The first launch's 100 s carry over, so 79 more make 179, one short of the quiet start's
        // 180. The next second reaches 180 exactly and the decline ends, so the limit itself
        // already counts as enough.
        cap.played(79);
        EXPECT_TRUE(cap.interstitialDeclined());
        cap.played(1);
        EXPECT_FALSE(cap.interstitialDeclined()) << "180 s of play since the first launch";
        // Showing one starts the interval afresh: 179 s of play later a request is still declined,
        // and at 180 s it is not.
        cap.interstitialShown();
        cap.played(179);
        EXPECT_TRUE(cap.interstitialDeclined());
        cap.played(1);
        EXPECT_FALSE(cap.interstitialDeclined());
    }
    HouseAdCap later;
    later.open(dir / HouseAdCap::kStateFileName);
    // The block above never calls save(), so the end of the first launch must reach the state file
    // without one.
    EXPECT_FALSE(later.firstLaunch());
    EXPECT_FALSE(later.interstitialDeclined()) << "a later launch may show one at once";
}

// No save() is called here: each video has to be recorded as it is shown. Three of the default
// five leave 2, and a second launch reading the file must find the same 2.
TEST(HouseAdCap, RewardedVideosAreCountedPerLocalDayAcrossLaunches) {
    FakeClock clock;
    TestFolder dir;
    {
        HouseAdCap cap;
        cap.open(dir / HouseAdCap::kStateFileName);
        for (int i = 0; i < 3; ++i) cap.rewardedShown();
        EXPECT_EQ(cap.rewardedLeftToday(), 2);
    }
    HouseAdCap cap;
    cap.open(dir / HouseAdCap::kStateFileName);
    EXPECT_EQ(cap.rewardedLeftToday(), 2);
    cap.rewardedShown();
    cap.rewardedShown();
    EXPECT_EQ(cap.rewardedLeftToday(), 0);
    // The same open cap has to notice the new date by itself, since it is not opened again before
    // it is asked.
    clock.advanceHours(24);
    EXPECT_EQ(cap.rewardedLeftToday(), 5) << "a new day";
}

TEST(HouseAdCap, AStateTheFileHoldsAlreadyIsNotWrittenAgain) {
    FakeClock clock;
    TestFolder dir;
    const std::filesystem::path file = dir / HouseAdCap::kStateFileName;
    // A write replaces the file (a new one renamed over it): its identity tells whether one happened.
    auto identity = [&] {
        // Zero stands for a file that does not exist.
        struct stat st {};
        return ::stat(file.c_str(), &st) == 0 ? uint64_t(st.st_ino) : 0;
    };
    {
        HouseAdCap cap;
        cap.open(file);
        cap.rewardedShown();
    }
    const uint64_t written = identity();
    // Without a file both identities would be 0 and the comparison below would pass without
    // proving anything.
    ASSERT_NE(written, 0u);
    {
        HouseAdCap cap;
        cap.open(file);
        // Saved once straight after loading and once more, as neither call has anything new to
        // store.
        cap.save();
        cap.save();
    }
    EXPECT_EQ(identity(), written) << "a launch that changed nothing";
    HouseAdCap cap;
    cap.open(file);
    // A counted video does change the state, so it replaces the file with no save() call. With the
    // one from the first block that makes two, and 5 - 2 = 3 are left.
    cap.rewardedShown();
    EXPECT_NE(identity(), written);
    EXPECT_EQ(cap.rewardedLeftToday(), 3);
}

TEST(HouseAdCap, ADamagedStateIsKeptAsideAndTheRunCountsAsALaterLaunch) {
    TestFolder dir;
    // This is well-formed JSON whose count is a string, so the damage lies in the value's type and
    // not in the syntax.
    std::ofstream(dir / HouseAdCap::kStateFileName) << R"({"rewardedShown": "many"})";
    HouseAdCap cap;
    cap.open(dir / HouseAdCap::kStateFileName);
    EXPECT_FALSE(cap.firstLaunch());
    EXPECT_EQ(cap.rewardedLeftToday(), 5);
    // The damaged file is recognised by the ".corrupt-" in its new name, and exactly one such file
    // may appear.
    int aside = 0;
    for (auto& f : std::filesystem::directory_iterator(dir.path()))
        if (f.path().filename().string().find(".corrupt-") != std::string::npos) ++aside;
    EXPECT_EQ(aside, 1);
}

// Runs the service on an engine with no waiting times, so the tests can ask for ads back to back.
// Members are destroyed in reverse order, so the engine goes before the ads it runs, and the clock
// goes last.
class Declines : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::setSize(1280, 720);
        // Zero for both times lets an interstitial follow another without any play between, and
        // two videos a day bring the daily limit within three requests.
        ads.cap().settings() = {.interstitialIntervalSeconds = 0, .firstLaunchQuietSeconds = 0, .rewardedPerDay = 2};
        e.addModule(static_cast<Module*>(&ads));
        AdService::use(&ads);
        e.registerScene("A", [] {});
        e.loadSceneNow("A");
    }
    // These three settings are static and would outlast the fixture: the service pointer refers to
    // a member, and a busy check may hold a reference to a test's local variable.
    void TearDown() override {
        AdService::use(nullptr);
        HouseAds::setBusyCheck({});
        EventSystem::reset();
    }
    // Requests an interstitial and tells whether its card came up. The card appears during the
    // first frame; closing it and running a second frame clears it away, so the next call starts
    // with none. After Close() the pointer is only compared with null, never followed.
    bool shows() {
        ads.loadInterstitial();
        ads.showInterstitial();
        e.frame(1.0 / 60);
        HouseAdCard* c = ads.shownCard();
        if (c) c->Close();
        e.frame(1.0 / 60);
        return c != nullptr;
    }
    FakeClock clock;
    HouseAds ads;
    Engine e;
    Input& input = Input::install(e);
};

TEST_F(Declines, WhileATextFieldHasTheFocusOrTheGameIsBusy) {
    EXPECT_TRUE(shows());
    auto* field = e.world().create("Name")->add<InputField>();
    EventSystem::setFocused(field);
    EXPECT_FALSE(shows());
    EXPECT_TRUE(ads.interstitialLoaded()) << "declined: still loaded for a later request";
    EventSystem::setFocused(nullptr);
    std::string busy = "the countdown runs";
    // The check captures the string by reference, so clearing it later changes the answer without
    // setting a new check. Text means busy and an empty string means free.
    HouseAds::setBusyCheck([&] { return busy; });
    EXPECT_FALSE(shows());
    busy.clear();
    EXPECT_TRUE(shows());
    // Four requests were made and two declined; only the shown ones count.
    EXPECT_EQ(ads.counts().interstitials, 2);
}

TEST_F(Declines, NoVideoIsAvailableOnceTodaysAreUsed) {
    for (int i = 0; i < 3; ++i) {
        ads.loadRewarded();
        // Rounds 0 and 1 load and show a video. In round 2 both of the day's videos are used, so
        // even the load leaves nothing to show.
        EXPECT_EQ(ads.rewardedLoaded(), i < 2);
        ads.showRewarded();
        e.frame(1.0 / 60);
        EXPECT_EQ(ads.shownCard() != nullptr, i < 2) << i;
        // Each video is closed after a single frame, so being shown is enough to use up one of the
        // day's videos, whether or not it is watched to its end.
        if (auto* c = ads.shownCard()) c->Close();
        e.frame(1.0 / 60);
    }
    EXPECT_EQ(ads.counts().rewarded, 2);
}

}  // namespace
