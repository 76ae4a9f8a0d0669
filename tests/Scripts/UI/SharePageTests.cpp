/*
 * Makes the share pages into a data folder and checks their number, the link of one picture and
 * the content of its page.
 */
#include "Scripts/UI/Pictures/SharePageMaker.h"
#include "Support/GameDataTest.h"

namespace Kelmo {
namespace {

using SharePageTest = GameDataTest;
using testing::HasSubstr;

TEST_F(SharePageTest, EveryPictureGetsThePageThatItsLinkNames) {
    const Path folder = info.dataFolder / "Share";
    settings.values["share.url"] = "https://example.org/Share/";
    settings.values["share.output_folder"] = folder.string();
    // The new application starts with the share settings already in place.
    Restart();
    SharePageMaker::Make();

    EXPECT_EQ(std::ssize(files->List(folder)), Game().MapTable.Count());
    EXPECT_EQ(SharePageMaker::GetShareURL(10), "https://example.org/Share/s213.html");
    const std::string page = files->Read(folder / "s213.html");
    EXPECT_THAT(page, HasSubstr("s213.html"));
    EXPECT_THAT(page, HasSubstr(Map(10).FileName.AsString() + ".png"));
    // A "{:" left in the page would be a placeholder that was not filled.
    EXPECT_THAT(page, testing::Not(HasSubstr("{:")));
}

} // namespace
} // namespace Kelmo
