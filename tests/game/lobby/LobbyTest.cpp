// The lobby: slots by race mode, the player's and the opponents' connections, the race request, the
// names drawn from the names resource, and a race whose riders carry the lobby's names.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "../MenuRun.h"
#include "audio/GameSounds.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/prefs/Prefs.h"
#include "game/art/Avatars.h"
#include "lobby/ConnectingStatus.h"
#include "race/BikeManDetails.h"
#include "race/GameManager.h"
#include "race/RaceManager.h"
#include "race/RankManager.h"

using Mode = ModeSelection::NoOfRacers;

namespace {

// One race mode and the lobby it must produce: how many of the leading opponent slots are shown,
// and the local x of the popup panel. The fewer slots are shown, the larger x is: 0 for five
// opponents, 200 for three, 370 for one.
struct ModeCase {
    Mode mode;
    int opponents;
    float panelX;
};
const ModeCase kModes[] = {{Mode::two, 1, 370}, {Mode::four, 3, 200}, {Mode::six, 5, 0}};

// Runs the open lobby frame by frame until the race scene loads (or `limit` seconds). Times are seconds
// from the page's opening, which is 2 s before the player connects.
// Runs frames until every opponent taking part is connected (the race is then requested within 1 s
// and loads 1 s later, so the menu is still there).
void untilAllConnected(test::MenuRun& run) {
    Multiplayerpage& lobby = run.lobby();
    // 960 frames are 16 s at 60 frames a second, 2 s more than the longest wait the slot test
    // allows an opponent.
    for (int f = 0; f < 60 * 16; ++f) {
        run.d().frames(1);
        // The list stays empty until the player connects, and all_of is true for an empty range.
        // Without the first test the wait would end on its first frame, before an opponent had
        // even been collected.
        if (!lobby.ais.empty() &&
            std::all_of(lobby.ais.begin(), lobby.ais.end(), [](auto& a) { return a->isConnected; }))
            return;
    }
    ADD_FAILURE() << "the opponents did not connect within 16 s";
}

// Steps an open lobby one frame at a time and keeps the first frame at which each event is seen.
// The opening itself is not observed but worked back from the player's connection, so run() gives
// true times only when it starts before the player has connected. A time of -1 means the event was
// not seen within the limit.
struct LobbyWatch {
    // Indexed like the lobby's aiIcons, so slots that take no part in the mode have an entry too.
    std::vector<double> connectedAt;
    // Once run() has finished its conversion playerAt is 2 by construction, since the opening is
    // defined as 2 s before it; the other two carry the real measurements.
    double playerAt = -1, requestedAt = -1, loadedAt = -1;
    // Kept for comparing identity and order only; the tests do not follow these pointers after the
    // race has loaded.
    std::vector<eng::SceneObject*> aisAtConnection;  // the slots of `ais` when the player connected
    void run(test::MenuRun& run, double limit = 20) {
        Multiplayerpage& lobby = run.lobby();
        // Serves only to bound the loop by the limit; the reported times count from the page's
        // opening instead.
        const double start = eng::engine().time().time();
        connectedAt.assign(lobby.aiIcons.size(), -1);
        std::vector<OnlinePlayerDetails*> slots;
        for (auto& h : lobby.aiIcons) slots.push_back(h->get<OnlinePlayerDetails>());
        std::vector<double> raw(slots.size(), -1);
        double rawPlayer = -1, rawRequest = -1, rawLoad = -1;
        while (eng::engine().time().time() - start < limit) {
            run.d().frames(1);
            const double now = eng::engine().time().time();
            // Tested before anything else in the frame: when the race scene has come in, the loop
            // ends without reading the menu's lobby or its slots again.
            if (run.scene() == "GameScene") {
                rawLoad = now;
                break;
            }
            // The list is copied in the very frame the connection is first seen, which shows that
            // the opponents are collected together with it and not later.
            if (rawPlayer < 0 && lobby.isConnected) {
                rawPlayer = now;
                for (auto& ai : lobby.ais) aisAtConnection.push_back(ai->owner());
            }
            // Only the first sighting counts, so a time can be late by up to one frame but is not
            // overwritten while the slot stays connected.
            for (size_t i = 0; i < slots.size(); ++i)
                if (raw[i] < 0 && slots[i]->isConnected) raw[i] = now;
            // Checked in the first frame that shows the request, when a slot still unconnected
            // would prove that the lobby did not wait for it.
            if (rawRequest < 0 && lobby.canStartGame) {
                rawRequest = now;
                for (auto& ai : lobby.ais) EXPECT_TRUE(ai->isConnected) << "requested before every opponent connected";
            }
        }
        // A fatal assertion leaves only run(), not the test that called it. The times then keep
        // their -1, and the callers' own checks of loadedAt stop the test.
        ASSERT_GE(rawPlayer, 0) << "the watch starts before the player connects";
        const double opened = rawPlayer - 2.0;
        // Turns engine time into time since the opening and keeps -1 as "not seen". With the
        // player seen at 7.0 the opening is 5.0, so a slot seen at 9.5 is reported as 4.5.
        auto rel = [opened](double t) { return t < 0 ? -1.0 : t - opened; };
        playerAt = rel(rawPlayer);
        requestedAt = rel(rawRequest);
        loadedAt = rel(rawLoad);
        for (size_t i = 0; i < raw.size(); ++i) connectedAt[i] = rel(raw[i]);
    }
};

TEST(Lobby, SlotsPanelAndTheRaceRequestFollowTheMode) {
    for (const auto& c : kModes) {
        // The opponents' waits are drawn at random, so each mode is played with several seeds and
        // the limits below are tried on more than one set of waits.
        for (uint64_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(::testing::Message() << "opponents " << c.opponents << " seed " << seed);
            test::MenuRun run(seed);
            run.profileDone("Ann");
            // An ASSERT inside a helper returns from the helper alone; this wrapper makes the test
            // stop as well instead of going on without a menu.
            ASSERT_NO_FATAL_FAILURE(run.open());
            ASSERT_NO_FATAL_FAILURE(run.openLobby(c.mode));
            Multiplayerpage& lobby = run.lobby();
            EXPECT_FLOAT_EQ(lobby.popup->localPosition().x, c.panelX);
            // Slots are filled from the front: with three opponents, slots 0 to 2 are active and 3
            // and 4 are not.
            for (size_t i = 0; i < lobby.aiIcons.size(); ++i)
                EXPECT_EQ(lobby.aiIcons[i]->activeSelf(), int(i) < c.opponents) << "slot " << i;
            EXPECT_TRUE(lobby.ais.empty()) << "the opponents are collected when the player connects";
            // Taken before the watch starts, in aiIcons order, so that the list built at the
            // connection can be compared with it position by position.
            std::vector<eng::SceneObject*> shown;
            for (auto& h : lobby.aiIcons) shown.push_back(h.get());

            LobbyWatch w;
            w.run(run);
            ASSERT_EQ(w.aisAtConnection.size(), size_t(c.opponents)) << "ais holds exactly the opponents taking part";
            for (size_t i = 0; i < w.aisAtConnection.size(); ++i)
                EXPECT_EQ(w.aisAtConnection[i], shown[i]) << "ais is in display order";
            EXPECT_EQ(Multiplayerpage::_instance->ais.size(), size_t(c.opponents)) << "still readable in the race";
            ASSERT_GE(w.requestedAt, 0) << "the race is requested";
            // Only the slots taking part are searched. There is at least one in every mode, so the
            // range is not empty and the result can be dereferenced.
            double last = *std::max_element(w.connectedAt.begin(), w.connectedAt.begin() + c.opponents);
            for (int i = 0; i < c.opponents; ++i) {
                // Events are seen at frame ends, hence the slack: 0.02 s is just over one frame at
                // 60 frames a second, 0.05 s is three.
                EXPECT_GE(w.connectedAt[size_t(i)], 3.0 - 0.02) << "an opponent waits 3 to 14 s";
                EXPECT_LE(w.connectedAt[size_t(i)], 14.0 + 0.05);
            }
            EXPECT_GE(w.requestedAt, last);
            // The lobby looks at its opponents once a second. If the last one connects at 6.4 s,
            // the 7 s tick makes the request 0.6 s later; a connection just after a tick waits
            // nearly the full second, and the rest of 1.05 is slack for frames.
            EXPECT_LT(w.requestedAt - last, 1.05) << "at the first 1 s tick after the last connection";
            EXPECT_GE(w.requestedAt, 3.0 - 0.02) << "never before the 3 s tick";
            ASSERT_GE(w.loadedAt, 0) << "the race scene loads";
            EXPECT_NEAR(w.loadedAt - w.requestedAt, 1.0, 0.05);
        }
    }
}

// Random waits would rarely put all five opponents at the lower limit, so this test replaces the
// slots' own routines with ones that end there, then measures the request from the opening as
// LobbyWatch does.
TEST(Lobby, EvenWhenEveryOpponentDrawsThreeSecondsTheRaceWaitsForTheThreeSecondTick) {
    test::MenuRun run(5);
    run.profileDone("Ann");
    ASSERT_NO_FATAL_FAILURE(run.open());
    ASSERT_NO_FATAL_FAILURE(run.openLobby(Mode::six));
    Multiplayerpage& lobby = run.lobby();
    // The slots' first frame has drawn their waits; make every opponent connect at 3 s.
    run.d().advance(0.05);
    // Stopping every routine cancels the drawn wait but also the slot's ConnectingEffect, so both
    // are started again. The wait is 2.9 s and not 3 because the lobby has already been open for a
    // moment; the connections then land close to 3 s after the opening.
    for (auto& h : lobby.aiIcons) {
        auto* slot = h->get<OnlinePlayerDetails>();
        slot->stopAllRoutines();
        slot->startRoutine(slot->LoadLoadingImg(3.0f - 0.1f));
        slot->startRoutine(slot->ConnectingEffect(0));
    }
    double playerAt = -1, requested = -1;
    const double start = eng::engine().time().time();
    while (requested < 0 && eng::engine().time().time() - start < 6) {
        run.d().frames(1);
        // Recorded before the request is looked at, because the request time is computed from it.
        // With the player seen at 12.0 the opening was 10.0, and a request at 13.98 gives 3.98.
        if (playerAt < 0 && lobby.isConnected) playerAt = eng::engine().time().time();
        if (lobby.canStartGame) requested = eng::engine().time().time() - (playerAt - 2.0);
    }
    EXPECT_GE(requested, 3.0 - 0.02) << "not before the 3 s tick";
    // The connections fall almost exactly on the 3 s tick, so either that tick or the next one may
    // be the first to find everyone connected; both are accepted.
    EXPECT_LE(requested, 4.0 + 0.05) << "at the first tick after they connected";
    // Brackets the load, which follows the request by 1 s: after 0.95 s the menu must still be
    // there, after 1.05 s the race.
    run.d().advance(0.95);
    EXPECT_EQ(run.scene(), "MenuScene_KTB");
    run.d().advance(0.1);
    EXPECT_EQ(run.scene(), "GameScene");
}

// Follows the player's text through its changes up to the final one, then lets the lobby run into
// the race so that the chime count also covers the time in which the opponents connect.
TEST(Lobby, ThePlayerSlotReadsThreeDotsJustBeforeConnectedInGreenAndChimesOnce) {
    test::MenuRun run;
    run.profileDone("Ann");
    ASSERT_NO_FATAL_FAILURE(run.open());
    ASSERT_NO_FATAL_FAILURE(run.openLobby(Mode::four));
    Multiplayerpage& lobby = run.lobby();
    std::vector<std::string> shown;
    // Stores a text only when it differs from the last one stored. A text that stands for many
    // frames makes one entry, and the entry before the last is what was read directly before the
    // change.
    auto note = [&] {
        const std::string& t = lobby.playerConnectingTxt->text;
        if (shown.empty() || shown.back() != t) shown.push_back(t);
    };
    double playerAt = -1, connectedAt = -1;
    const double start = eng::engine().time().time();
    while (connectedAt < 0 && eng::engine().time().time() - start < 4) {
        run.d().frames(1);
        // Called before the loop's exit condition can become true, so the final text is in the
        // list when the loop ends.
        note();
        if (playerAt < 0 && lobby.isConnected) playerAt = eng::engine().time().time();
        if (lobby.playerConnectingTxt->text == ConnectingStatus::kConnected)
            connectedAt = eng::engine().time().time() - (playerAt - 2.0);
    }
    // Guards the index size() - 2 below, which would wrap around with fewer than two entries.
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[shown.size() - 2], "CONNECTING\n...");
    EXPECT_EQ(shown.back(), "CONNECTED.");
    // Noticed only at the check after a third dot: 2.7 s, plus a frame per wait at 60 frames a second.
    EXPECT_GE(connectedAt, 2.7 - 0.02);
    // Leaves 0.2 s, or twelve frames, above the nominal 2.7 s for the frames that the separate
    // waits add up to.
    EXPECT_LE(connectedAt, 2.9);
    eng::Color want = eng::Color::bytes(0, 118, 11, 225);
    eng::Color got = lobby.playerConnectingTxt->color;
    EXPECT_NEAR(got.r, want.r, 1e-3);
    EXPECT_NEAR(got.g, want.g, 1e-3);
    EXPECT_NEAR(got.b, want.b, 1e-3);
    // The alpha is written out as 225/255, about 0.882, rather than taken from want, so it also
    // holds the byte conversion to a known value.
    EXPECT_NEAR(got.a, 225.0f / 255.0f, 1e-3);

