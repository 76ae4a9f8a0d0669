/*
 * Draws a string as a row of images and reuses them from one text to the next. SetText takes or
 * creates the image at each position and hides those left over. Validate rebuilds the list from
 * the children before it applies the stored text and colour.
 */
#include "Runtime/UI/Scripts/Single/SpriteText.h"

#include "Engine/Core/Unicode.h"

namespace Kelmo {

void SpriteText::SetText(std::string value) {
    text = std::move(value);
    size_t index = 0;
    // Each pass takes a whole code point off the front, so a character of several bytes uses one
    // image.
    for (std::string_view rest = text; !rest.empty(); ++index) {
        const CharacterObject& character = CharacterAt(index);
        Image& image = *character.Image;
        character.Show(true);
        image.sprite = SpriteOf(PopCodePoint(rest));
        image.color = color;
        image.Object().SetSize(image.NativeSize());
    }
    // When "56" follows "1234", images 2 and 3 are hidden but kept for a longer text.
    for (; index < characters.size(); ++index) {
        characters[index].Show(false);
    }
}

void SpriteText::SetColor(Color value) {
    color = value;
    for (const CharacterObject& character : characters) {
        character.Image->color = color;
    }
}

void SpriteText::Validate() {
    characters.clear();
    for (const auto& child : Object().Children()) {
        characters.push_back({child->RequireComponent<Image>(), child->RequireComponent<LayoutElement>()});
    }
    SetText(text);
    // SetText colours only the characters in use; this reaches the hidden ones as well.
    SetColor(color);
}

void SpriteText::CharacterObject::Show(bool isShown) const {
    LayoutElement->SetIgnoreLayout(!isShown);
    Image->Object().SetActive(isShown);
}

const SpriteText::CharacterObject& SpriteText::CharacterAt(size_t index) {
    // SetText asks for positions in rising order, so a missing one is exactly the next to append.
    if (index == characters.size()) {
        SceneObject& object = Object().CreateChild("Character");
        characters.push_back({object.AddComponent<Image>(), object.AddComponent<LayoutElement>()});
        characters.back().Image->takesHits = false;
    }
    return characters.at(index);
}

SpritePtr SpriteText::SpriteOf(char32_t character) const {
    std::string name;
    AppendUtf8(name, character);
    const SpritePtr sprite = fontAtlas.GetSprite(name);
    return !sprite && character == '.' ? fontAtlas.GetSprite("comma") : sprite;
}

} // namespace Kelmo
