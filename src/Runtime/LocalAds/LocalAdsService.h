#pragma once

#include "Engine/Core/Registry.h"
#include "Runtime/Translate/Translator.h"

namespace Kelmo {

/// The house ads' own translations, loaded on first use.
struct LocalAdsService {
    static const Kelmo::Translator& Translator() { return Global<LocalAdsService>().translator; }

    Kelmo::Translator translator{"LocalAdsTranslate", "LocalAdsTranslateText"};
};

} // namespace Kelmo
