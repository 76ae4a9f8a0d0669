#include "Scenes/Museum/Museum.h"

#include "Engine/UI/RectMask.h"
#include "Scenes/Kit/Controls.h"
#include "Scenes/Kit/Screens.h"
#include "Scenes/Museum/Artwork.h"
#include "Scenes/Museum/BuildingEnds.h"
#include "Scenes/Museum/Figures.h"
#include "Scenes/Museum/FloorRow.h"
#include "Scripts/Util/ResourceManager.h"

namespace Kelmo {
namespace {

void AddScrollbar(NodeOf<StageController> museum, ScrollRect& scroll) {
    constexpr float END_MARGIN = 12;
    // Flush with the edge, and narrower than usual, so that it keeps clear of the last picture of a floor.
    constexpr float WIDTH = 30;
    const auto bar = ScrollBar(museum, Axis::Vertical, Theme::INK.WithAlpha(0.6f));
    bar.Anchors(Corner::BOTTOM_RIGHT, Corner::TOP_RIGHT);
    bar.Object().SetOffsets({-WIDTH, Theme::MENU_BAR_HEIGHT + END_MARGIN}, {0, -Theme::GOODS_BAR_HEIGHT - END_MARGIN});
    scroll.verticalScrollbar = bar;

    auto& reveal = bar.Add<ScrollbarReveal>();
    reveal.screen = museum;
    bar->onValueChanged.Wire({&reveal, &ScrollbarReveal::enableScroll});
    museum->scrollbar = reveal;
}

} // namespace

NodeOf<StageController> BuildMuseum(Node canvas, Ref<SoundManager> sounds) {
    BuildTwinkleManager(canvas);
    RegisterVisitorTemplate();

    const auto museum = ScreenRoot<StageController>(canvas);
    museum->soundManager = std::move(sounds);
    museum->pullLayer = Group(museum, "PullLayer").Hidden();
    // The scenery is wider than the screen, and must not trail across another while the museum slides.
    museum.Add<RectMask>();

    // What shows beneath a floor while it is expanded.
    Fill(museum, Theme::CARPET).Named("Backdrop").Stretch();

    const auto [table, scroll, content] = Table(museum, Axis::Vertical);
    table.Pivot(Corner::TOP);
    museum->table = table;
    BuildFloorRow(museum, canvas);
    BuildEntranceRow(table);
    BuildCellarRow(table);
    AddScrollbar(museum, *scroll);
    return museum;
}

void FillMuseumResources(ResourceManager& resources) {
    resources.WallPapers = ArtSeries("Wallpapers");
    resources.Frames = ArtSeries("Frames");
    resources.FrameTemplates = BuildFrameTemplates(resources.Object());
    resources.Icons = ArtSeries("Emotions");
    resources.Visitors = FigureSprites("visitor");
    resources.VisitorShadow = FigureSprites("shadow");
}

} // namespace Kelmo
