/*
 * Lets a test put fakes in the place of real services, script their answers through public fields
 * and read back what they were told. The cloud and app platform fakes keep their events in call
 * order through the shared EventRecorder base. The ad network answers its start and consent calls
 * before they return, but queues the handlers of ad loads, so the test decides when and in what
 * order those finish. Answers are read at the moment of the call, so they must be set before the
 * code that asks.
 */
#pragma once

#include "Engine/Services/Services.h"

#include <algorithm>
#include <deque>

// Services that record what they are told and answer as a test scripts them.
namespace Kelmo {

/// Puts a new fake in a service's place: `auto& ads = Install<FakeAdNetwork>(&Services::ads)`.
template <class Fake, class Interface>
Fake& Install(std::shared_ptr<Interface> Services::* service) {
    // The slot shares ownership of the fake and the caller gets a bare reference, which dangles
    // once another service takes the slot and nothing else holds the fake.
    const auto fake = std::make_shared<Fake>();
    Services::Current().*service = fake;
    return *fake;
}

struct EventRecorder {
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        std::ranges::transform(events, std::back_inserter(names), &Event::first);
        return names;
    }

    /// That of the latest event of the name; throws when there was none.
    const EventData& DataOf(std::string_view name) const {
        // Searching from the back finds the latest: after a, b, a, asking for "a" gives the data
        // of the third event. The result refers into `events`, so recording another event may
        // invalidate it.
        const auto found = std::ranges::find(events.rbegin(), events.rend(), name, &Event::first);
        if (found == events.rend()) {
            throw std::out_of_range("No event " + std::string(name));
        }
        return found->second;
    }

    using Event = std::pair<std::string, EventData>;
    std::vector<Event> events;
};

struct FakeEngineCloud : IEngineCloud, EventRecorder {
    Task<> Start(std::string /*environment*/) override { co_return; }
    void CustomEvent(const std::string& name, const EventData& data) override { events.emplace_back(name, data); }
    void SetCrashLogBufferSize(size_t /*lineCount*/) override {}
    void SetCrashMetadata(const std::string& key, const std::string& value) override { metadata[key] = value; }

    std::map<std::string, std::string> metadata;
};

struct FakeAppPlatform : IAppPlatform, EventRecorder {
    Task<DependencyStatus> CheckAndFixDependencies() override { co_return check(); }

    void SetAnalyticsCollectionEnabled(bool /*isEnabled*/) override {}
    void SetAnalyticsUserId(const std::string& id) override { userId = id; }
    void SetUserProperty(const std::string& key, const std::string& value) override { properties[key] = value; }
    void LogEvent(const std::string& name, const EventData& parameters) override {
        // The throw comes before the recording, so a refused event does not show up in Names().
        if (name == refusedEvent) {
            throw std::runtime_error("refused");
        }
        events.emplace_back(name, parameters);
    }

    void SetCrashCollectionEnabled(bool /*isEnabled*/) override {}
    void SetCrashUserId(const std::string& /*id*/) override {}
    void SetCrashKey(const std::string& key, const std::string& value) override { crashKeys[key] = value; }
    void AddCrashLogLine(const std::string& line) override { crashLog.push_back(line); }

    // Called anew for each check, so a replacement can change its answer from one check to the
    // next.
    std::function<DependencyStatus()> check = [] { return DependencyStatus::Available; };
    std::string refusedEvent;

    std::string userId;
    std::map<std::string, std::string> properties;
    std::map<std::string, std::string> crashKeys;
    std::vector<std::string> crashLog;
};

struct FakeAd : IFullScreenAd {
    bool CanShow() const override { return true; }
    // Nothing is called back here: the test plays the ad's course by calling the stored handlers.
    // Showing the ad again replaces them.
    void Show(Events handlers) override { events = std::move(handlers); }

    Events events;
};

/// Loads stay unanswered until the test answers them.
struct FakeAdNetwork : IAdNetwork {
    struct Banner : IBannerView {
        void Load() override {}
        void Show() override {}
        void Hide() override {}
        void SetPosition(BannerPosition /*position*/) override {}
    };

    void Start(std::function<void(std::string)> onStarted) override { onStarted("Ready"); }
    void UpdateConsent(const ConsentRequest& /*request*/, std::function<void(AdError)> onAnswer) override {
        onAnswer(consentError);
    }
    void ShowConsentFormIfRequired(std::function<void(AdError)> onAnswer) override { onAnswer(formError); }
    bool CanRequestAds() const override { return canRequestAds; }
    void Load(AdFormat /*format*/, const std::string& /*unitId*/, LoadHandler onAnswer) override {
        // Neither format nor unit is kept, so loads can be told apart only by their order, the
        // oldest at the front.
        loads.push_back(std::move(onAnswer));
    }
    std::unique_ptr<IBannerView> CreateBanner(const std::string& /*unitId*/, IBannerView::Events events) override {
        // The handlers stay here, in order of creation, and not in the banner, so the test can
        // raise a banner's events itself.
        banners.push_back(std::move(events));
        return std::make_unique<Banner>();
    }

    AdError consentError;
    AdError formError;
    bool canRequestAds = true;

    std::deque<LoadHandler> loads;
    std::vector<IBannerView::Events> banners;
};

} // namespace Kelmo
