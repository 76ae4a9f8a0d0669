/*
 * Checks translated texts from the table to the label. The fixture writes a table into a temporary
 * asset folder, relaunches in Korean and loads the tables, after which a Translator or the text
 * components look up ids. Two further tests examine the shipped table for gaps and FormatText for
 * its handling of placeholders.
 */
#include "Engine/Scene/Resources.h"
#include "Runtime/DB/Core/TableService.h"
#include "Runtime/Translate/TranslateText.h"
#include "Runtime/Translate/Translator.h"
#include "Support/AppTest.h"

#include <nlohmann/json.hpp>

#include <set>

namespace Kelmo {
namespace {

struct Translations : AppTest {
    void LaunchInKorean(std::string_view table) {
        // The file, folder and language must be set before the relaunch, and the tables loaded
        // before a Translator is built.
        files->Replace(assets.Get() / "translate.xml", table);
        info.assetFolder = assets.Get();
        info.language = "Korean";
        Relaunch();
        Await(TableService::LoadAsync());
    }

    TemporaryFolder assets;
};

TEST_F(Translations, FallBackToEnglishAndThenToTheId) {
    // Of two rows with the same ID the first one counts. In the raw string the double backslash is
    // JSON for a single one, so the cell holds a backslash and an n, which the Translator turns
    // into a line break.
    LaunchInKorean(R"({"data":[{"ID":"both","English":"one","Korean":"하나"},
        {"ID":"empty","English":"two\\nlines","Korean":""},{"ID":"neither","French":"trois"},
        {"ID":"both","English":"a later row"}]})");
    const Translator translator("translate", "translate");

    EXPECT_EQ(translator.Get("both"), "하나");
    EXPECT_EQ(translator.Get("empty"), "two\nlines");
    EXPECT_EQ(translator.Get("neither"), "neither");
    // A table that does not exist gives the id back, whereas a damaged one throws.
    EXPECT_EQ(Translator("other", "missing").Get("both"), "both");
    EXPECT_TRUE(HasLogged("[Translate] Not support neither"));
}

TEST_F(Translations, ADamagedTableIsRefused) {
    LaunchInKorean(R"({"data":[{"ID":"cut off)");
    EXPECT_THROW(Translator("translate", "translate"), std::runtime_error);
}

TEST_F(Translations, ReachListedTextsAndDoNotOverwriteOneFormattedWhileHidden) {
    LaunchInKorean(R"({"data":[{"ID":"floor","English":"Floor {0}","Korean":"{0}층"}]})");
    auto& listed = SceneObject::Create("Listed").AddComponent<Text>();
    SceneObject::Create("Manager").AddComponent<TranslateManager>(
        [&](TranslateManager& manager) { manager.texts = {{"floor", listed}}; });
    EXPECT_EQ(listed.GetText(), "{0}층");

    SceneObject& label = SceneObject::Create("Label");
    label.SetActive(false);
    const auto& text = label.AddComponent<Text>();
    // The text is formatted while the label is inactive. Activation must not put the bare pattern
    // "{0}층" over the finished "3층".
    label.AddComponent<TranslateText>([](TranslateText& made) { made.translateId = "floor"; }).SetTextWithFormat(3);
    label.SetActive(true);
    EXPECT_EQ(text.GetText(), "3층");
}

TEST_F(Translations, ThoseThatShipHaveUniqueIdsAndBothLanguages) {
    const auto table = nlohmann::json::parse(Resources::ReadText("translate").value());
    std::set<std::string> ids;
    for (const auto& row : table.at("data")) {
        // insert reports false in second for an ID that is already in the set.
        EXPECT_TRUE(ids.insert(row.at("ID")).second) << row;
        EXPECT_TRUE(row.value("English", "") != "" && row.value("Korean", "") != "") << row;
    }
}

TEST(Placeholders, AreFilledUnlessThePatternIsMalformed) {
    // Doubled braces stand for one, so the middle part becomes {12}. Width 3 pads on the left and
    // -3 on the right. The argument "{" is inserted as it is and not read as a placeholder.
    EXPECT_EQ(FormatText("{1} of {0}, {{{0:N0}}} [{1,3}] [{1,-3}]", 12, "{"), "{ of 12, {12} [  {] [{  ]");
    // One bad placeholder returns the whole pattern unchanged, even if others are valid: "{0} {2}"
    // has no argument 2 and keeps its {0}.
    for (const char* pattern : {"{0", "0}", "{}", "{0} {2}", "{-1}", "{a}", "{0,}", "{0,99999999}", "{0,1,2}", "{"}) {
        EXPECT_EQ(FormatText(pattern, 1, 2), pattern);
    }
}

} // namespace
} // namespace Kelmo
