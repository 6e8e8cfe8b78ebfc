#pragma once
// The balance table: how the races of every level, mode, bike and rider come out, measured against
// the cut-off that unlocks the next level, and the goals the levels, bikes and computer riders are
// tuned to. It only sums up races; `dr_balance` rides them.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "race/GameManager.h"
#include "race/RaceAutopilot.h"

/// One race as the table counts it.
struct BalanceRace {
    int level = 1;
    GameManager::playVs mode = GameManager::playVs::sixPlayers;
    int bike = 0;
    RaceAutopilot::Style rider = RaceAutopilot::Style::steady;
    int seed = 1;
    /// The player's finish time; nothing when the player did not finish.
    std::optional<double> playerTime;
    /// The computer riders' finish times (a rider who did not finish is left out).
    std::vector<double> riderTimes;
};

/// The garage as the table needs it: each bike's price, in garage order (bike 0 is the free one).
struct BalanceGarage {
    std::vector<int> prices;
    std::vector<std::string> names;
};

class BalanceTable {
public:
    BalanceTable(BalanceGarage garage, std::vector<int> levelRewards)
        : garage_(std::move(garage)), rewards_(std::move(levelRewards)) {}

    void add(const BalanceRace& race) { races_.push_back(race); }

    /// The time the player has to beat to unlock the next level: the finish time of the computer rider
    /// in the last place that counts (first of two, second of four, third of six), or nothing when
    /// too few of them finished for the player to miss the cut.
    static std::optional<double> cutOff(GameManager::playVs mode, std::vector<double> riderTimes);
    /// Seconds the player beat the cut-off by (negative: missed it by); nothing when the player did not
    /// finish. A race with no cut-off counts as beaten by the player's margin over nothing: +infinity.
    static std::optional<double> margin(const BalanceRace& race);
    /// The dearest bike a player has after buying the garage's bikes in price order with `coins`.
    static int affordableBike(const std::vector<int>& prices, int64_t coins);
    /// The coins a player has earned on reaching `level` in a mode: the rewards of every level below it.
    int64_t coinsBefore(int level) const;
    /// The garage's bikes from the cheapest (the free one) to the dearest.
    std::vector<int> priceOrder() const;

    /// The whole report in Markdown: per level and mode, per bike, and the goals with their verdicts.
    std::string markdown() const;

    /// One goal and whether the races meet it.
    struct Goal {
        std::string what;
        std::string figure;
        bool met = false;
    };
    std::vector<Goal> goals() const;

private:
    /// The races of one cell of the matrix (every seed).
    std::vector<const BalanceRace*> cell(int level, GameManager::playVs mode, int bike,
                                         RaceAutopilot::Style rider) const;
    /// The smallest margin over the seeds of a cell, or nothing when it has no race; a race the player
    /// did not finish counts as -infinity.
    std::optional<double> worstMargin(int level, GameManager::playVs mode, int bike, RaceAutopilot::Style rider) const;
    /// Whether every seed of the cell unlocks.
    bool unlocks(int level, GameManager::playVs mode, int bike, RaceAutopilot::Style rider) const;
    /// The player's mean time on a bike with the steady rider over levels [from, to], or nothing when a
    /// race of them is missing or unfinished.
    std::optional<double> totalTime(int bike, int from, int to) const;
    std::vector<int> levels() const;
    std::vector<GameManager::playVs> modes() const;

    BalanceGarage garage_;
    std::vector<int> rewards_;
    std::vector<BalanceRace> races_;
};
