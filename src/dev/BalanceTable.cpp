/*
 * Turns a list of finished races into tuning figures and a Markdown report. Every figure is worked
 * out from the stored races at the time of the call, so the races must be added before a report is
 * asked for. Single races become margins against a cut-off time, margins are reduced to the worst
 * one of a cell, and a cell unlocks when that worst margin is positive. A second path sums the
 * steady rider's times per bike to compare bikes with each other. The goals put fixed limits on
 * both kinds of figure, and the report prints tables of them with the goals at its end.
 */
#include "dev/BalanceTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <numeric>
#include <set>

#include "race/LevelCompletePage.h"
#include "race/RaceStartOptions.h"

namespace {
using Style = RaceAutopilot::Style;
// Infinity stands in for results without a number: plus when there is no cut-off to miss, minus
// when the player did not finish. Both order correctly under min and the comparisons, so the sums
// over cells need no special cases.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr Style kStyles[] = {Style::throttle, Style::steady, Style::booster};

// The format must hold exactly one conversion for a double. Text beyond 63 characters is cut off
// by snprintf, not written past the buffer.
std::string fmt(const char* f, double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, f, v);
    return buf;
}

// A margin as the table shows it: signed seconds, "none to beat" or "did not finish".
std::string marginText(const std::optional<double>& m) {
    if (!m) return "-";
    // The infinities are caught before formatting, as "%+.1f" would print them as "+inf" and
    // "-inf". A finite 2.04 becomes "+2.0".
    if (*m == kInf) return "no cut";
    if (*m == -kInf) return "DNF";
    return fmt("%+.1f", *m);
}

// How many places count in a mode, and how many computer riders race in it.
int placesThatCount(GameManager::playVs mode) {
    // Searches downwards, so the first place that counts is the last one good enough. If places 1
    // to 3 count, 6, 5 and 4 are refused and 3 is returned.
    for (int place = 6; place >= 1; --place)
        if (LevelCompletePage::RaceCounts(mode, place)) return place;
    return 0;
}
}  // namespace

// Takes the times by value because it sorts them. With three places that count and the times 62,
// 58, 65, 60 and 70, the sorted list starts 58, 60, 62 and index 2 gives 62. With only two
// finishers there is no third time, so there is no cut-off.
std::optional<double> BalanceTable::cutOff(GameManager::playVs mode, std::vector<double> riderTimes) {
    const int places = placesThatCount(mode);
    if (places <= 0 || int(riderTimes.size()) < places) return std::nullopt;
    std::sort(riderTimes.begin(), riderTimes.end());
    return riderTimes[size_t(places - 1)];
}

// The missing player time is tested first, so an unfinished race gives nothing even when there is
// no cut-off. A cut-off of 62 and a player time of 60 give +2.
std::optional<double> BalanceTable::margin(const BalanceRace& race) {
    if (!race.playerTime) return std::nullopt;
    const auto cut = cutOff(race.mode, race.riderTimes);
    if (!cut) return kInf;
    return *cut - *race.playerTime;
}

int BalanceTable::affordableBike(const std::vector<int>& prices, int64_t coins) {
    std::vector<int> order(prices.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts bike indices, not prices, so the result is still a garage index. The stable sort keeps
    // garage order among bikes of equal price.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return prices[size_t(a)] < prices[size_t(b)]; });
    // The cheapest bike is the starting answer whether or not the coins cover it; an empty garage
    // gives 0.
    int best = order.empty() ? 0 : order.front();
    for (int i : order) {
        // Buying stops at the first bike that is too dear, and each earlier purchase has already
        // been paid for. With prices 0, 100 and 300 and 350 coins, the second bike leaves 250, so
        // the answer is bike 1 although 350 would have covered bike 2 alone.
        if (prices[size_t(i)] > coins) break;
        coins -= prices[size_t(i)];
        best = i;
    }
    return best;
}

int64_t BalanceTable::coinsBefore(int level) const {
    int64_t coins = 0;
    // Levels count from 1 and the rewards from index 0: level 3 adds rewards_[0] and rewards_[1].
    // Level 1 gives 0, and levels beyond the end of the list add nothing.
    for (int l = 1; l < level && size_t(l) <= rewards_.size(); ++l) coins += rewards_[size_t(l - 1)];
    return coins;
}

// The first entry serves as the free bike and the last as the best one in the goals and the
// report, so both depend on this order. Callers check for an empty garage before taking either.
std::vector<int> BalanceTable::priceOrder() const {
    std::vector<int> order(garage_.prices.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return garage_.prices[size_t(a)] < garage_.prices[size_t(b)]; });
    return order;
}

