#include "Scenes/Museum/Figures.h"

#include "Engine/Scene/Resources.h"
#include "Scenes/Museum/Scenery.h"
#include "Scripts/UI/Museum/VisitorController.h"

#include <fmt/format.h>

namespace Kelmo {
namespace {

/// Keeps the tallest visitor's head below the marks under the pictures.
constexpr float STATURE = 0.85f;

/// An emotion's bubble, beside the head so that it leaves the marks above in view. `scale` is units to the pixel.
NodeOf<Image> Bubble(Node figure, float scale) {
    return PixelArt(figure, "Emotions/heart", scale / 2).Anchor(Corner::TOP).At(9 * scale, -2.5f * scale).Hidden();
}

void BuildVisitor(SceneObject& root) {
    const NodeOf<VisitorController> visitor = Node(root).Pin(Corner::BOTTOM).Add<VisitorController>();
    // Pixel art like the figure, so that a whole crowd is drawn in one batch.
    PixelArt(visitor, "Museum/figure_shadow", 0.5f).Tint(Theme::INK.WithAlpha(0.22f));
    const auto body = Fill(visitor).Pivot(Corner::BOTTOM).Scale(STATURE, STATURE);
    visitor->sprite = body;
    visitor->icon = Bubble(body, 1);
}

} // namespace

std::vector<VisitorResource> FigureSprites(std::string_view kind) {
    std::vector<VisitorResource> figures;
    // In the order of their names, each figure's standing pose comes before its steps.
    for (SpritePtr& sprite : ArtSeries("Visitors", fmt::format("{}_", kind))) {
        if (sprite->name.ends_with("_stand")) {
            figures.push_back({std::move(sprite), {}});
        } else {
            figures.at(figures.size() - 1).Walk.push_back(std::move(sprite));
        }
    }
    return figures;
}

void RegisterVisitorTemplate() {
    Resources::RegisterTemplate(VisitorController::TEMPLATE_PATH, BuildVisitor);
}

NodeOf<CuratorController> Curator(Node scenery) {
    const auto image = PixelArt(scenery, "Curator/stand").Named("Curator").Pin(Corner::BOTTOM);
    const NodeOf<CuratorController> curator = image.At(0, Scenery::WALKING_LINE).Hidden().Add<CuratorController>();
    curator->image = image;
    curator->emotion = Bubble(image, Theme::FIGURE_SCALE);
    curator->stopSprite = image->sprite;
    curator->walkSprites = ArtSeries("Curator", "walk_");
    curator->clapSprites = ArtSeries("Curator", "clap_");
    curator->pullSprites = ArtSeries("Curator", "pull_");
    return curator;
}

} // namespace Kelmo
