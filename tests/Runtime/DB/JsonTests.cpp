/*
 * Pins how tables and records are read from text and written back as JSON. Most checks compare
 * against the exact text written, so column order, defaults and escapes all matter. The reader
 * takes looser text than the writer produces, such as bare words or rows given as arrays. On
 * faulty text the table reader throws FormatError, while a record's ParseJson returns false.
 */
#include "Runtime/DB/Json/JsonConvertor.h"
#include "Runtime/DB/TableTest.h"
#include "Support/SavedGame.h"

#include <nlohmann/json.hpp>

namespace Kelmo {
namespace {

using JsonTest = TableTest;

std::string Repeat(std::string_view piece, int times) {
    std::string text;
    while (times-- > 0) {
        text += piece;
    }
    return text;
}

// Unknown keys are kept after NO and VN, and a missing NO or VN gets its default. The reader drops
// the e of 1e5, giving 15, and the backslash of an unknown escape, so \q becomes q. When rows are
// arrays, the first one names the columns, and the short row ["c"] leaves NO at 0. A table field
// that follows the rows is written before them, but is lost when there are no rows. Of two equal
// keys the last wins.
TEST_F(JsonTest, TablesReadLooseTextAndWriteItCompactly) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"data":[]})", R"({"data":[]})"},
        {R"({"n":3,"data":[{"NO":1,"VN":"x"},{"NO":2,"VN":"y"}]})",
         R"({"n":3,"data":[{"NO":1,"VN":"x"},{"NO":2,"VN":"y"}]})"},
        {"{ \"data\" : [ { \"VN\" : bare ,\r\n\t\"NO\" : 2 } , { } ] }",
         R"({"data":[{"NO":2,"VN":"bare"},{"NO":0,"VN":""}]})"},
        {R"({"data":[{"Z":null,"Y":[1,"a",-0.5,False,{"k":1e5}]}]})",
         R"({"data":[{"NO":0,"VN":"","Z":null,"Y":[1,"a",-0.5,false,{"k":15}]}]})"},
        {R"({"data":[{"VN":"\"\\\q\n\t"}]})", "{\"data\":[{\"NO\":0,\"VN\":\"\\\"\\\\q\n\t\"}]}"},
        {R"({"data":[["VN",NO,"X"],["a",1,true], ["c"]]})",
         R"({"data":[{"NO":1,"VN":"a","X":true},{"NO":0,"VN":"c"}]})"},
        {R"({"data":[{}],"after":1})", R"({"after":1,"data":[{"NO":0,"VN":""}]})"},
        {R"({"data":[],"after":1})", R"({"data":[]})"},
        {R"({"p":{"a":1,"a":"text"},"data":[]})", R"({"p":{"a":"text"},"data":[]})"},
    };
    for (const auto& [given, written] : cases) {
        Items table("items");
        JsonConvertor::Read(table, given);
        EXPECT_EQ(table.ToString(), written);
    }
}

TEST_F(JsonTest, ASavedGameIsOrdinaryJsonAndComesBackUnchanged) {
    TableContainer<Samples::SavedGame> table("saved");
    const auto game = table.Emplace();
    game->Deal(4);
    // Left unescaped, the first backslash would read back as a line break and the last one would
    // swallow the closing quote.
    game->name.SetAsString(R"(C:\new "é" \)");
    game->pieces[1]->place.SetAsEnum(Samples::Place::Sky);
    const std::string text = table.ToString();

    const auto row = nlohmann::json::parse(text)["data"][0];
    EXPECT_EQ(row["NM"], game->name.AsString());
    EXPECT_EQ(row["PL"][1]["AD"], "2,0");
    EXPECT_EQ(row["PL"][1]["PE"], "Sky");

    // Emptying the table first means the second text can come only from what was read.
    table.Clear();
    JsonConvertor::Read(table, text);
    EXPECT_EQ(table.ToString(), text);
}

TEST_F(JsonTest, ATableCutOffBeforeTheEndOfItsRowsIsAnError) {
    for (const std::string_view text : {R"({"n":[1],"m":2,"data":[{"NO":1,"L":[1,{"a":[]}]},{"VN":"x\"y"}]})",
                                        R"({"data":[["NO","VN"],[1,"a"],[2,b]]})"}) {
        // The last ] closes the rows, and a prefix as long as its index stops just before it. So
        // each prefix tried, from the empty one up, lacks that bracket.
        for (size_t length = 0; length <= text.rfind(']'); ++length) {
            Items table("items");
            EXPECT_THROW(JsonConvertor::Read(table, text.substr(0, length)), FormatError) << text.substr(0, length);
        }
    }
}

// The two inputs with 100,000 levels must end in an error instead of using up the stack. Fifty
// levels stay under the limit, so that case fails only for its missing value.
TEST_F(JsonTest, FaultsHaveTheirMessages) {
    const std::pair<std::string, const char*> cases[] = {
        {"no brace", "fail find { at BuildTableContainer"},
        {"{}", "not found start char"},
        {R"({"na)", "not found last \""},
        {R"({"a": )", "not found value"},
        {R"({"a":"text\)", "fail find last \""},
        {R"({"data":[5])", "fail find { at BuildModelContainer"},
        {R"({"data":[{"NO":1)", "fail find } at BuildModelContainer"},
        {R"({"a":)" + Repeat("[", 100'000), "nested too deeply"},
        {Repeat(R"({"a":)", 100'000), "nested too deeply"},
        // Each level is tried in place and then afresh: unbounded, this would never end.
        {R"({"p":)" + Repeat(R"({"a":{},"a":)", 50), "not found value"},
    };
    for (const auto& [text, message] : cases) {
        Items table("items");
        const auto read = [&] { JsonConvertor::Read(table, text); };
        EXPECT_THAT(read, testing::ThrowsMessage<FormatError>(message));
    }
}

TEST_F(JsonTest, RecordsAreReadInPlaceAndNotifyOnceWhole) {
    Item item(1, "kept");
    std::string heard;
    item.No.Subscribe([&] { heard += "field "; });
    item.OnChangedValueActions.Add([&] { heard += "record "; });

    EXPECT_TRUE(item.ParseJson(R"({"Z":"x","NO":2})"));
    // The first NO is stored and notifies its field before abc fails, so NO stays 3. The record
    // itself stays silent, which is why heard has two "field" in a row.
    EXPECT_FALSE(item.ParseJson(R"({"NO":3,"NO":abc})"));
    EXPECT_EQ(item.ToString(), R"({"NO":3,"VN":"kept","Z":"x"})");
    item.MergeCopyBy(Item(4, "merged"));
    EXPECT_EQ(item.ToString(), R"({"NO":4,"VN":"merged","Z":"x"})");
    EXPECT_EQ(heard, "field record field field record ");
}

// The third row has the key of the first, so it is merged into it: VN becomes "b" and the row
// keeps its place. The renamed rows field applies to both reading and writing.
TEST_F(JsonTest, OptionsRenameTheRowsAndAPrimaryKeyMergesThem) {
    Items table("items");
    table.Header().Add(HeaderKey::PrimaryKey, std::make_shared<StringVariable>("NO"));
    MutableDictionaryContainer options;
    options.Add("dataFieldName", std::make_shared<StringVariable>("rows"));
    JsonConvertor::Read(table, R"({"rows":[{"NO":1,"VN":"a"},{"NO":2},{"NO":1,"VN":"b"}]})", &options);
    EXPECT_EQ(JsonConvertor::ToFormattedString(table, &options), R"({"rows":[{"NO":1,"VN":"b"},{"NO":2,"VN":""}]})");
}

} // namespace
} // namespace Kelmo
