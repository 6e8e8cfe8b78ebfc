// The ghost of the player's best run: kept at the finish only when the run beats the kept one, read
// back, ridden (drawn only: a race with a ghost runs exactly as one without), drawn translucent, set
// aside when its file is damaged, switched off in the settings, and shown as a best time under the
// level buttons.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "../RaceFixture.h"
#include "../MenuRun.h"
#include "engine/prefs/DurableFile.h"
#include "engine/render/DrawTypes.h"
#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "progress/GameEnum.h"
#include "menu/PageHandler.h"
#include "menu/SettingsPage.h"
#include "race/GhostRider.h"
#include "race/GhostStore.h"
#include "race/RaceManager.h"
#include "race/RaceRunner.h"

namespace fs = std::filesystem;
using nlohmann::json;
using Mode = GameManager::playVs;

namespace {

json autopilotRace(test::GameRun& run) {
    RaceRunOptions o;
    o.mode = Mode::twoPlayers;
    o.level = 1;
    o.autopilot = true;
    json out;
    std::string err;
    EXPECT_TRUE(RaceRunner(run.app(), o).run(out, err)) << err;
    out.erase("wallTime");
    return out;
}

double playerTime(const json& r) {
    for (auto& e : r["finishOrder"])
        if (e["name"] == r["player"]) return e["time"].get<double>();
    ADD_FAILURE() << "the player did not finish: " << r.dump();
    return 0;
}

GhostRider& rider(test::GameRun& run) {
    auto* g = run.engine().world().findOfType<GhostRider>();
    EXPECT_NE(g, nullptr);
    return *g;
}

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void put(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

fs::path ghostFile(int level = 1, Mode mode = Mode::twoPlayers) {
    return *GhostStore::fileFor(GhostStore::levelKey(level), mode);
}

GhostRun shortRun(float time, int level = 1, Mode mode = Mode::twoPlayers) {
    GhostRun g;
    g.level = level;
    g.mode = mode;
    g.bike = 3;
    g.time = time;
    for (int i = 0; i < 120; ++i) {
        GhostPose p;
        p.position = {0.11f * float(i), 1.5f + 0.01f * float(i)};
        p.angle = -30.0f + float(i);
        p.front = {0.74f, -0.34f};
        p.rear = {-0.74f, -0.36f};
        p.frontSpin = float(i * 7 % 360) - 180.0f;
        p.rearSpin = 12.5f;
        p.visible = i % 50 != 49;
        g.poses.push_back(p.quantised());
    }
    return g;
}

TEST(Ghost, AFinishKeepsTheRunAndTheNextRaceRidesItWithoutChangingTheRace) {
    std::string bytes;
    json first;
    {
        test::GameRun run;
        first = autopilotRace(run);
        ASSERT_TRUE(fs::exists(ghostFile())) << first.dump();
        EXPECT_TRUE(rider(run).newBest);
        EXPECT_FALSE(rider(run).ghostRiding);
        auto kept = GhostStore::load(GhostStore::levelKey(1), Mode::twoPlayers);
        ASSERT_TRUE(kept);
        EXPECT_NEAR(kept->time, playerTime(first), 0.006);
        // A pose every physics step from the start to the finish.
        EXPECT_NEAR(double(kept->poses.size()) * 0.02, kept->time, 0.05);
        EXPECT_EQ(kept->bike, 0);
        bytes = slurp(ghostFile());
        // Compact: 23 bytes a step (plus a small header).
        EXPECT_LT(bytes.size(), kept->poses.size() * 23 + 64);
    }
    test::GameRun again;  // the same seed on a fresh store, with the kept run in place
    put(ghostFile(), bytes);
    const json second = autopilotRace(again);
    EXPECT_TRUE(rider(again).ghostRiding);
    EXPECT_NEAR(rider(again).ghostTime, playerTime(first), 0.006);
    // The ghost is drawn only: the race runs exactly as the one without it, to the last bit of every pose.
    EXPECT_EQ(second, first);
    // As fast, not faster: the kept run stays.
    EXPECT_FALSE(rider(again).newBest);
    EXPECT_EQ(slurp(ghostFile()), bytes);
}

TEST(Ghost, OnlyAFasterRunReplacesTheKeptOne) {
    struct Case {
        float kept;
        bool replaced;
    };
    for (const Case c : {Case{1.0f, false}, Case{3000.0f, true}}) {
        SCOPED_TRACE(c.kept);
        test::GameRun run;
        const GhostRun kept = shortRun(c.kept);
        put(ghostFile(), kept.encode());
        const json r = autopilotRace(run);
        EXPECT_EQ(rider(run).newBest, c.replaced);
        auto now = GhostStore::load(GhostStore::levelKey(1), Mode::twoPlayers);
        ASSERT_TRUE(now);
        if (c.replaced) {
            EXPECT_NEAR(now->time, playerTime(r), 0.006);
            EXPECT_EQ(now->bike, 0);
        } else {
            EXPECT_EQ(slurp(ghostFile()), kept.encode());
        }
    }
}

TEST(Ghost, TheFileReadsBackAsWritten) {
    const GhostRun g = shortRun(61.25f, 7, Mode::sixPlayers);
    GhostRun back;
    std::string err;
    ASSERT_TRUE(GhostRun::decode(g.encode(), back, err)) << err;
    EXPECT_EQ(back.level, 7);
    EXPECT_EQ(back.mode, Mode::sixPlayers);
    EXPECT_EQ(back.bike, 3);
    EXPECT_EQ(back.time, 61.25f);
    ASSERT_EQ(back.poses.size(), g.poses.size());
    for (size_t i = 0; i < g.poses.size(); ++i) {
        // Quantised poses come back to the bit; angles fold into (-180, 180].
        EXPECT_NEAR(back.poses[i].position.x, g.poses[i].position.x, 1e-6) << i;
        EXPECT_NEAR(back.poses[i].angle, g.poses[i].angle, 1e-4) << i;
        EXPECT_EQ(back.poses[i].visible, g.poses[i].visible) << i;
    }
    GhostPose wide;
    wide.angle = 270.0f;
    EXPECT_FLOAT_EQ(wide.quantised().angle, -90.0f);
}

TEST(Ghost, ADamagedFileIsSetAsideAndTheRaceRunsWithoutAGhost) {
    const std::string good = shortRun(40.0f).encode();
    std::string flipped = good;
    flipped[40] = char(flipped[40] ^ 0x10);
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"not a ghost file", "hello, ghost"},
        {"cut short", good.substr(0, good.size() / 2)},
        {"one byte altered", flipped},
        {"empty", ""},
        {"another level's run", shortRun(40.0f, 2).encode()},
    };
    test::GameRun run;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (auto& e : fs::directory_iterator(ghostFile().parent_path().parent_path()))
            if (e.path().filename().string().rfind("ghosts", 0) == 0) fs::remove_all(e.path());
        put(ghostFile(), c.bytes);
        EXPECT_FALSE(GhostStore::load(GhostStore::levelKey(1), Mode::twoPlayers));
        EXPECT_FALSE(fs::exists(ghostFile()));
        int asideCount = 0;
        for (auto& e : fs::directory_iterator(ghostFile().parent_path()))
            if (e.path().filename().string().find(".ghost.corrupt-") != std::string::npos) {
                ++asideCount;
                EXPECT_EQ(slurp(e.path()), c.bytes);  // kept as it was, never overwritten
            }
        EXPECT_EQ(asideCount, 1);
    }
    // A race on a damaged file: no ghost, and the finish keeps a fresh best.
    put(ghostFile(), "garbage");
    const json r = autopilotRace(run);
    EXPECT_FALSE(rider(run).ghostRiding);
    EXPECT_TRUE(rider(run).newBest);
    auto now = GhostStore::load(GhostStore::levelKey(1), Mode::twoPlayers);
    ASSERT_TRUE(now);
    EXPECT_NEAR(now->time, playerTime(r), 0.006);
}

