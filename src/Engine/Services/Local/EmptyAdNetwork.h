/*
 * Stands in for an ads network by answering every request before the call returns. Start and
 * consent succeed, while loading a full-screen ad or a banner reports failure, so callers go
 * through their no-ad path. Handlers are called unchecked and must not be empty.
 */
#pragma once

#include "Engine/Services/IAdNetwork.h"

namespace Kelmo {

/// Starts at once, needs no consent and never has an ad.
class EmptyAdNetwork : public IAdNetwork {
public:
    void Start(std::function<void(std::string)> onStarted) override { onStarted("Ready"); }

    void UpdateConsent(const ConsentRequest& /*request*/, std::function<void(AdError)> onAnswer) override {
        onAnswer(std::nullopt);
    }
    void ShowConsentFormIfRequired(std::function<void(AdError)> onAnswer) override { onAnswer(std::nullopt); }
    bool CanRequestAds() const override { return true; }

    void Load(AdFormat /*format*/, const std::string& /*unitId*/, LoadHandler onAnswer) override {
        onAnswer(nullptr, "No ad is available");
    }
    // `EmptyBanner` can be named ahead of its declaration because member bodies are compiled
    // against the complete class.
    std::unique_ptr<IBannerView> CreateBanner(const std::string& /*unitId*/, IBannerView::Events events) override {
        return std::make_unique<EmptyBanner>(std::move(events));
    }

private:
    struct EmptyBanner : IBannerView {
        explicit EmptyBanner(Events events) : events(std::move(events)) {}

        // Every load fails, so `onLoaded` is never called.
        void Load() override { events.onLoadFailed(); }
        void Show() override {}
        void Hide() override {}
        void SetPosition(BannerPosition /*position*/) override {}

        Events events;
    };
};

} // namespace Kelmo
