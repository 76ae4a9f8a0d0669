#include "App/Launch/Launch.h"
#include "Desktop/Headless/HeadlessHost.h"
#include "Engine/Core/Required.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Application.h"
#include "Runtime/DB/Storage/ResourceStorage.h"
#include "Scripts/Data/GameService.h"
#include "Scripts/UI/Pictures/SharePageMaker.h"

#include <cstdlib>

namespace Kelmo {
namespace {

/// Only this table, so that the player's saves are left alone.
void LoadPictures() {
    auto& pictures = GameService::Instance().MapTable;
    ResourceStorage::GetInstance().Load(pictures, {}, ResourceStorageParameter{"Data/MapValue.xml"});
    if (pictures.IsEmpty()) {
        throw std::runtime_error("The picture table cannot be read");
    }
}

/// The pages show them, and a browser cannot read the form that the assets have.
void WriteImages() {
    for (const auto& map : GameService::Instance().MapTable) {
        Host::Current().files->Replace(SharePageMaker::SAVE_PATH() / (map->FileName.AsString() + ".png"),
                                       Required(Texture::Load(map->ResourcePath())).EncodePng());
    }
}

int MakePages(const Launch& launch) {
    const HeadlessHost host;
    host.system->onLog.Add([](const LogEntry& entry) { fmt::print("{}\n", entry.message); });
    const Application application(host.AsHost(), launch.info, launch.settings);
    LoadPictures();
    SharePageMaker::Make();
    WriteImages();
    return EXIT_SUCCESS;
}

} // namespace
} // namespace Kelmo

int main(int argc, char** argv) {
    return Kelmo::RunProgram(
        {"kelmo-share-pages", "Write every picture's share page to the folder share.output_folder."}, argc, argv,
        Kelmo::MakePages);
}
