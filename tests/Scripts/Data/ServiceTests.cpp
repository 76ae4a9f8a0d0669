/*
 * Changes goods, preferences, visitors and stage rows through their services, and checks both the
 * immediate answers and what a restart brings back. A value that was never saved must return to
 * its stored or default state, which shows when saving happens and not just that it works. The
 * draw is checked by statistics, and the look-ups are compared with a plain search over the same
 * tables.
 */
#include "Scripts/Data/Services/PrefsService.h"
#include "Scripts/Data/Services/VisitorService.h"
#include "Support/GameDataTest.h"

namespace Kelmo {
namespace {

using ServiceTest = GameDataTest;

TEST_F(ServiceTest, EveryNotifiedChangeOfGoodsIsSaved) {
    GameService::Goods().Gold->Amount.SetAsInt(40);
    GameService::Goods().AddHint(2);
    // The silent change comes last, since a notified one after it could save the 9 along with its
    // own value. After the restart Dia is 0 again.
    GameService::Goods().Dia->Amount.SetAsIntWithoutNotify(9);
    Restart();

    EXPECT_EQ(GameService::Goods().Table.ToString(),
              R"({"data":[{"GT":"Dia","AT":0},{"GT":"Gold","AT":40},{"GT":"Hint","AT":2},)"
              R"({"GT":"NormalGacha","AT":0},{"GT":"VIPGacha","AT":0}]})");
}

TEST_F(ServiceTest, OldCurrenciesAreCarriedOverOnce) {
    GameService::Goods().Dia->Amount.SetAsInt(5);
    TableService::SetIntProperty("dia", 120);
    TableService::SetIntProperty("gold", 0);
    TableService::Save();
    Restart();
    // The second restart would add the old 120 again if the property were still there, giving 245
    // and not 5 + 120 = 125. A property of 0 has nothing to carry over and stays.
    Restart();

    EXPECT_EQ(GameService::Goods().Dia->Amount.AsInt(), 125);
    EXPECT_FALSE(TableService::HasProperty("dia"));
    EXPECT_TRUE(TableService::HasProperty("gold"));
}

TEST_F(ServiceTest, ADrawIsPaidWithDiaOrATicketOfItsGrade) {
    const GoodsService& goods = GameService::Goods();
    const auto affordable = [&] {
        return std::pair{goods.HasGoodsForGacha(VisitorGrade::Normal), goods.HasGoodsForGacha(VisitorGrade::VIP)};
    };
    // The amounts stand at the edge of the normal price: 15 pays for a normal draw and 14 does
    // not. The last round leaves 14, so the ticket below is the only means to pay for the VIP
    // draw.
    for (const auto& [dia, expected] :
         {std::pair{100, std::pair{true, true}}, {15, {true, false}}, {14, {false, false}}}) {
        goods.Dia->Amount.SetAsInt(dia);
        EXPECT_EQ(affordable(), expected) << dia;
    }
    goods.VIPGachaTicket->Amount.SetAsInt(1);
    EXPECT_EQ(affordable(), std::pair(false, true));
    EXPECT_THROW(goods.HasGoodsForGacha(VisitorGrade{2}), std::invalid_argument);
}

TEST_F(ServiceTest, SavedPreferencesWinOverTheirDefaults) {
    PrefsService::Instance().IsBgmOff->SetAsBool(true);
    PrefsService::Instance().Get("Later", "a");
    PrefsService::Instance().Save();
    // Set after Save, so this value must be lost, while "Later" keeps its saved "a" against the
    // new default "b".
    PrefsService::Instance().HintTutorial->SetAsInt(1);
    Restart();

    EXPECT_TRUE(PrefsService::Instance().IsBgmOff->AsBool());
    EXPECT_EQ(PrefsService::Instance().Get("Later", "b").AsString(), "a");
    EXPECT_EQ(PrefsService::Instance().HintTutorial->AsString(), "0");
}

TEST_F(ServiceTest, TheDrawGoesByWeightWithOneMoreChanceForTheFirst) {
    std::vector<std::shared_ptr<VisitorValue>> candidates;
    for (const int weight : {1, 1, 0, 2}) {
        candidates.emplace_back(std::make_shared<VisitorValue>())->Weight.SetAsInt(weight);
    }
    // The keys compare as pointers, so candidates of equal weight are counted apart, and one that
    // never wins reads as 0.
    std::map<std::shared_ptr<VisitorValue>, int> wins;
    for (int draw = 0; draw < 5000; ++draw) {
        ++wins[VisitorService::Gacha(candidates)];
    }
    // The weights add up to 4, and the extra chance of the first makes 5. Of 5000 draws the first
    // gets 2/5 = 2000, the second 1/5 = 1000 and the last 2/5 = 2000. The standard deviation is
    // below 35, so a margin of 150 hardly ever fails by chance.
    EXPECT_NEAR(wins[candidates[0]], 2000, 150);
    EXPECT_NEAR(wins[candidates[1]], 1000, 150);
    EXPECT_EQ(wins[candidates[2]], 0);
    EXPECT_NEAR(wins[candidates[3]], 2000, 150);
    EXPECT_EQ(VisitorService::Gacha({}), Game().VisitorTable[0]);
}

/// The first row with the number, searched from the top.
template <class Row>
std::shared_ptr<Row> Search(const TableContainer<Row>& table, auto key, int number) {
    const auto found = std::ranges::find_if(table, [&](const auto& row) { return ((*row).*key).AsInt() == number; });
    return found == table.end() ? nullptr : *found;
}

TEST_F(ServiceTest, LookUpsFindWhatASearchFindsAsRowsComeAndGo) {
    const auto expectAsSearched = [](std::string_view step) {
        SCOPED_TRACE(step);
        for (int number = 0; number <= 4; ++number) {
            // Pointers are compared, so with two rows of one number the look-up must give the
            // upper one, and a missing number must give null on both sides.
            EXPECT_EQ(Game().FindStage(number), Search(Game().StageTable, &StageEntity::MapNo, number)) << number;
            EXPECT_EQ(Game().FindMap(number), Search(Game().MapTable, &MapValue::No, number)) << number;
        }
    };
    expectAsSearched("none played");
    Map(2).Entity();
    Game().StageTable.Emplace(2, 1, false, false);
    Map(3).Entity();
    const auto mapTwin = std::make_shared<MapValue>(Vec2Int{WINDOW_SIDE});
    mapTwin->No.SetAsInt(1);
    Game().MapTable.Insert(1, mapTwin);
    expectAsSearched("twins");
    // Now the twin that was hidden behind the first row has to be found, so a look-up that
    // remembers the removed row fails here.
    Game().StageTable.RemoveAt(0);
    Game().MapTable.RemoveAt(0);
    expectAsSearched("the first twin gone");
    Game().StageTable.Save();
    Restart();
    expectAsSearched("loaded");
    Game().StageTable.Clear();
    expectAsSearched("cleared");
}

TEST_F(ServiceTest, CollectedVisitorsAreCountedAndUnknownOnesKeptButNotShown) {
    Game().VisitorEntity.Emplace(9999);
    EXPECT_EQ(Game().VisitorTable[2]->Entity(), nullptr);
    VisitorService::AddOne(*Game().VisitorTable[2]);
    VisitorService::AddOne(*Game().VisitorTable[2]);
    // Two takes of one visitor make two entries here but a single saved row with a count of 2.
    // This list is not saved, so it is empty after the restart.
    EXPECT_EQ(VisitorService::takenVisitors().size(), 2u);
    Restart();

    EXPECT_EQ(Game().VisitorEntity.ToString(), R"({"data":[{"VN":9999,"CT":0},{"VN":3,"CT":2}]})");
    EXPECT_THAT(VisitorService::GetCollected(), testing::ElementsAre(Game().VisitorTable[2]->Entity()));
    EXPECT_TRUE(VisitorService::takenVisitors().empty());
}

} // namespace
} // namespace Kelmo