    // The player is already connected here, so the watch's times do not count from the real
    // opening. Only the fact that the race loaded is used.
    LobbyWatch w;
    w.run(run);
    ASSERT_GE(w.loadedAt, 0);
    // The plays are recorded by the null backend alone. Cast to a reference, any other backend
    // throws std::bad_cast and fails the test rather than giving a count of nothing.
    auto& backend = dynamic_cast<eng::NullAudioBackend&>(eng::AudioSystem::of(eng::engine()).backend());
    const std::string chime = game::GameSounds::connectChime()->name();
    long chimes =
        std::count_if(backend.plays().begin(), backend.plays().end(), [&](const auto& p) { return p.clip == chime; });
    EXPECT_EQ(chimes, 1) << "the player's slot chimes; the opponents' do not";
}

// Each half has its own block, so the first game is torn down, and its stored profile with it,
// before the second one starts in a fresh data folder.
TEST(Lobby, ThePlayerSlotShowsTheChosenAvatarOrTheDefaultPicture) {
    {
        test::MenuRun run;
        ASSERT_NO_FATAL_FAILURE(run.open());
        run.tap("NameField");
        run.type("Ann");
        run.tap("Avatar3");
        run.tap("ContinueButton");
        ASSERT_NO_FATAL_FAILURE(run.openLobby(Mode::two));
        // The page's avatar objects are numbered from 1 and the pictures from 0, so Avatar3 is
        // picture 2.
        EXPECT_EQ(run.lobby().playerImage->sprite, art::makeAvatar(2));
        EXPECT_EQ(run.lobby().playerName->text, "Ann");
    }
    {
        test::MenuRun run;
        run.profileDone("Bo");  // completed without an avatar (skipped)
        ASSERT_NO_FATAL_FAILURE(run.open());
        ASSERT_NO_FATAL_FAILURE(run.openLobby(Mode::two));
        EXPECT_EQ(run.lobby().playerImage->sprite, art::unknownAvatar());
        EXPECT_TRUE(run.lobby().playerImage->object().activeSelf());
    }
}

