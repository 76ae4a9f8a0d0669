/*
 * Fills the listed texts and images from the translations on waking, and answers static lookups
 * through the claimed instance.
 */
#include "Runtime/Translate/TranslateManager.h"

#include "Runtime/Translate/Translator.h"

namespace Kelmo {

void TranslateManager::Awake() {
    // The lookups below go through the instance and throw without a translator, so both must be
    // set up first.
    ClaimInstance();
    transltor = std::make_shared<Translator>("translate", resourceFilePath);
    for (const auto& [id, target] : texts) {
        SetText(id, target);
    }
    for (const auto& [id, target] : images) {
        SetImage(id, target);
    }
}

std::string TranslateManager::GetText(std::string_view id) {
    const auto& transltor = Instance().transltor;
    if (!transltor) {
        throw MissingObject(typeid(Translator));
    }
    return transltor->Get(id);
}

SpritePtr TranslateManager::GetSprite(std::string_view id) {
    const auto& sprites = Instance().sprites;
    // The translation of the id names the sprite, so each language can have its own picture.
    const auto found = std::ranges::find(sprites, GetText(id), &SpriteInfo::SpriteId);
    return found == sprites.end() ? nullptr : found->sprite;
}

void TranslateManager::SetText(std::string_view id, const Ref<Text>& text) {
    if (text) {
        text->SetText(GetText(id));
    }
}

void TranslateManager::SetImage(std::string_view id, const Ref<Image>& image) {
    // An empty translation leaves the image as it is, while a name that matches no sprite sets it
    // to null.
    if (image && !GetText(id).empty()) {
        image->sprite = GetSprite(id);
    }
}

} // namespace Kelmo
