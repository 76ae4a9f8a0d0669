#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Kelmo {

/// The network's description of a failure; none for success.
using AdError = std::optional<std::string>;

/// A loaded ad. Letting go of it disposes of it.
class IFullScreenAd {
public:
    struct Events {
        /// Any number of times, before the end.
        std::function<void()> onImpression;
        std::function<void()> onClosed;
        std::function<void()> onFailed;
    };

    virtual ~IFullScreenAd() = default;

    virtual bool CanShow() const = 0;
    virtual void Show(Events events) = 0;
};

enum class BannerPosition { Top, Bottom };

/// A banner of the standard size, at the top of the screen at first.
class IBannerView {
public:
    /// One of the two follows every load.
    struct Events {
        std::function<void()> onLoaded;
        std::function<void()> onLoadFailed;
    };

    virtual ~IBannerView() = default;

    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void SetPosition(BannerPosition position) = 0;
};

enum class AdFormat { Interstitial, Rewarded };

struct ConsentRequest {
    bool isUnderAgeOfConsent = false;
    /// These devices are treated as if they were in the European Economic Area.
    std::vector<std::string> testDevices;
};

/// An ads network with its consent form. Answers and events may come on any thread, or inside the call.
class IAdNetwork {
public:
    using LoadHandler = std::function<void(std::shared_ptr<IFullScreenAd> ad, AdError error)>;

    virtual ~IAdNetwork() = default;

    virtual void Start(std::function<void(std::string status)> onStarted) = 0;

    virtual void UpdateConsent(const ConsentRequest& request, std::function<void(AdError)> onAnswer) = 0;
    virtual void ShowConsentFormIfRequired(std::function<void(AdError)> onAnswer) = 0;
    virtual bool CanRequestAds() const = 0;

    /// Success is an ad and no error.
    virtual void Load(AdFormat format, const std::string& unitId, LoadHandler onAnswer) = 0;
    virtual std::unique_ptr<IBannerView> CreateBanner(const std::string& unitId, IBannerView::Events events) = 0;
};

} // namespace Kelmo
