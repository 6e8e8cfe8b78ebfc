/*
 * Collects the stored race records into rows_, shows them a page at a time and starts a race from
 * a chosen row. Refresh fills rows_ and returns to the first page; NextPage and PreviousPage move
 * page_, and show redraws the fixed row slots from both. RaceRow turns a slot back into a record
 * with the same page arithmetic as show, fills in RaceChoice and hands over to the level selection
 * page.
 */
#include "menu/LeaderboardPage.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "menu/LevelSelectionPage.h"
#include "menu/MenuPageNames.h"
#include "menu/PageHandler.h"
#include "menu/RaceChoice.h"
#include "progress/BikeOwnership.h"
#include "race/GhostStore.h"

void LeaderboardPage::onActivate() { Refresh(); }

void LeaderboardPage::Refresh() {
    rows_.clear();
    // Grouped by race size, then by level; a pair without a record leaves no gap.
    for (int racers : {2, 4, 6})
        for (int level = 1; level <= levelCount; ++level)
            if (auto r = RaceRecords::Read(racers, level)) rows_.push_back({racers, level, *r});
    page_ = 0;
    show();
}

void LeaderboardPage::NextPage() {
    // pageCount is at least 1, so an empty board stays on page 0. With 13 rows and 5 slots there
    // are (13 + 4) / 5 = 3 pages, and page_ stops at 2.
    page_ = std::min(page_ + 1, pageCount() - 1);
    show();
}

void LeaderboardPage::PreviousPage() {
    page_ = std::max(page_ - 1, 0);
    show();
}

std::string LeaderboardPage::RowText(const Row& row) const {
    const auto& r = row.record;
    // The bike number counts from zero: 3 without a known name reads BIKE 4.
    const std::string bike =
        r.bike >= 0 && size_t(r.bike) < bikeNames.size() ? bikeNames[size_t(r.bike)] : "BIKE " + std::to_string(r.bike + 1);
    char buf[160];
    std::snprintf(buf, sizeof buf, "LEVEL %d   %d RIDERS   %.2f S   %s   %s   BEAT %d", row.level, row.racers,
                  double(r.seconds), r.date.c_str(), bike.c_str(), r.ridersBeaten);
    return buf;
}

void LeaderboardPage::show() {
    const size_t first = size_t(page_) * size_t(perPage());
    for (size_t k = 0; k < rowTexts.size(); ++k) {
        const bool filled = first + k < rows_.size();
        if (auto* t = rowTexts[k].get()) t->text = filled ? RowText(rows_[first + k]) : "";
        if (k < rowButtons.size())
            if (auto* b = rowButtons[k].get()) b->setActive(filled);
    }
    if (auto* t = emptyText.get()) t->object().setActive(rows_.empty());
    if (auto* t = pageNumber.get()) t->text = std::to_string(page_ + 1) + " / " + std::to_string(pageCount());
}

void LeaderboardPage::RaceRow(int slot) {
    const int i = page_ * perPage() + slot;
    // Without the perPage test, a slot past the end of this page would reach a row of the next
    // one.
    if (slot < 0 || slot >= perPage() || i >= int(rows_.size())) return;
    // A copy, so it stays valid if rows_ is refilled while the pages change.
    const Row row = rows_[size_t(i)];
    auto* pages = PageHandler::_instance.get();
    auto* levelPage = pages ? pages->pageObject(MenuPageNames::levelSelection) : nullptr;
    auto* levels = levelPage ? levelPage->get<LevelSelectionPage>() : nullptr;
    // Checked before RaceChoice is touched, so a failed request leaves the earlier choices as they
    // were.
    if (!levels) {
        eng::log().error("the leader board cannot race level {}: no level selection page", row.level);
        return;
    }
    RaceChoice::mode = row.racers == 6   ? ModeSelection::NoOfRacers::six
                       : row.racers == 4 ? ModeSelection::NoOfRacers::four
                                         : ModeSelection::NoOfRacers::two;
    // A record set on a bike the player does not own keeps the bike chosen before.
    if (BikeOwnership::Owns(row.record.bike)) RaceChoice::bike = row.record.bike;
    // The player asked to race the ghost: it rides, even if the settings had it off.
    GhostStore::setEnabled(true);
    // The level page's own way into the lobby, which asks for the race.
    pages->open(MenuPageNames::levelSelection);
    levels->SelectLevel(row.level);
}

void LeaderboardPage::inspect(eng::Inspector& in) {
    in("rowTexts", rowTexts);
    in("rowButtons", rowButtons);
    in("pageNumber", pageNumber);
    in("emptyText", emptyText);
    in("levelCount", levelCount);
    in("bikeNames", bikeNames);
    in.readOnly("rows", eng::Value(int(rows_.size())));
    in.readOnly("page", eng::Value(page_));
}

void LeaderboardPage::describe(eng::TypeBuilder<LeaderboardPage>& t) {
    t.op("Refresh", &LeaderboardPage::Refresh);
    t.op("NextPage", &LeaderboardPage::NextPage);
    t.op("PreviousPage", &LeaderboardPage::PreviousPage);
    t.op("RaceRow", &LeaderboardPage::RaceRow);
}
