/*
 * Fans each report out to a list of backends, in the order in which Initialize added them. The
 * static calls reach that list through the singleton; terms and consent use the object they are
 * called on. Event alone catches what a backend throws and logs it as a warning, while the other
 * calls let it through to the caller.
 */
#include "Runtime/Analytics/Analytics.h"

#include "Engine/Core/Log.h"
#include "Runtime/Analytics/EngineAnalytics.h"
#include "Runtime/Analytics/FirebaseAnalytics.h"

namespace Kelmo {

void Analytics::Initialize() {
    libList.push_back(std::make_unique<FirebaseAnalytics>());
    libList.push_back(std::make_unique<EngineAnalytics>());
}

void Analytics::Event(const std::string& eventName, EventData eventData, int count) {
    try {
        // The data is this call's own copy, so the common parameters go to the backends without
        // changing the caller's data. Inside the try, a setter that throws costs the event but
        // does not reach the caller.
        Instance().eventParamSetter(eventData);
        for (const auto& lib : Instance().libList) {
            lib->Event(eventName, eventData, count);
        }
    } catch (...) {
        Log::Warning("[Analytics Error] {}", MessageOf(std::current_exception()));
    }
}

void Analytics::SetCustomData(const std::string& key, const std::string& value) {
    for (const auto& lib : Instance().libList) {
        lib->SetCustomData(key, value);
    }
}

void Analytics::LogException(const std::exception_ptr& exception) {
    for (const auto& lib : Instance().libList) {
        lib->LogException(exception);
    }
}

std::vector<std::string> Analytics::GetTerms() const {
    std::vector<std::string> terms;
    // Gives one entry per backend, in list order, even when the address is empty.
    std::ranges::transform(libList, std::back_inserter(terms), &IAnalyticsLib::TermsURL);
    return terms;
}

void Analytics::SetUserConsent(bool isEnabled) {
    for (const auto& lib : libList) {
        lib->SetUserConsent(isEnabled);
    }
}

} // namespace Kelmo
