#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"
#include "progress/RaceRecords.h"

/// The leader board of the player's own records (RaceRecords): a row per level and race size that has
/// one, two, four and six riders in turn, `rowsPerPage` at a time. Each row's RACE button races that
/// level in that size with its ghost riding.
class LeaderboardPage : public eng::Behaviour {
    ENGINE_BEHAVIOUR(LeaderboardPage)
public:
    struct Row {
        int racers = 2;
        int level = 1;
        RaceRecords::Record record;
    };
    /// One text and one RACE button per row slot, built by the set-up.
    std::vector<eng::Handle<eng::Text>> rowTexts;
    std::vector<eng::Handle<eng::SceneObject>> rowButtons;
    eng::Handle<eng::Text> pageNumber;
    eng::Handle<eng::Text> emptyText;
    /// The levels of the game and the bikes' shown names, from the shipped data.
    int levelCount = 0;
    std::vector<std::string> bikeNames;

    void onActivate() override;
    /// Reads the records again and shows the first page.
    void Refresh();
    void NextPage();
    void PreviousPage();
    /// The RACE button of slot `slot` on the page shown.
    void RaceRow(int slot);

    const std::vector<Row>& rows() const { return rows_; }
    /// "LEVEL 3  4 RIDERS  41.25 S  2027-01-03  450 SR-F  BEAT 3"
    std::string RowText(const Row& row) const;

    void inspect(eng::Inspector& in) override;
    static void describe(eng::TypeBuilder<LeaderboardPage>& t);

private:
    int perPage() const { return std::max(1, int(rowTexts.size())); }
    int pageCount() const { return std::max(1, (int(rows_.size()) + perPage() - 1) / perPage()); }
    void show();
    std::vector<Row> rows_;
    int page_ = 0;
};