// The race scene with the player standing at the grid, `seconds` after its load.
void standingRace(test::GameRun& run, double seconds) {
    run.race(test::Mode::twoPlayers, 1, 0);
    run.d().advance(seconds);
}

TEST(Ghost, TheSettingsSwitchTurnsItOff) {
    test::GameRun run;
    put(ghostFile(), shortRun(40.0f).encode());
    GhostStore::setEnabled(false);
    standingRace(run, 7);
    EXPECT_FALSE(rider(run).ghostRiding);
    EXPECT_EQ(run.engine().world().find("GhostBike"), nullptr);
    GhostStore::setEnabled(true);
    standingRace(run, 7);
    EXPECT_TRUE(rider(run).ghostRiding);
    // The menu's switch flips the kept setting and says so.
    test::MenuRun menu;
    menu.open(true);
    auto* page = menu.engine().world().findByTypeName("SettingsPage", true);
    ASSERT_NE(page, nullptr);
    auto* settings = dynamic_cast<SettingsPage*>(page);
    ASSERT_NE(settings, nullptr);
    PageHandler::_instance->call("Open_Settings");
    menu.d().frames(1);
    EXPECT_EQ(settings->ghostText->text, "ON");
    // A press, as a player's: the menu's buttons act 0.4 s after it.
    menu.tap("GhostButton", 0.6);
    EXPECT_EQ(settings->ghostText->text, "OFF");
    EXPECT_EQ(settings->ghostPanel->color, settings->ghostOffColor);
    EXPECT_FALSE(GhostStore::enabled());
    menu.tap("GhostButton", 0.6);
    EXPECT_EQ(settings->ghostText->text, "ON");
    EXPECT_EQ(settings->ghostPanel->color, settings->ghostOnColor);
    EXPECT_NE(settings->ghostOnColor, settings->ghostOffColor);
    EXPECT_TRUE(GhostStore::enabled());
}

