#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"
#include "race/Player.h"

/// The rank board writer: a table of standings keyed by racer name, sorted by distance to the finish
/// and written into the board's rows ("1 . name").
class RankManager : public eng::Behaviour {
    ENGINE_BEHAVIOUR(RankManager)
public:
    static inline eng::InstanceRef<RankManager> instance;
    std::vector<eng::Handle<eng::Text>> txtRanks;
    /// The table, in the order names first entered it (which breaks ties between equal distances).
    std::vector<Player> players;

    void onCreate() override { instance = this; }
    void onFirstFrame() override { players.clear(); }

    /// Writes the starting order: row i reads i + 1, " . " and racer i's name.
    void InsertNamesInTextField();
    /// Enters (or replaces) a standing and rewrites the rows in order of distance.
    void SetRank(const Player& player);
    /// Enters (or replaces) each standing in turn, then rewrites the rows once: the rows read as after
    /// one SetRank each.
    void SetRanks(const std::vector<Player>& standings);
    /// The rows' order after the last SetRank (names, nearest to the finish first).
    std::vector<Player> Ordered() const;

    /// "k . name", the row text format.
    static std::string RowText(int rank, const std::string& name);
    /// Whether `shown` is RowText(rank, name) for the name whose label is `label`
    /// (BikeManDetails::LabelName), without building the text.
    static bool IsRowText(const std::string& shown, int rank, const std::string& label);

    void inspect(eng::Inspector& in) override {
        in("txtRanks", txtRanks);
        in("players", players);
    }
    static void describe(eng::TypeBuilder<RankManager>& t) {
        t.op("InsertNamesInTextField", &RankManager::InsertNamesInTextField);
        t.statics([](eng::Inspector& in) { in("instance", instance); });
    }

private:
    void enter(const Player& player);
    void writeRows();
    // Each row's last built text and the racer it names.
    struct Row {
        std::string name, text;
    };
    std::vector<Row> rows_;
};
