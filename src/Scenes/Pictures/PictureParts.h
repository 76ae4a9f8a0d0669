#pragma once

#include "Scenes/Kit/Screens.h"
#include "Scripts/UI/Pictures/StageViewController.h"

// What several of the popups around a picture are made of.
namespace Kelmo {

/// Lays the carpet of a popup, and gives the paper panel on it.
Node CarpetPanel(NodeOf<StageViewController> popup, Node canvas);

/// A popup that stands beneath the museum's focused picture.
template <class T>
DialogParts<T> CarpetPopup(Node canvas) {
    const NodeOf<T> popup = ScreenRoot<T>(canvas, Depth::PICTURE_POPUP);
    return {*popup, CarpetPanel(*popup, canvas)};
}

/// Adds so many icons to a row.
std::vector<Ref<Image>> Marks(Node row, std::string_view icon, int count, float size);
/// A row has its left wing before the marks and its right wing after them.
Node LeftWing(Node row, float size);
Node RightWing(Node row, float size);

/// A number that is as wide as its digits, for a row.
NodeOf<Text> Count(Node row, Theme::Font font);

} // namespace Kelmo
