#include "Scenes/Pictures/PictureParts.h"

namespace Kelmo {
namespace {

/// It fits the lowest carpet, which is that of a picture two art units high.
constexpr Vec2 PANEL_SIZE{672, 508};
constexpr float TRIM = 10;
/// A wing is this much wider than the marks between the two.
constexpr float WING_SPAN = 1.3f;

} // namespace

Node CarpetPanel(NodeOf<StageViewController> popup, Node canvas) {
    popup->canvas = canvas;
    popup->dimmed = Fill(popup, Colors::CLEAR).Named("Dim").Stretch().Solid();

    const Node layer = Group(Group(popup, "BottomEdge").DockBottom(0), "Popup").Anchors(Corner::LEFT, Corner::RIGHT);
    const Node carpet = Fill(layer, Theme::CARPET).Named("Carpet").Anchors(Corner::LEFT, Corner::RIGHT);
    carpet->SetSizeDelta({0, 0});
    Fill(carpet, Theme::GOLD).DockTop(TRIM);
    popup->popupLayer = layer;
    popup->capetLayer = carpet;
    return Panel(layer, Theme::PAPER, Shape::RoundLarge).Size(PANEL_SIZE).At(0, -TRIM / 2);
}

std::vector<Ref<Image>> Marks(Node row, std::string_view icon, int count, float size) {
    std::vector<Ref<Image>> marks;
    marks.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        marks.push_back(Icon(row, icon, size));
    }
    return marks;
}

Node LeftWing(Node row, float size) {
    return Icon(row, "wing", size * WING_SPAN);
}

Node RightWing(Node row, float size) {
    return LeftWing(row, size).Scale(-1, 1);
}

NodeOf<Text> Count(Node row, Theme::Font font) {
    const auto count = Label(row, font);
    count->style.Edit().wraps = false;
    return FitWidth(count);
}

} // namespace Kelmo
