/*
 * Logs events to the app platform once FirebaseUtil reports it available, and until then queues
 * them in memory. Event makes that choice at each call: Hold marks and stores a copy, while Send
 * converts the values and logs. No timer empties the queue, so held events wait for the next event
 * after the platform becomes available.
 */
#include "Runtime/Analytics/FirebaseAnalytics.h"

#include "Engine/Core/Settings.h"
#include "Engine/Services/Services.h"
#include "Runtime/Publishing/FirebaseUtil.h"

#include <algorithm>

namespace Kelmo {
namespace {

constexpr size_t MAX_SAVED_EVENTS = 100;
constexpr const char* RETRY_KEY = "RetryToSend";

/// The platform knows only 64-bit numbers and texts.
struct ToPlatformValue {
    EventValue operator()(std::monostate /*none*/) const { return std::string(); }
    EventValue operator()(bool flag) const { return flag ? "True" : "False"; }
    EventValue operator()(int number) const { return int64_t{number}; }
    EventValue operator()(float number) const { return double{number}; }
    // Any other type matches here exactly and passes unchanged, instead of being converted to fit
    // one of the overloads above.
    EventValue operator()(const auto& value) const { return value; }
};

// Takes a copy because the values are rewritten in place; the caller's data keeps its types.
void Send(const std::string& name, EventData data) {
    for (EventParameter& parameter : data) {
        parameter.value = std::visit(ToPlatformValue(), parameter.value);
    }
    Services::Current().platform->LogEvent(name, data);
}

} // namespace

void FirebaseAnalytics::SetCustomKey(const std::string& key, const std::string& value) {
    Services::Current().platform->SetUserProperty(key, value);
    Services::Current().platform->SetCrashKey(key, value);
}

void FirebaseAnalytics::SetUserId(const std::string& id) {
    Services::Current().platform->SetAnalyticsUserId(id);
    Services::Current().platform->SetCrashUserId(id);
}

// The count is not passed on, so each call logs one event whatever its count.
void FirebaseAnalytics::Event(const std::string& name, const EventData& data, int /*value*/) {
    if (FirebaseUtil::Current().Status != DependencyStatus::Available) {
        Hold(name, data);
        return;
    }
    // The queue goes out first and in the order of arrival, so the platform receives older events
    // before the new one.
    for (const SavedEvent& saved : savedEvent) {
        Send(saved.Name, saved.Data);
    }
    savedEvent.clear();
    Send(name, data);
}

std::string FirebaseAnalytics::TermsURL() const {
    return Settings::Current().String("privacy.platform_url");
}

void FirebaseAnalytics::Hold(const std::string& name, EventData data) {
    // A full queue keeps the oldest events: with 100 held, the next one is dropped.
    if (savedEvent.size() >= MAX_SAVED_EVENTS) {
        return;
    }
    // A parameter that already has this key is overwritten, so the key is not added a second time.
    // Send later turns the true into the text "True".
    const auto mark = std::ranges::find(data, RETRY_KEY, &EventParameter::key);
    (mark == data.end() ? data.emplace_back() : *mark) = {RETRY_KEY, true};
    savedEvent.push_back({name, std::move(data)});
}

} // namespace Kelmo
