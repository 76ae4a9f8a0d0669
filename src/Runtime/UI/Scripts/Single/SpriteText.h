#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Layout/LayoutElement.h"

namespace Kelmo {

/// A text made of one image for each character, for a layout group on the same object to line up. A character's
/// sprite is named after it; a full stop may be named "comma". A character without a sprite is not drawn.
class SpriteText : public Component {
public:
    void SetText(std::string value);
    void SetColor(Color value);
    /// For a scene that has authored the fields: takes the present children for the characters and shows the text.
    void Validate();

    SpriteAtlas fontAtlas;
    std::string text;
    Color color;

private:
    struct CharacterObject {
        void Show(bool isShown) const;

        Ref<Kelmo::Image> Image;
        Ref<Kelmo::LayoutElement> LayoutElement;
    };

    /// Made when it is the first beyond those there are.
    const CharacterObject& CharacterAt(size_t index);
    SpritePtr SpriteOf(char32_t character) const;

    std::vector<CharacterObject> characters;
};

} // namespace Kelmo