TEST(Ghost, ADamagedSettingIsSetAsideAndTheGhostStaysOn) {
    test::GameRun run;
    const fs::path setting = ghostFile().parent_path() / "ghost-settings.json";
    for (const char* bytes : {"{\"show\": fal", "[false]", "{\"show\": 0}"}) {
        SCOPED_TRACE(bytes);
        fs::remove_all(setting.parent_path());
        put(setting, bytes);
        EXPECT_TRUE(GhostStore::enabled());
        EXPECT_FALSE(fs::exists(setting));
        int aside = 0;
        for (auto& e : fs::directory_iterator(setting.parent_path()))
            aside += e.path().filename().string().rfind("ghost-settings.json.corrupt-", 0) == 0 ? 1 : 0;
        EXPECT_EQ(aside, 1);
        // The switch writes a good one again.
        GhostStore::setEnabled(false);
        EXPECT_FALSE(GhostStore::enabled());
    }
}

struct Picture {
    eng::SurfacePtr s;
    uint32_t at(size_t i) const { return static_cast<const uint32_t*>(s->pixels)[i]; }
    size_t size() const { return size_t(s->w) * size_t(s->h); }
};

TEST(Ghost, ItIsDrawnTranslucentBesideTheRacers) {
    std::string bytes;
    {
        test::GameRun first;
        autopilotRace(first);
        bytes = slurp(ghostFile());
    }
    test::GameRun run;
    put(ghostFile(), bytes);
    // The player stands at the grid while the ghost rides off: 1.5 s after the start it is ahead.
    standingRace(run, 6.8);
    ASSERT_TRUE(rider(run).ghostRiding);
    eng::SceneObject* ghost = run.engine().world().find("GhostBike");
    ASSERT_NE(ghost, nullptr);
    EXPECT_GT(ghost->position().x, 3.0f);
    EXPECT_FLOAT_EQ(ghost->position().z, GhostRider::kDepth);
    // Not a racer: neither on the rank board nor on the route map.
    EXPECT_EQ(RaceManager::_instance->allRacers.size(), 2u);
    std::vector<eng::Drawable*> parts;
    ghost->getAllInChildren<eng::Drawable>(parts, true);
    ASSERT_FALSE(parts.empty());
    auto setOpacity = [&](float a) {
        for (auto* d : parts) d->opacity = a;
    };
    auto* r = eng::Renderer::current();
    ghost->setActive(false);
    const Picture without{r->capture()};
    ghost->setActive(true);
    const Picture translucent{r->capture()};
    setOpacity(1.0f);
    const Picture opaque{r->capture()};
    setOpacity(GhostRider::kOpacity);
    size_t covered = 0, blended = 0;
    for (size_t i = 0; i < without.size(); ++i) {
        if (opaque.at(i) == without.at(i)) continue;
        ++covered;
        // Where the bike covers the scene, the scene shows through it: neither the scene alone nor the
        // solid bike.
        if (translucent.at(i) != opaque.at(i) && translucent.at(i) != without.at(i)) ++blended;
    }
    EXPECT_GT(covered, 1500u) << "the ghost bike and rider cover a good patch of the screen";
    EXPECT_GT(blended, covered * 8 / 10);
}

TEST(Ghost, TheLevelPageShowsTheBestTimeUnderEachButton) {
    test::MenuRun run;
    put(*GhostStore::fileFor(GhostStore::levelKey(2), Mode::twoPlayers),
        shortRun(52.314f, 2, Mode::twoPlayers).encode());
    put(*GhostStore::fileFor(GhostStore::levelKey(3), Mode::sixPlayers), shortRun(75.0f, 3, Mode::sixPlayers).encode());
    run.open(true);
    eng::Prefs::setInt(GameEnum::levelUnlocked_twoPlayers, 3);
    eng::Prefs::setInt(GameEnum::levelUnlocked_sixPlayers, 3);
    auto best = [&](int level) {
        auto* card = run.ls().levels.at(size_t(level - 1))->object().child(LevelSelectionPage::kBestTimeChild);
        return card && card->get<eng::Text>() ? card->get<eng::Text>()->text : std::string("(no label)");
    };
    run.levels(ModeSelection::NoOfRacers::two);
    EXPECT_EQ(best(1), "");
    EXPECT_EQ(best(2), "BEST 52.31 S");
    EXPECT_EQ(best(3), "");
    // Another mode, the way a player gets there: through the garage, which hides the level page.
    run.garage(ModeSelection::NoOfRacers::six);
    run.levels(ModeSelection::NoOfRacers::six);
    EXPECT_EQ(best(2), "");
    EXPECT_EQ(best(3), "BEST 75.00 S");
}

}  // namespace