TEST(Lobby, AConnectedOpponentShowsAPictureOfTheFolderAndANameOfTheResourceInGreen) {
    test::MenuRun run(7);
    run.profileDone("Ann");
    ASSERT_NO_FATAL_FAILURE(run.open());
    ASSERT_NO_FATAL_FAILURE(run.openLobby(Mode::six));
    untilAllConnected(run);
    auto pictures = eng::engine().resources().loadSprites("aiicons");
    ASSERT_EQ(pictures.size(), 10u);
    // The expected names come from the resource through the same line splitting the slots use, so
    // the test does not depend on which names it holds, only on there being at least 100.
    auto names = OnlinePlayerDetails::Lines(*eng::engine().resources().loadText("ainames"));
    ASSERT_GE(names.size(), 100u);
    // The texts follow at their routines' next check, before the race scene replaces the menu.
    auto& ais = run.lobby().ais;
    // At most 60 frames, one second, which is the shortest time between the last connection and
    // the load. The loop normally ends sooner, and the scene check after it confirms that the menu
    // is still up.
    for (int f = 0;
         f < 60 && !std::all_of(ais.begin(), ais.end(), [](auto& a) { return a->connectingTxt->text == "CONNECTED."; });
         ++f)
        run.d().frames(1);
    ASSERT_EQ(run.scene(), "MenuScene_KTB");
    for (auto& ai : ais) {
        ASSERT_TRUE(ai->isConnected);
        EXPECT_FALSE(ai->loadingImg->activeSelf());
        EXPECT_TRUE(ai->profilePic->object().activeSelf());
        EXPECT_NE(std::find(pictures.begin(), pictures.end(), ai->profilePic->sprite), pictures.end());
        // One candidate per line: a draw must neither drop lines nor add the list a second time.
        EXPECT_EQ(ai->opponentNamesList.size(), names.size());
        EXPECT_NE(std::find(names.begin(), names.end(), ai->name), names.end());
        EXPECT_EQ(ai->nameTxt->text, ai->name);
        EXPECT_EQ(ai->connectingTxt->text, "CONNECTED.");
        EXPECT_NEAR(ai->connectingTxt->color.a, 225.0f / 255.0f, 1e-3);
        EXPECT_NEAR(ai->connectingTxt->color.g, 118.0f / 255.0f, 1e-3);
    }
}

