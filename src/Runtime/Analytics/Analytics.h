#pragma once

#include "Engine/Core/Action.h"
#include "Runtime/Analytics/IAnalyticsLib.h"
#include "Runtime/Singleton/SingletonBase.h"

namespace Kelmo {

/// Reports what happens to every analytics backend in turn; main thread only.
class Analytics : public SingletonBase<Analytics> {
public:
    using EventParamSetter = Action<EventData&>;

    /// Never throws. A backend that fails loses the event for itself and for those after it.
    static void Event(const std::string& eventName, EventData eventData = {}, int count = 1);
    /// Sets a user property.
    static void SetCustomData(const std::string& key, const std::string& value);
    static void LogException(const std::exception_ptr& exception);

    /// The addresses of the backends' privacy terms.
    std::vector<std::string> GetTerms() const;
    void SetUserConsent(bool isEnabled);

    void Initialize() override;

    /// Adds the parameters that all events have in common.
    EventParamSetter eventParamSetter;

private:
    std::vector<std::unique_ptr<IAnalyticsLib>> libList;
};

} // namespace Kelmo
