#include "race/RankManager.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "engine/core/Log.h"
#include "race/BikeManDetails.h"
#include "race/RaceManager.h"

namespace {
constexpr std::string_view kRowSeparator = " . ";
}

std::string RankManager::RowText(int rank, const std::string& name) {
    return std::to_string(rank) + std::string(kRowSeparator) + BikeManDetails::LabelName(name);
}

bool RankManager::IsRowText(const std::string& shown, int rank, const std::string& label) {
    // Compared piece by piece: the board asks this for every row and racer twice a second.
    std::string_view rest = shown;
    char digits[16];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, rank);
    const std::string_view number(digits, size_t(end - digits));
    if (ec != std::errc() || !rest.starts_with(number)) return false;
    rest.remove_prefix(number.size());
    if (!rest.starts_with(kRowSeparator)) return false;
    rest.remove_prefix(kRowSeparator.size());
    return rest == label;
}

void RankManager::InsertNamesInTextField() {
    auto* rm = RaceManager::_instance.get();
    if (!rm) return;
    for (size_t i = 0; i < rm->allRacers.size(); ++i) {
        if (i >= txtRanks.size()) {
            eng::log().error("rank board has {} rows for {} racers", txtRanks.size(), rm->allRacers.size());
            break;
        }
        auto* racer = rm->allRacers[i].get();
        auto* details = racer ? racer->get<BikeManDetails>() : nullptr;
        if (auto* t = txtRanks[i].get(); t && details) t->text = RowText(int(i) + 1, details->name);
    }
}

std::vector<Player> RankManager::Ordered() const {
    std::vector<Player> ordered = players;
    // targetDistance first, then distance, each stable: ties keep the order names entered the table.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Player& a, const Player& b) { return a.targetDistance < b.targetDistance; });
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Player& a, const Player& b) { return a.distance < b.distance; });
    return ordered;
}

void RankManager::enter(const Player& player) {
    auto it = std::find_if(players.begin(), players.end(), [&](const Player& p) { return p.name == player.name; });
    if (it != players.end())
        *it = player;
    else
        players.push_back(player);
}

void RankManager::SetRank(const Player& player) {
    enter(player);
    writeRows();
}

void RankManager::SetRanks(const std::vector<Player>& standings) {
    // The rows after the last standing depend only on the table, so the ones in between need not be
    // sorted and written.
    if (standings.empty()) return;
    for (const auto& p : standings) enter(p);
    writeRows();
}

void RankManager::writeRows() {
    auto ordered = Ordered();
    // A row's text is built again only when another racer moved into it (most updates change no
    // place), and written only when the shown text differs, so a row changed elsewhere is put right.
    if (rows_.size() < txtRanks.size()) rows_.resize(txtRanks.size());
    for (size_t i = 0; i < ordered.size() && i < txtRanks.size(); ++i)
        if (auto* t = txtRanks[i].get()) {
            Row& row = rows_[i];
            if (row.text.empty() || row.name != ordered[i].name) {
                row.name = ordered[i].name;
                row.text = RowText(int(i) + 1, row.name);
            }
            if (t->text != row.text) t->text = row.text;
        }
}

namespace {
// Registered at load time: scripts reach its process-wide fields before any object carries it.
[[maybe_unused]] const bool kRegistered = (eng::ensureType<RankManager>(), true);
}  // namespace
