/*
 * Writes a web page for each picture in the table by filling in one template, and builds the link
 * to such a page. Both sides take the page's name from getPageName, which keeps links and files in
 * step.
 */
#include "Scripts/UI/Pictures/SharePageMaker.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Settings.h"
#include "Engine/Core/Strings.h"
#include "Engine/Host/Host.h"
#include "Engine/Scene/Resources.h"
#include "Scripts/Data/GameService.h"

namespace Kelmo::SharePageMaker {
namespace {

const std::string& URL() {
    return Settings::Current().String("share.url");
}

std::string getPageName(int mapNo) {
    // Picture 10 gives 9 * 10 + 123 = 213, so "s213". A change to this formula would break the
    // links already shared.
    return fmt::format("s{}", 9 * int64_t{mapNo} + 123);
}

std::string read() {
    return Resources::ReadText("SharePage").value_or("");
}

void write(const std::string& data, const std::string& fileName) {
    const Path file = SAVE_PATH() / fileName;
    Host::Current().files->Replace(file, data + "\n");
    Log::Info("write {}", file.string());
}

} // namespace

Path SAVE_PATH() {
    return absolute(Path(Settings::Current().String("share.output_folder")));
}

bool IsConfigured() {
    return !URL().empty();
}

std::string GetShareURL(int mapNo) {
    // The parts are joined as they stand, so the setting has to end with its own separator.
    return URL() + getPageName(mapNo) + ".html";
}

void Make() {
    const std::string pattern = read();
    for (const auto& map : GameService::Instance().MapTable) {
        const std::string page = getPageName(map->No.AsInt());
        const std::string named = ReplaceAll(pattern, "{:pagename:}", page);
        write(ReplaceAll(named, "{:imagename:}", map->FileName.AsString()), page + ".html");
    }
}

} // namespace Kelmo::SharePageMaker
