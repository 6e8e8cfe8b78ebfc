// The stored music, sound, hint and notification flags: defaults of absent keys, what is written and
// what is not, and which sound players each flag mutes.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "RecordingMuteTarget.h"
#include "engine/prefs/Prefs.h"
#include "menu/SETTINGUTILS.h"

using eng::PreferencesStore;
using eng::Prefs;

namespace {

// Read before any test runs: the flags are constant-initialised, so this sees the program-start values.
const bool kFlagsAtStart[] = {SETTINGUTILS::music, SETTINGUTILS::sound, SETTINGUTILS::Notification, SETTINGUTILS::Hint};

// Gives each test its own preferences store and mute recorder, and switches the four flags off.
// Store, recorder and flags are all reached through process-wide state, so a test that changes
// them outside this fixture would leak into the next one.
class SettingsTest : public testing::Test {
protected:
    void SetUp() override {
        Prefs::use(&store);
        eng::AudioMuteTarget::setCurrent(&players);
        SETTINGUTILS::music = SETTINGUTILS::sound = SETTINGUTILS::Notification = SETTINGUTILS::Hint = false;
    }
    // Runs before the store and the recorder are destroyed, so neither process-wide pointer is
    // left aimed at a dead member.
    void TearDown() override {
        Prefs::use(nullptr);
        eng::AudioMuteTarget::setCurrent(nullptr);
    }

    // A stored value for a key: nothing, an int or a string.
    struct Stored {
        std::optional<int32_t> i;
        std::optional<std::string> s;
    };
    // With neither value set nothing is written, which is how the "absent" cases are made.
    void put(const std::string& key, const Stored& v) {
        if (v.i) store.setInt(key, *v.i);
        if (v.s) store.setString(key, *v.s);
    }

    PreferencesStore store;  // memory only
    RecordingMuteTarget players;
};

struct LoadCase {
    const char* name;
    std::optional<int32_t> storedInt;
    std::optional<std::string> storedString;
    bool wantFlag;
    std::optional<int32_t> wantStoredAfter;  // nullopt: the key must be left exactly as it was
};

// Only a stored integer 1 means on; 0, 2 and -1 all mean off. An absent key is the one case where
// loading writes. The string "1" still means off, because reading it as an integer gives 0.
const std::vector<LoadCase>& musicAndSoundCases() {
    static const std::vector<LoadCase> cases{
        {"absent: turned on and stored as 1", std::nullopt, std::nullopt, true, 1},
        {"1: on", 1, std::nullopt, true, std::nullopt},
        {"0: off, nothing written", 0, std::nullopt, false, std::nullopt},
        {"2: off", 2, std::nullopt, false, std::nullopt},
        {"-1: off", -1, std::nullopt, false, std::nullopt},
        {"a string is present and reads 0: off", std::nullopt, std::string("1"), false, std::nullopt},
    };
    return cases;
}

}  // namespace

// Looks at the copy taken during static initialisation. Reading the flags here would prove little,
// since other tests change them and may have run first.
TEST(SettingsAtStart, EveryFlagIsOff) {
    for (bool flag : kFlagsAtStart) EXPECT_FALSE(flag);
}

