/*
 * Writes the share pages and their pictures from the game's own tables, without a window. A
 * headless application is started on a scratch data folder and run until the tables are loaded;
 * only then can the pages be made and the pictures of the listed maps be saved beside them as PNG.
 */
#include "App/Launch/Launch.h"
#include "Desktop/Headless/HeadlessHost.h"
#include "Engine/Core/Required.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Application.h"
#include "Runtime/DB/Core/TableService.h"
#include "Scripts/Data/GameService.h"
#include "Scripts/UI/Pictures/SharePageMaker.h"

#include <cstdlib>

namespace Kelmo {
namespace {

/// Loading the tables counts as a launch, so it gets a data folder of its own and leaves the player's saves alone.
class ScratchFolder {
public:
    ScratchFolder() {
        // Replaces the X's in `path` with the chosen name, so the member is the real folder from
        // here on.
        if (!mkdtemp(path.data())) {
            throw FileError("Cannot make " + path);
        }
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string path = std::filesystem::temp_directory_path() / "kelmo-share-XXXXXX";
};

void Await(Application& application, const Task<Result>& load) {
    // No other loop runs the application here, so the wait itself has to supply the frames.
    while (!load.IsDone()) {
        application.RunFrame();
    }
    if (!load.GetResult().IsSuccess()) {
        throw std::runtime_error("The tables cannot be loaded");
    }
}

/// The pages show them, and a browser cannot read the form that the assets have.
void WriteImages() {
    for (const auto& map : GameService::Instance().MapTable) {
        // The name comes from the map's file name alone, so maps that share one would overwrite
        // each other's picture.
        Host::Current().files->Replace(SharePageMaker::SAVE_PATH() / (map->FileName.AsString() + ".png"),
                                       Required(Texture::Load(map->ResourcePath())).EncodePng());
    }
}

int MakePages(const Launch& launch) {
    // Declared before the application and so destroyed after it: the folder is still there while
    // the application quits.
    const ScratchFolder scratch;
    AppInfo info = launch.info;
    info.dataFolder = scratch.path;
    const HeadlessHost host;
    Application application(host.AsHost(), info, launch.settings);
    Await(application, TableService::LoadAsync());
    Await(application, GameService::Instance().LoadTablesAsync());

    // Added only after loading, so the output has the messages of the page making and not those of
    // the launch.
    host.system->onLog.Add([](const LogEntry& entry) { fmt::print("{}\n", entry.message); });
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