// The pointers lead into races_, so they hold only until the next add(), which may move the
// vector's storage.
std::vector<const BalanceRace*> BalanceTable::cell(int level, GameManager::playVs mode, int bike, Style rider) const {
    std::vector<const BalanceRace*> out;
    for (const auto& r : races_)
        if (r.level == level && r.mode == mode && r.bike == bike && r.rider == rider) out.push_back(&r);
    return out;
}

std::optional<double> BalanceTable::worstMargin(int level, GameManager::playVs mode, int bike, Style rider) const {
    std::optional<double> worst;
    for (const auto* r : cell(level, mode, bike, rider)) {
        // An unfinished race becomes minus infinity here, so one of them settles the whole cell.
        // An empty cell never enters the loop and stays without a value.
        const double m = margin(*r).value_or(-kInf);
        worst = worst ? std::min(*worst, m) : m;
    }
    return worst;
}

bool BalanceTable::unlocks(int level, GameManager::playVs mode, int bike, Style rider) const {
    const auto m = worstMargin(level, mode, bike, rider);
    // The margin must be above zero: finishing exactly on the cut-off does not unlock. A cell
    // without races does not unlock either.
    return m && *m > 0;
}

// Looks at one seed only, that of the first race added, and does not look at the mode. For each
// level it takes the first matching race in the order they were added, so that order decides which
// mode's time is used.
std::optional<double> BalanceTable::totalTime(int bike, int from, int to) const {
    double sum = 0;
    for (int level = from; level <= to; ++level) {
        bool found = false;
        for (const auto& r : races_)
            if (r.level == level && r.bike == bike && r.rider == Style::steady && r.seed == races_.front().seed) {
                if (!r.playerTime) return std::nullopt;
                sum += *r.playerTime;
                found = true;
                break;
            }
        if (!found) return std::nullopt;
    }
    return sum;
}

// The set drops duplicates and sorts, which gives the report's rows their ascending order.
std::vector<int> BalanceTable::levels() const {
    std::set<int> s;
    for (const auto& r : races_) s.insert(r.level);
    return {s.begin(), s.end()};
}

std::vector<GameManager::playVs> BalanceTable::modes() const {
    std::set<GameManager::playVs> s;
    for (const auto& r : races_) s.insert(r.mode);
    return {s.begin(), s.end()};
}

