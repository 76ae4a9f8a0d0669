/*
 * Exercises the containers of the data layer: lists that announce changes, dictionaries that keep
 * their order, tables that own rows, and keys that look rows up. Several checks write what was
 * heard or held into one string, so the order of events is tested along with their content.
 */
#include "Runtime/DB/Container/ListContainer.h"
#include "Runtime/DB/Json/JsonConvertor.h"
#include "Runtime/DB/TableTest.h"
#include "Runtime/DB/Variable/ForeignIntVariable.h"

namespace Kelmo {
namespace {

using ContainerTest = TableTest;

TEST_F(ContainerTest, ListsAnnounceEachChange) {
    ListContainer<IntVariable> list;
    std::string heard;
    list.OnAddedValueActions.Add([&](const auto& value) { heard += fmt::format("+{} ", value->AsInt()); });
    list.OnRemvoedValueActions.Add(
        [&](const auto& value) { heard += fmt::format("-{}/{} ", value->AsInt(), list.Count()); });
    list.OnClearedValueActions.Add([&] { heard += "cleared "; });
    list.OnChangedElementActions.SetItem(1, [&] { heard += "second "; });

    const auto one = list.Emplace(1);
    list.Emplace(2);
    list.Insert(0, std::make_shared<IntVariable>(3));
    EXPECT_TRUE(list.Remove(one));
    EXPECT_FALSE(list.Remove(one));
    list.SetItem(0, one);
    list.SetItem(1, one);
    list.OnChangedElementActions.OnChangedElementActionsAll = [&] { heard += "any "; };
    list.SetItem(1, one);
    JsonConvertor::Read(list, "[ 7 ]");
    // A single removal is announced when the value is already out, with 2 of 3 left. Reading new
    // content announces both old values while the count is still 2, then clears and adds. Setting
    // index 0 is silent, as nobody listens there, and the action for any element is heard in place
    // of the one for index 1.
    EXPECT_EQ(heard, "+1 +2 +3 -1/2 second any -1/2 -1/2 cleared +7 ");
    EXPECT_THROW(list[-1], std::out_of_range);
    EXPECT_THROW(list.Insert(2, one), std::out_of_range);
}

TEST_F(ContainerTest, DictionariesKeepTheirOrderAtAnySize) {
    DictionaryContainer<IntVariable> dictionary;
    for (int number = 100; number > 0; --number) {
        dictionary.Add(std::to_string(number), std::make_shared<IntVariable>(number));
    }
    EXPECT_THROW(dictionary.Add("7", nullptr), std::invalid_argument);
    EXPECT_TRUE(dictionary.Remove("100"));
    EXPECT_FALSE(dictionary.Remove("100"));
    EXPECT_THROW(dictionary["100"], std::out_of_range);

    // The reference is kept across the read to show that a known key is updated in place: it sees
    // -1, and "99" stays first. Keys the text does not mention remain, and "new" goes to the end.
    const IntVariable& held = dictionary["99"];
    JsonConvertor::Read(dictionary, R"({"new":5,"99":-1})");
    EXPECT_EQ(held.AsInt(), -1);
    EXPECT_THAT(dictionary.ToString(), testing::StartsWith(R"({"99":-1,"98":98,)"));
    EXPECT_THAT(dictionary.ToString(), testing::EndsWith(R"("1":1,"new":5})"));
}

TEST_F(ContainerTest, TablesAdoptAndReleaseTheirRows) {
    Items table("items");
    std::vector<int> countsAtRemoval;
    table.OnRemovedRowActions.Add([&] { countsAtRemoval.push_back(table.Count()); });
    const auto first = table.Emplace(1, "a");
    const auto second = table.Emplace(2, "b");
    table.Emplace(3, "c");
    EXPECT_EQ(first->Parent.Get(), &table);
    table.RemoveAt(0);
    table.Remove(second);
    EXPECT_FALSE(first->Parent || second->Parent);
    // `RemoveAt` announces while the row still counts, giving 3. `Remove` announces afterwards,
    // when one of the two remaining rows is left.
    EXPECT_THAT(countsAtRemoval, testing::ElementsAre(3, 1));

    // Without a primary key in the header there is nothing to tell duplicates by, so the call
    // throws.
    EXPECT_THROW(table.AddWithoutDuplication(first), std::logic_error);
    table.Header().Add(HeaderKey::PrimaryKey, std::make_shared<StringVariable>("NO"));
    // The first row is added once although offered twice, and the row with number 3 takes over the
    // new text without losing its place.
    for (const auto& row : {first, first, std::make_shared<Item>(3, "merged")}) {
        table.AddWithoutDuplication(row);
    }
    EXPECT_EQ(RowsOf(table), "3merged 1a");

    EXPECT_EQ(table.AutoIncreaseNumber(), 1);
    EXPECT_EQ(table.AutoIncreaseNumber(), 2);
    // The numbers 1 and 2 have been handed out, so the table stores 3 as the next.
    EXPECT_THAT(table.ToString(), testing::StartsWith(R"({"__AutoIncreaseNumber__":3,)"));
    EXPECT_THROW(table.Save(), MissingObject);
}

TEST_F(ContainerTest, ForeignKeysFollowTheKeyAndTheRow) {
    Items table("items");
    const auto hidden = table.Emplace(5, "hidden");
    const auto first = table.Emplace(5, "first");
    const auto second = table.Emplace(5, "second");
    // The filter passes over the hidden row, though it comes first and has the same number.
    ForeignIntVariable<Item> key(table, "NO", [&](const Item& row) { return &row != hidden.get(); });
    EXPECT_EQ(key.Record(), nullptr);
    key.SetAsString("5");
    EXPECT_EQ(key.Record(), first);
    // Changing the row's number alone, without touching the key, has to move the lookup to the
    // next row with 5. A record remembered from the earlier call would be stale here.
    first->No.SetAsInt(3);
    EXPECT_EQ(key.Record(), second);
    key.SetAsInt(3);
    EXPECT_EQ(key.Record(), first);
}

} // namespace
} // namespace Kelmo
