#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Render/Sprite.h"

namespace Kelmo {

/// One of the maker's apps, as the house ads promote it.
struct LocalAdsData {
    /// Those of the setting "house_ads.apps". An entry that cannot be read is left out, with a warning.
    static std::vector<LocalAdsData> FromSettings();

    /// It is not the running app, and is promoted in the user's language.
    bool IsCandidate() const;

    std::string GooglePlayAppId;
    std::string AppStoreAppId;
    SpritePtr Icon;
    SpritePtr Screenshot;
    std::string Title;
    /// The English names of the languages that it is promoted in; empty for all.
    std::string ServiceLanguage;
    std::string Review;
    std::string Donwload;
    Color BackgroundColor{0.5f, 0.5f, 0.5f, 1};
    Color ButtonColor = Colors::BLACK;
};

} // namespace Kelmo
