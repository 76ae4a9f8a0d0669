#pragma once

#include "Engine/Core/Action.h"

#include <string>
#include <vector>

namespace Kelmo {

/// Marks a method as a listener of a named event.
struct SubscribeEventAttribute {
    std::string EventName;
    Action<> method;
    /// Null: it listens to its own object. No other mark takes part in `EventNotifyer`.
    const std::type_info* TargetType = nullptr;
};

/// An object with marked methods: `return {{"esc", {this, &Menu::OnEscape}}};`.
class IEventSubscriber {
public:
    virtual ~IEventSubscriber() = default;

    virtual std::vector<SubscribeEventAttribute> MarkedMethods() = 0;
};

/// Named events of single objects. An object's marks are read once, when it is first notified.
namespace EventNotifyer {

/// Calls the object's methods that are marked with the name, in order; false when it has none.
bool Notify(const Ref<Referable>& object, std::string_view eventName);
/// Reads the object's marks, unless that was done.
void SubscribeBySelf(const Ref<Referable>& object);
/// Forgets the object, so that its marks are read again.
void ClearSubscription(const Referable& object);

} // namespace EventNotifyer
} // namespace Kelmo
