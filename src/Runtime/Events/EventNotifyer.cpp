/*
 * Delivers named events to the marked methods of a single object. The first call for an object
 * copies its marks into a global cache, grouped by event name, and later calls look the name up
 * there. Clearing drops the entry.
 */
#include "Runtime/Events/EventNotifyer.h"

#include "Engine/Core/Callbacks.h"
#include "Engine/Core/Registry.h"

#include <map>

namespace Kelmo::EventNotifyer {
namespace {

using Events = std::map<std::string, Callbacks<>, std::less<>>;

struct State {
    /// By anchor: unlike an address, it never passes to another object.
    std::map<std::shared_ptr<Anchor>, Events> actionsCache;
};

const Events& EventsOf(const Ref<Referable>& object) {
    if (!object) {
        throw std::invalid_argument("[EventNotifyer] target object is null, check to set object on editor");
    }
    // An entry is made even for an object without marks, so that it is examined only once. The
    // returned reference stays valid while other objects are added, as map nodes do not move.
    const auto [entry, isNew] = Global<State>().actionsCache.try_emplace(object->GetAnchor());
    // Without the isNew test, each notification would add the same methods again.
    if (const auto subscriber = object.As<IEventSubscriber>(); subscriber && isNew) {
        for (const SubscribeEventAttribute& mark : subscriber->MarkedMethods()) {
            if (!mark.TargetType) {
                entry->second[mark.EventName].Add(mark.method);
            }
        }
    }
    return entry->second;
}

} // namespace

bool Notify(const Ref<Referable>& object, std::string_view eventName) {
    const Events& events = EventsOf(object);
    const auto found = events.find(eventName);
    if (found == events.end()) {
        return false;
    }
    found->second();
    return true;
}

void SubscribeBySelf(const Ref<Referable>& object) {
    EventsOf(object);
}

void ClearSubscription(const Referable& object) {
    // Does nothing for an object that has no entry.
    Global<State>().actionsCache.erase(object.GetAnchor());
}

} // namespace Kelmo::EventNotifyer