std::vector<BalanceTable::Goal> BalanceTable::goals() const {
    using M = GameManager::playVs;
    std::vector<Goal> out;
    const auto order = priceOrder();
    if (order.empty() || races_.empty()) return out;
    const int freeBike = order.front(), bestBike = order.back();
    // Counts the levels from `from` to `to`, both included, that unlock; each true adds 1. A level
    // without races adds nothing.
    auto count = [&](int from, int to, M mode, int bike, Style rider) {
        int n = 0;
        for (int l = from; l <= to; ++l) n += unlocks(l, mode, bike, rider);
        return n;
    };
    for (M mode : modes()) {
        const std::string name = raceModeName(mode);
        const int n = count(6, 15, mode, freeBike, Style::throttle);
        out.push_back({"throttle only unlocks at most 2 of levels 6-15 (" + name + ")", std::to_string(n), n <= 2});
    }
    for (M mode : modes()) {
        double worst = kInf;
        for (int l = 1; l <= 5; ++l)
            worst = std::min(worst, worstMargin(l, mode, freeBike, Style::steady).value_or(-kInf));
        out.push_back({"steady rider unlocks levels 1-5 by 4 s or more (" + std::string(raceModeName(mode)) + ")",
                       "worst " + marginText(worst), worst >= 4.0});
    }
    {
        // Fails are the five levels less those unlocked, so a level that was not raced counts as a
        // fail here.
        const int fails = 5 - count(11, 15, M::sixPlayers, freeBike, Style::steady);
        out.push_back({"steady rider on the free bike fails at least 4 of levels 11-15 (six)", std::to_string(fails),
                       fails >= 4});
        int passes = 0;
        std::string bikes;
        for (int l = 11; l <= 15; ++l) {
            // The bike can differ from level to level, as the coins grow with each reward below
            // it. The list of bikes goes into the goal's text to show which ones were ridden.
            const int b = affordableBike(garage_.prices, coinsBefore(l));
            passes += unlocks(l, M::sixPlayers, b, Style::steady);
            bikes += (bikes.empty() ? "" : ",") + std::to_string(b);
        }
        out.push_back(
            {"steady rider on the bike the race coins buy passes at least 3 of levels 11-15 (six; bikes " + bikes + ")",
             std::to_string(passes), passes >= 3});
    }
    for (M mode : {M::fourPlayers, M::sixPlayers}) {
        double widest = 0;
        for (const auto& r : races_)
            if (r.mode == mode && !r.riderTimes.empty()) {
                const auto [lo, hi] = std::minmax_element(r.riderTimes.begin(), r.riderTimes.end());
                const bool all = int(r.riderTimes.size()) == GameManager::RiderCount(mode);
                // A field with a missing finisher has no true spread, so it counts as infinite and
                // fails the goal. Races in which no computer rider finished were already passed
                // over by the condition above.
                widest = std::max(widest, all ? *hi - *lo : kInf);
            }
        out.push_back({"the field's spread is at most 12 s (" + std::string(raceModeName(mode)) + ")",
                       widest == kInf ? "a rider did not finish" : fmt("%.1f s", widest), widest <= 12.0});
    }
    {
        int fails = 0;
        std::string which;
        for (M mode : modes())
            for (int l : levels())
                if (!unlocks(l, mode, bestBike, Style::booster)) {
                    ++fails;
                    which += " " + std::to_string(l) + "/" + raceModeName(mode);
                }
        out.push_back(
            {"the booster rider on the best bike wins every level", fails ? "fails:" + which : "all", fails == 0});
    }
    {
        bool steps = true;
        std::string worst;
        double worstGain = kInf;
        for (size_t i = 1; i < order.size(); ++i) {
            const auto a = totalTime(order[i - 1], 1, 15), b = totalTime(order[i], 1, 15);
            // The gain is measured in speed: 1030 s on the cheaper bike and 1000 s on the next
            // give (1.03 - 1) * 100 = 3 %. If either total is missing the gain is minus infinity,
            // which fails the step.
            const double gain = a && b ? (*a / *b - 1) * 100 : -kInf;
            // Remembers the dearer bike of the weakest step, so the figure names the bike to look
            // at.
            if (gain < worstGain) worstGain = gain, worst = std::to_string(order[i]);
            steps = steps && gain >= 1.5;
        }
        out.push_back({"each step up the price list is 1.5 % faster or more (levels 1-15)",
                       "smallest " + fmt("%.1f %%", worstGain) + " (bike " + worst + ")", steps});
        const auto a = totalTime(freeBike, 6, 15), b = totalTime(bestBike, 6, 15);
        const double top = a && b ? (*a / *b - 1) * 100 : -kInf;
        out.push_back({"the best bike is 10 % faster than the free one (levels 6-15)", fmt("%.1f %%", top), top >= 10});
    }
    return out;
}