// Runs every stored case against both the music and the sound flag, as the two load by the same
// rules and differ in their key and in the players they govern. Sound counts as muted only when
// the one-shot and the looping player both are.
TEST_F(SettingsTest, MusicAndSoundAreReadFromTheirKeys) {
    struct Flag {
        const char* key;
        std::function<void()> load;
        bool* flag;
        std::function<bool()> playersMuted;  // the players this flag governs are muted
    };
    const std::vector<Flag> flags{
        {"mkey", SETTINGUTILS::GetSaved_MusicStatus, &SETTINGUTILS::music, [this] { return players.musicMuted; }},
        {"skey", SETTINGUTILS::GetSaved_SoundStatus, &SETTINGUTILS::sound,
         [this] { return players.oneShotMuted && players.loopingMuted; }},
    };
    for (const auto& f : flags) {
        for (const auto& c : musicAndSoundCases()) {
            SCOPED_TRACE(std::string(f.key) + ", " + c.name);
            // Each case starts from an empty store, so the check on store.keys() below can demand
            // exactly one key.
            for (const auto& k : store.keys()) store.deleteKey(k);
            put(f.key, {c.storedInt, c.storedString});
            const auto kindBefore = store.kindOf(f.key);
            const auto intBefore = store.getInt(f.key);
            const auto stringBefore = store.getString(f.key);
            *f.flag = !c.wantFlag;
            players = RecordingMuteTarget{};

            // The flag now holds the opposite of the wanted value and the recorder is new, so a
            // load that does nothing cannot pass.
            f.load();

            EXPECT_EQ(*f.flag, c.wantFlag);
            if (c.wantStoredAfter) {
                EXPECT_EQ(store.kindOf(f.key), PreferencesStore::Kind::Int);
                EXPECT_EQ(store.getInt(f.key), *c.wantStoredAfter);
            } else {
                // The kind is compared as well as the values: a string and a stored 0 both read as
                // integer 0, so getInt alone would miss one replacing the other.
                EXPECT_EQ(store.kindOf(f.key), kindBefore);
                EXPECT_EQ(store.getInt(f.key), intBefore);
                EXPECT_EQ(store.getString(f.key), stringBefore);
            }
            EXPECT_EQ(store.keys(), std::vector<std::string>{f.key}) << "no other key is written";
            EXPECT_EQ(f.playersMuted(), !c.wantFlag);
            // A new recorder already says "not muted", so for the cases that end up on, only the
            // recorded calls show that the load reached the players.
            EXPECT_FALSE(players.calls.empty()) << "the players are told";
        }
    }
}

// These two flags share the rule that 1 is on and other stored values are off, but unlike music
// and sound an absent key counts as on without being written.
TEST_F(SettingsTest, HintAndNotificationCountAbsentOrOneAsOnAndWriteNothing) {
    struct Flag {
        const char* key;
        std::function<bool()> load;  // returns the flag after loading
    };
    const std::vector<Flag> flags{
        {"Hintkey",
         [] {
             SETTINGUTILS::GetSaved_HintStatus();
             return SETTINGUTILS::Hint;
         }},
        {"NotifKey",
         [] {
             // This loader both sets the flag and returns it; the two must agree.
             const bool returned = SETTINGUTILS::GetSaved_Notificationtatus();
             EXPECT_EQ(returned, SETTINGUTILS::Notification);
             return SETTINGUTILS::Notification;
         }},
    };
    const std::vector<LoadCase> cases{
        {"absent", std::nullopt, std::nullopt, true, std::nullopt},
        {"1", 1, std::nullopt, true, std::nullopt},
        {"0", 0, std::nullopt, false, std::nullopt},
        {"2", 2, std::nullopt, false, std::nullopt},
        {"a string", std::nullopt, std::string("1"), false, std::nullopt},
    };
    for (const auto& f : flags) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(f.key) + ", " + c.name);
            for (const auto& k : store.keys()) store.deleteKey(k);
            put(f.key, {c.storedInt, c.storedString});
            // For the absent case this list is empty, and it must still be empty after the load.
            const auto keysBefore = store.keys();
            const auto intBefore = store.getInt(f.key);
            SETTINGUTILS::Hint = SETTINGUTILS::Notification = !c.wantFlag;

            EXPECT_EQ(f.load(), c.wantFlag);
            EXPECT_EQ(store.keys(), keysBefore);
            EXPECT_EQ(store.getInt(f.key), intBefore);
            // The recorder is not renewed between cases, so a single mute call from any load so
            // far would show up here.
            EXPECT_TRUE(players.calls.empty()) << "hints and notifications leave the sound alone";
        }
    }
}

