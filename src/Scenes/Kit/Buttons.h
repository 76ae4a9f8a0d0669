#pragma once

#include "Runtime/UI/Scripts/Single/Button.h"
#include "Scenes/Kit/Graphics.h"

// A button is named after the handler it calls, so that play scripts can tap it by name.
namespace Kelmo {

using ButtonNode = NodeOf<ZefUtil::UI::Button>;

/// Coral is a screen's main action, teal a second one, gold a reward; cream and paper stand back.
enum class Face { Coral, Teal, Gold, Cream, Paper };

/// The colour of what is written on a face.
Color InkOn(Face face);

/// A chunky face with nothing on it. `ContentOf` is the area to fill.
ButtonNode BlankButton(Node parent, Face face, std::string name);
/// A child that covers the top of a button, without the lip beneath it.
Node ContentOf(Node button);

/// With a translated label; `Inner<Text>()` is that label. The icon, a path below "Sprites/", goes before it.
ButtonNode TextButton(Node parent, Face face, std::string name, std::string_view labelId, std::string_view icon = "");

inline ButtonNode PrimaryButton(Node parent, std::string name, std::string_view labelId, std::string_view icon = "") {
    return TextButton(parent, Face::Coral, std::move(name), labelId, icon);
}

inline ButtonNode SecondaryButton(Node parent, std::string name, std::string_view labelId, std::string_view icon = "") {
    return TextButton(parent, Face::Teal, std::move(name), labelId, icon);
}

/// A square one with a symbol of "Sprites/Glyphs".
ButtonNode GlyphButton(Node parent, Face face, std::string name, std::string_view glyph, float size = 84);

/// The cross in a panel's upper right corner.
ButtonNode CloseButton(Node panel, std::string name);

/// A button without a face, which does not swell when pressed: its children are what is seen.
ButtonNode TapArea(Node parent, std::string name);

} // namespace Kelmo