std::string BalanceTable::markdown() const {
    using M = GameManager::playVs;
    std::string s;
    const auto order = priceOrder();
    if (order.empty() || races_.empty()) return "no races\n";
    const int freeBike = order.front(), bestBike = order.back();
    // Only the number of distinct seeds is used, for the text that introduces the table.
    std::set<int> seeds;
    for (const auto& r : races_) seeds.insert(r.seed);
    const int bikes = int(garage_.prices.size());

    s += "### Margins to the cut-off\n\n";
    s += "Seconds by which the player beats the finish time that unlocks the next level (the worst of " +
         std::to_string(seeds.size()) +
         " seeds; negative: missed it). The field is the computer riders' finish times; its spread runs from "
         "the first to the last (the widest seed). Unlocked: the share of races (every bike and seed) the rider "
         "unlocks.\n\n";
    s +=
        "| level | mode | cut-off s | spread s | throttle, free | steady, free | steady, bought (bike) | booster, best "
        "| unlocked: throttle | steady | booster |\n";
    s += "|---|---|---|---|---|---|---|---|---|---|---|\n";
    for (int l : levels())
        for (M mode : modes()) {
            // The field of each seed, from any race of it (every race of a seed meets the same field).
            std::map<int, const BalanceRace*> fields;
            // emplace keeps the first race of each seed and ignores later ones, so each field
            // enters the mean cut-off once, however many bikes and riders raced against it.
            for (const auto& r : races_)
                if (r.level == l && r.mode == mode) fields.emplace(r.seed, &r);
            double cut = 0, spread = 0;
            int n = 0;
            for (const auto& [seed, r] : fields) {
                // The mean covers only seeds that have a cut-off. With cut-offs of 60 and 62 and a
                // third seed without one, n is 2 and the table shows 61.0.
                if (auto c = cutOff(mode, r->riderTimes)) cut += *c, ++n;
                if (!r->riderTimes.empty()) {
                    const auto [lo, hi] = std::minmax_element(r->riderTimes.begin(), r->riderTimes.end());
                    spread = std::max(spread, *hi - *lo);
                }
            }
            const int bought = affordableBike(garage_.prices, coinsBefore(l));
            s += "| " + std::to_string(l) + " | " + raceModeName(mode) + " | " + (n ? fmt("%.1f", cut / n) : "-") +
                 " | " + fmt("%.1f", spread) + " | " + marginText(worstMargin(l, mode, freeBike, Style::throttle)) +
                 " | " + marginText(worstMargin(l, mode, freeBike, Style::steady)) + " | " +
                 marginText(worstMargin(l, mode, bought, Style::steady)) + " (" + std::to_string(bought) + ") | " +
                 marginText(worstMargin(l, mode, bestBike, Style::booster)) + " |";
            for (Style rider : kStyles) {
                int won = 0, all = 0;
                for (int b = 0; b < bikes; ++b)
                    for (const auto* r : cell(l, mode, b, rider)) {
                        ++all;
                        // Each race is judged by itself here, unlike in unlocks(), where one bad
                        // seed fails the whole cell. Unfinished races count in the total but not
                        // as won.
                        won += margin(*r).value_or(-kInf) > 0;
                    }
                s += " " + std::to_string(won) + "/" + std::to_string(all) + " |";
            }
            s += "\n";
        }

    s += "\n### Bikes\n\nThe steady rider's finish time on the free bike, and each bike's gain over it (per cent "
         "of the free bike's time), in price order.\n\n| level | free s |";
    for (size_t i = 1; i < order.size(); ++i) s += " " + std::to_string(order[i]) + " |";
    s += "\n|---|---|";
    for (size_t i = 1; i < order.size(); ++i) s += "---|";
    s += "\n";
    // Adds one row for a range of levels. The free bike's total is the base of every gain, so if
    // it is missing, each bike in the row shows DNF.
    auto row = [&](const std::string& label, int from, int to) {
        const auto base = totalTime(freeBike, from, to);
        s += "| " + label + " | " + (base ? fmt("%.1f", *base) : "DNF") + " |";
        for (size_t i = 1; i < order.size(); ++i) {
            const auto t = totalTime(order[i], from, to);
            s += " " + (base && t ? fmt("%+.1f", (*base / *t - 1) * 100) : std::string("DNF")) + " |";
        }
        s += "\n";
    };
    for (int l : levels()) row(std::to_string(l), l, l);
    row("1-15", 1, 15);
    row("6-15", 6, 15);
    s += "\n| bike | name | price | gain over the one before (1-15) |\n|---|---|---|---|\n";
    for (size_t i = 0; i < order.size(); ++i) {
        const int b = order[i];
        std::string gain = "-";
        if (i > 0) {
            const auto a = totalTime(order[i - 1], 1, 15), t = totalTime(b, 1, 15);
            // This gain is over the bike one step cheaper, while the table above measures against
            // the free bike. The cheapest bike has none before it and keeps the "-".
            gain = a && t ? fmt("%+.1f %%", (*a / *t - 1) * 100) : "DNF";
        }
        // The list of names may be shorter than the list of prices; a bike without a name gets an
        // empty cell.
        const std::string name = size_t(b) < garage_.names.size() ? garage_.names[size_t(b)] : "";
        s += "| " + std::to_string(b) + " | " + name + " | " + std::to_string(garage_.prices[size_t(b)]) + " | " +
             gain + " |\n";
    }

    s += "\n### Goals\n\n| goal | figure | met |\n|---|---|---|\n";
    for (const auto& g : goals()) s += "| " + g.what + " | " + g.figure + " | " + (g.met ? "yes" : "**no**") + " |\n";
    return s;
}