// Each flag is saved on and then off, and must be stored as the integer 1 or 0 under its own key.
TEST_F(SettingsTest, SavingStoresOneOrZero) {
    struct Save {
        const char* key;
        bool* flag;
        std::function<void()> save;
    };
    const std::vector<Save> saves{
        {"mkey", &SETTINGUTILS::music, SETTINGUTILS::saveMusicKey},
        {"skey", &SETTINGUTILS::sound, SETTINGUTILS::saveSoundKey},
        {"Hintkey", &SETTINGUTILS::Hint, SETTINGUTILS::saveHintKey},
        {"NotifKey", &SETTINGUTILS::Notification, SETTINGUTILS::saveNotifytKey},
    };
    for (const auto& s : saves) {
        for (bool on : {true, false}) {
            SCOPED_TRACE(std::string(s.key) + (on ? " on" : " off"));
            // A string is put there first, so the save has to replace both the value and its kind;
            // a save that wrote nothing would leave the kind as it was.
            store.setString(s.key, "old");
            *s.flag = on;
            s.save();
            EXPECT_EQ(store.kindOf(s.key), PreferencesStore::Kind::Int);
            EXPECT_EQ(store.getInt(s.key), on ? 1 : 0);
        }
    }
}

// Saving also passes the flags on to the players, so a change is heard without a separate
// SetSoundStatus call. With music off and sound on, saving music mutes the music player alone;
// saving sound as off then mutes the one-shot and looping players together.
TEST_F(SettingsTest, SavingMusicOrSoundAppliesTheFlagsToThePlayers) {
    SETTINGUTILS::sound = true;
    SETTINGUTILS::music = false;
    SETTINGUTILS::saveMusicKey();
    EXPECT_TRUE(players.musicMuted);
    EXPECT_FALSE(players.oneShotMuted);

    SETTINGUTILS::sound = false;
    SETTINGUTILS::saveSoundKey();
    EXPECT_TRUE(players.oneShotMuted);
    EXPECT_TRUE(players.loopingMuted);
}

// Each flag is applied inverted: music off gives "mute music", sound on unmutes both looping and
// one-shot. The call lists are compared whole, so the order music, looping, one-shot counts, and
// so does a missing or repeated call.
TEST_F(SettingsTest, SetSoundStatusMutesExactlyThePlayersWhoseFlagIsOff) {
    struct Case {
        bool music, sound;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases{
        {true, true, {"unmute music", "unmute looping", "unmute one-shot"}},
        {false, true, {"mute music", "unmute looping", "unmute one-shot"}},
        {true, false, {"unmute music", "mute looping", "mute one-shot"}},
        {false, false, {"mute music", "mute looping", "mute one-shot"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "music " << c.music << ", sound " << c.sound);
        players = RecordingMuteTarget{};
        SETTINGUTILS::music = c.music;
        SETTINGUTILS::sound = c.sound;
        SETTINGUTILS::SetSoundStatus();
        EXPECT_EQ(players.calls, c.calls);
        // No case clears the store, so it has to stay empty through all four combinations.
        EXPECT_TRUE(store.keys().empty()) << "applying the flags stores nothing";
    }
}

// With no current mute target, loading must skip the players and still do the rest: the absent
// keys turn both flags on and are stored as 1. The fixture's recorder is no longer connected, so
// it must have heard nothing.
TEST_F(SettingsTest, WithoutSoundPlayersTheFlagsStillLoad) {
    eng::AudioMuteTarget::setCurrent(nullptr);
    SETTINGUTILS::GetSaved_MusicStatus();
    SETTINGUTILS::GetSaved_SoundStatus();
    EXPECT_TRUE(SETTINGUTILS::music);
    EXPECT_TRUE(SETTINGUTILS::sound);
    EXPECT_EQ(store.getInt("mkey"), 1);
    EXPECT_EQ(store.getInt("skey"), 1);
    EXPECT_TRUE(players.calls.empty());
}
