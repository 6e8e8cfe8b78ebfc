#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../PlayRace.h"
#include "engine/core/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh3D.h"
#include "race/BikeManDetails.h"

namespace {

using test::Mode;
using test::PlayRace;

/// A name plate as the race camera shows it now.
struct Shown {
    std::string name;
    eng::ScreenRect rect;
    bool player;
};

std::vector<Shown> shownPlates(PlayRace& p) {
    std::vector<Shown> out;
    auto* cam = p.run.engine().world().findWithTag("MainCamera")->get<eng::Camera>();
    for (auto& racer : p.race().allRacers) {
        auto* d = racer->get<BikeManDetails>();
        auto* t = d->meshText.get();
        if (!t || !t->isActiveAndEnabled() || t->text.empty()) continue;
        if (auto r = t->screenRect(*cam)) out.push_back({t->text, *r, racer.get() == p.gm().currentPlayerBike.get()});
    }
    return out;
}

std::string overlapping(const std::vector<Shown>& shown) {
    std::string out;
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j)
            if (shown[i].rect.overlaps(shown[j].rect)) out += shown[i].name + " over " + shown[j].name + "; ";
    return out;
}

/// Names of shown plates that a drawn rider marker (the icon popping up over a head) covers.
std::string markersOverPlates(PlayRace& p, const std::vector<Shown>& shown) {
    std::string out;
    auto* cam = p.run.engine().world().findWithTag("MainCamera")->get<eng::Camera>();
    for (auto& racer : p.race().allRacers) {
        auto* holder = racer->get<BikeManDetails>()->iconHolder.get();
        auto* sprite = holder ? holder->get<eng::SpriteRenderer>() : nullptr;
        if (!sprite || !sprite->isActiveAndEnabled() || holder->localScale().x <= 0.01f) continue;
        const glm::vec3 at = holder->position(), c = cam->worldToScreenPoint(at);
        const float px = c.y - cam->worldToScreenPoint(at + glm::vec3(0, 1, 0)).y;
        const float h = 0.5f * sprite->size.x * holder->localScale().x * px;
        const eng::ScreenRect r{c.x - h, c.y - h, c.x + h, c.y + h};
        for (auto& s : shown)
            if (r.overlaps(s.rect)) out += s.name + "; ";
    }
    return out;
}

/// The plate at its place on its bike, as the set-up put it (1.75 above the bike's origin).
bool atHome(const eng::TextMesh3D& plate) {
    return glm::distance(plate.object().localPosition(), glm::vec3(0, 1.75f, 0)) < 1e-3f;
}

bool playerShown(const std::vector<Shown>& shown) {
    for (auto& s : shown)
        if (s.player) return true;
    return false;
}

// On the six-racer grid every rider stands in the player's lane, one behind another: the names stack
// up over the field, each one whole and none over another, the player's at its own place.
TEST(NamePlates, OnTheSixRacerGridEveryNameShowsAndNoneCoversAnother) {
    PlayRace p;
    p.race(Mode::sixPlayers, 1);
    p.untilStart();
    p.frames(1);
    const auto shown = shownPlates(p);
    ASSERT_EQ(shown.size(), 6u) << "every name readable at the start";
    EXPECT_EQ(overlapping(shown), "");
    for (auto& racer : p.race().allRacers) {
        auto* d = racer->get<BikeManDetails>();
        EXPECT_EQ(d->meshText->text, BikeManDetails::LabelName(d->name));
    }
    auto* mine = p.gm().currentPlayerBike->get<BikeManDetails>()->meshText.get();
    EXPECT_TRUE(atHome(*mine)) << "the player's plate stays on its bike";
    int lifted = 0;
    for (auto& racer : p.race().allRacers) lifted += !atHome(*racer->get<BikeManDetails>()->meshText);
    EXPECT_GE(lifted, 3) << "the names of riders right behind the player rise above it";
    for (auto& s : shown) EXPECT_GT(s.rect.bottom - s.rect.top, 10.0f) << s.name << " tall enough to read";
}

// The whole start and the spreading field: at no frame is one name drawn over another (nor a rider's
// marker over a name), the player's
// always shows, and once the riders have spread out their plates are back on their bikes.
TEST(NamePlates, AsTheFieldSpreadsNoNameIsEverDrawnOverAnother) {
    PlayRace p;
    p.race(Mode::sixPlayers, 1);
    p.keyDown("RightArrow");
    int frames = 0, bad = 0, playerHidden = 0;
    std::string firstBad;
    p.watch([&] {
        const auto shown = shownPlates(p);
        if (shown.empty()) return;  // the names come up just before "GO"
        ++frames;
        const std::string o = overlapping(shown) + markersOverPlates(p, shown);
        if (!o.empty() && bad++ == 0) firstBad = o;
        playerHidden += !playerShown(shown);
    });
    p.untilStart();
    p.advance(25);
    EXPECT_GT(frames, 60 * 25);
    EXPECT_EQ(bad, 0) << "first: " << firstBad;
    EXPECT_EQ(playerHidden, 0);
    std::string up;
    for (auto& racer : p.race().allRacers)
        if (auto* t = racer->get<BikeManDetails>()->meshText.get(); !atHome(*t))
            up += t->text + " at " + std::to_string(t->object().localPosition().y) + "; ";
    EXPECT_EQ(up, "") << "every plate back on its bike once the field has spread";
}

}  // namespace