// First the splitting on its own, then the same rules seen through the slots of a running lobby.
TEST(Lobby, ANamesResourceOfNLinesOffersNCandidates) {
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    // A line break may be \n, \r or \r\n, the pair counting once. A break ends a line and does not
    // open another, so a final one adds nothing: "\n" is one empty line and an empty text is none.
    // Empty lines in the middle are kept, and characters of more than one byte pass unchanged.
    const Case cases[] = {
        {"Ann\nBob\nCid", {"Ann", "Bob", "Cid"}},
        {"Ann\r\nBob\r\n", {"Ann", "Bob"}},
        {"Ann\rBob\n\nCid", {"Ann", "Bob", "", "Cid"}},
        {"\n", {""}},
        {"", {}},
        {"Zélka\nØrnvik", {"Zélka", "Ørnvik"}},
    };
    for (const auto& c : cases) EXPECT_EQ(OnlinePlayerDetails::Lines(c.text), c.lines) << c.text;

    // In the lobby: every opponent draws from exactly the resource's lines, empty lines included.
    test::MenuRun run(11);
    run.profileDone("Ann");
    // Registered before the menu opens, so the slots find this text when they load their names.
    // Its four breaks, one of them \r\n, give four lines, the second of them empty.
    eng::engine().resources().registerText("ainames", "Ann\n\nBob\r\nCid\n");
    ASSERT_NO_FATAL_FAILURE(run.open());
    ASSERT_NO_FATAL_FAILURE(run.openLobby(Mode::six));
    untilAllConnected(run);
    for (auto& ai : run.lobby().ais) {
        EXPECT_EQ(ai->opponentNamesList, (std::vector<std::string>{"Ann", "", "Bob", "Cid"}));
        std::set<std::string> allowed{"Ann", "", "Bob", "Cid"};
        EXPECT_TRUE(allowed.count(ai->name));
        // A second draw on the same slot adds no candidates.
        ai->GenerateRandomProfileNames();
        // The list must be rebuilt or reused, not appended to: still 4 entries after the second
        // draw, not 8.
        EXPECT_EQ(ai->opponentNamesList.size(), 4u);
    }
}

