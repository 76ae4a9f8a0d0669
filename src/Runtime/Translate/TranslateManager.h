#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Runtime/Singleton/ComponentSoftBase.h"
#include "Runtime/Translate/Placeholders.h"

namespace Kelmo {

class Translator;

struct TextTranslateInfo {
    std::string Id;
    Ref<Text> Target;
};

struct ImageTraslateInfo {
    std::string Id;
    Ref<Image> Target;
};

struct SpriteInfo {
    std::string SpriteId;
    SpritePtr sprite;
};

/// The scene's translations, in the user's language. It loads them when it wakes, which has to be after the table
/// service has begun to load, and then translates the texts and images listed for it.
class TranslateManager : public ComponentSoftBase<TranslateManager> {
public:
    static std::string GetText(std::string_view id);
    /// The translation with its placeholders filled: `Format("level", 3)`.
    template <class... Args>
    static std::string Format(std::string_view id, const Args&... args) {
        return FormatText(GetText(id), args...);
    }
    /// The listed sprite that the translation names; null when none is.
    static SpritePtr GetSprite(std::string_view id);

    /// Both do nothing without a target. An empty translation leaves an image as it is.
    static void SetText(std::string_view id, const Ref<Text>& text);
    static void SetImage(std::string_view id, const Ref<Image>& image);

    std::vector<TextTranslateInfo> texts;
    std::vector<ImageTraslateInfo> images;
    std::vector<SpriteInfo> sprites;
    std::string resourceFilePath = "translate";

protected:
    void Awake() override;

private:
    std::shared_ptr<const Translator> transltor;
};

} // namespace Kelmo
