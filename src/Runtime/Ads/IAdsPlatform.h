#pragma once

#include "Engine/Core/Action.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/EnumNames.h"

namespace Kelmo {

enum class AdsType { RewardBase, Interstital, Banner };
constexpr auto EnumNames(AdsType) {
    return NameTable("RewardBase", "Interstital", "Banner");
}

enum class AdsResult { Finished, Skipped, Cancel, Failed };
constexpr auto EnumNames(AdsResult) {
    return NameTable("Finished", "Skipped", "Cancel", "Failed");
}

/// A place where an ad may appear. The library does not know the game's places: a member of any enumeration with a
/// name table converts to a key, which is that member's name.
struct AdsKey {
    AdsKey() = default;
    template <class E>
        requires std::is_enum_v<E>
    AdsKey(E placement) : name(EnumToString(placement)) {}

    auto operator<=>(const AdsKey&) const = default;

    std::string name;
};

/// A banner on screen. Whatever implements it is `Referable`.
class IAdsBanner {
public:
    virtual ~IAdsBanner() = default;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
};

/// One source of ads. Whatever implements it is `Referable`. Every show calls its callback once, when the ad ends.
class IAdsPlatform {
public:
    virtual ~IAdsPlatform() = default;

    virtual void LoadInterstitial(const AdsKey& placement) = 0;
    virtual bool IsReadyInterstitial(const AdsKey& placement) = 0;
    virtual void ShowInterstitial(const AdsKey& placement, Action<AdsResult> callback) = 0;

    virtual void LoadRewardBased(const AdsKey& placement) = 0;
    virtual bool IsReadyRewardBased(const AdsKey& placement) = 0;
    virtual void ShowRewardBased(const AdsKey& placement, Action<AdsResult> callback) = 0;

    virtual bool IsReadyBanner(const AdsKey& placement) = 0;
    /// Empty when the source has none for the placement.
    virtual Ref<IAdsBanner> CreateBanner(const AdsKey& placement, Color backColor,
                                         Action<IAdsBanner&> onLoadBannerAction) = 0;

    /// The address of the source's privacy terms.
    virtual std::string TermsURL() const = 0;
    virtual void SetUserConsent(bool isEnabled) = 0;
    /// Calls back once, when the source is ready.
    virtual void Initialize(Action<> callback) = 0;
};

} // namespace Kelmo