// Takes away one resource at a time and checks two things: the lobby still gets as far as the
// race, and each rider has a name from the right source.
TEST(Lobby, MissingPicturesOrNamesStillEndInARaceWithTheRacesOwnNames) {
    struct Case {
        const char* what;
        bool noPictures, noNames, emptyNames;
    };
    const Case cases[] = {{"no pictures", true, false, false},
                          {"no names resource", false, true, false},
                          {"a names resource without lines", false, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::MenuRun run(3);
        run.profileDone("Ann");
        auto& res = eng::engine().resources();
        // The folder still exists but yields no sprites, just as the empty text below is a
        // resource that exists and yields no lines.
        if (c.noPictures) res.registerSpriteFolder("aiicons", [] { return std::vector<eng::SpriteRef>{}; });
        if (c.emptyNames) res.registerText("ainames", "");
        ASSERT_NO_FATAL_FAILURE(run.open());
        ASSERT_NO_FATAL_FAILURE(run.openLobby(Mode::four));
        // Can only be set once the lobby is open and its slots exist, and it comes while the
        // opponents are still waiting to connect.
        if (c.noNames)
            for (auto& h : run.lobby().aiIcons) h->get<OnlinePlayerDetails>()->resourcesNameTxtFile = "no_such_names";
        LobbyWatch w;
        w.run(run);
        ASSERT_GE(w.loadedAt, 0) << "the lobby still ends in the race";
        run.d().frames(3);
        auto* rm = RaceManager::_instance.get();
        ASSERT_EQ(rm->currentAiBikes.size(), 3u);
        for (size_t k = 0; k < 3; ++k) {
            const std::string& rider = rm->currentAiBikes[k]->get<BikeManDetails>()->name;
            // Without pictures the names are still drawn, so the riders carry the lobby's. In the
            // other two cases there was nothing to draw from, and the race falls back on its own
            // list, rider k taking entry k.
            if (c.noPictures)
                EXPECT_EQ(rider, Multiplayerpage::_instance->ais[k]->name) << "the lobby's name for rider " << k;
            else
                EXPECT_EQ(rider, rm->aiPlayerNames[k]) << "the race's own name for rider " << k;
        }
    }
}

// The names are compared by position, not as a set: opponent k of the lobby must be rider k of the
// race, or the player would meet other names than those shown while connecting.
TEST(Lobby, TheRaceNamesItsRidersAfterTheLobbyInOrderAndThePlayerAfterTheStoredName) {
    test::MenuRun run(9);
    run.profileDone("ThunderGravelRunner");
    ASSERT_NO_FATAL_FAILURE(run.open());
    ASSERT_NO_FATAL_FAILURE(run.openLobby(Mode::six));
    EXPECT_EQ(run.lobby().playerName->text, "ThunderGravelRunner") << "the lobby shows the name whole";
    LobbyWatch w;
    w.run(run);
    ASSERT_GE(w.loadedAt, 0);
    // Read after the load, when each opponent has connected and so has its name.
    std::vector<std::string> lobbyNames;
    for (auto& ai : Multiplayerpage::_instance->ais) lobbyNames.push_back(ai->name);
    ASSERT_EQ(lobbyNames.size(), 5u);
    run.d().frames(3);
    auto* rm = RaceManager::_instance.get();
    ASSERT_EQ(rm->currentAiBikes.size(), 5u);
    for (size_t k = 0; k < 5; ++k)
        EXPECT_EQ(rm->currentAiBikes[k]->get<BikeManDetails>()->name, lobbyNames[k]) << "rider " << k;
    auto* me = GameManager::_instance->currentPlayerBike->get<BikeManDetails>();
    EXPECT_EQ(me->name, "ThunderGravelRunner");
    // The rank board is too narrow for it: shortened there, with the ellipsis.
    auto* board = RankManager::instance.get();
    ASSERT_FALSE(board->txtRanks.empty());
    // The name has 19 letters. The first eleven, ThunderGrav, and the ellipsis make twelve
    // characters, the most a label holds.
    EXPECT_EQ(board->txtRanks[0]->text, "1 . ThunderGrav\u2026");
}

// A label holds twelve characters, counted as characters and not as bytes. A longer name keeps its
// first eleven and gets the ellipsis as the twelfth, so the cut cannot fall inside a UTF-8
// sequence.
TEST(RaceLabels, LongNamesEndInAnEllipsisWithoutSplittingACharacter) {
    struct Case {
        std::string name, shown;
    };
    const std::string e = "\u2026";
    // The cases sit on both sides of the limit, at 12 and 13 characters, for sequences of one,
    // two, three and four bytes. The last one is 5 letters and 8 four-byte characters, 13 in all,
    // and keeps the letters and 6 of them.
    const Case cases[] = {
        {"Ann", "Ann"},
        {"", "YOU"},  // a player who skipped the profile
        {"TwelveLetter", "TwelveLetter"},
        {"ThirteenChars", "ThirteenCha" + e},
        {"ÄÄÄÄÄÄÄÄÄÄÄÄ", "ÄÄÄÄÄÄÄÄÄÄÄÄ"},  // 12 two-byte characters: whole
        {"ÄÄÄÄÄÄÄÄÄÄÄÄÄ", "ÄÄÄÄÄÄÄÄÄÄÄ" + e},  // 13: eleven and the ellipsis
        {"日本語のライダーの名前です", "日本語のライダーの名前" + e},  // three-byte characters
        {"Rider\xF0\x9F\x8F\x8D\xF0\x9F\x8F\x8D\xF0\x9F\x8F\x8D\xF0\x9F\x8F\x8D\xF0\x9F\x8F\x8D\xF0\x9F\x8F\x8D\xF0\x9F"
         "\x8F\x8D\xF0\x9F\x8F\x8D",
         "Rider\xF0\x9F\x8F\x8D\xF0\x9F\x8F\x8D\xF0\x9F\x8F\x8D\xF0\x9F\x8F\x8D\xF0\x9F\x8F\x8D\xF0\x9F\x8F\x8D" + e},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BikeManDetails::LabelName(c.name), c.shown) << c.name;
        EXPECT_EQ(RankManager::RowText(2, c.name), "2 . " + c.shown);
        // The board's check of a row agrees with the row's text, and only with it.
        EXPECT_TRUE(RankManager::IsRowText(RankManager::RowText(2, c.name), 2, c.shown)) << c.name;
        EXPECT_FALSE(RankManager::IsRowText(RankManager::RowText(2, c.name), 12, c.shown)) << c.name;
        // The rank must match as a whole number: a row reading "12 . " does not pass for rank 1
        // although it begins with that digit, nor, above, a row of rank 2 for rank 12.
        EXPECT_FALSE(RankManager::IsRowText(RankManager::RowText(12, c.name), 1, c.shown)) << c.name;
        EXPECT_FALSE(RankManager::IsRowText(RankManager::RowText(2, c.name) + "x", 2, c.shown)) << c.name;
        // The separator counts too: right rank and right name with a dash between them is not a
        // row of the board.
        EXPECT_FALSE(RankManager::IsRowText("2 - " + c.shown, 2, c.shown)) << c.name;
        // The distance is shown without decimals, 12.4 as 12, after the same shortened name.
        EXPECT_EQ(BikeManDetails::DistanceLabel(c.name, 12.4f), c.shown + " : 12");
    }
}

}  // namespace
