#pragma once

#include "Engine/Core/TypeName.h"
#include "Scenes/Kit/Buttons.h"

namespace Kelmo {

/// What every scene begins with: the camera, and a canvas that covers the screen and is at least the reference size.
Node Canvas(Node root);

/// Lists every object of the scene that has set-up to do, in hierarchy order. Call it when the scene is complete.
void InitializeInOrder(Node root);

/// The object of a screen: it covers the canvas, is named after its script, and is drawn at that depth.
template <class T>
NodeOf<T> ScreenRoot(Node canvas, Sorting depth = Depth::SCREEN) {
    return Make<T>(canvas, TypeName(typeid(T))).Stretch().Sorted(depth);
}

/// Shades and blocks all that lies behind `screen`, and puts a paper panel in its middle.
Node DialogPanel(Node screen, Vec2 size);

template <class T>
struct DialogParts {
    T& popup;
    Node panel;
};

template <class T>
DialogParts<T> Dialog(Node canvas, Vec2 size, Sorting depth = Depth::OVERLAY) {
    const NodeOf<T> screen = ScreenRoot<T>(canvas, depth);
    return {*screen, DialogPanel(screen, size)};
}

/// The heading of a panel, level with its `CloseButton` and clear of it.
NodeOf<Text> PanelTitle(Node panel, std::string_view translationId);

} // namespace Kelmo
