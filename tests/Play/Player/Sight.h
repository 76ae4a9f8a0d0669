#pragma once

#include "Engine/Core/Registry.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"

#include <string>
#include <vector>

/// What a player sees of the running application. Positions are screen units from the lower left.
namespace Kelmo::Sight {

struct Item {
    std::string name;
    /// Of a button: its label, if it has one.
    std::string text;
    /// The part that is on the screen.
    Rect rect;
    bool isButton = false;
};

/// Each visible text and each button that would take a tap, in reading order.
std::vector<Item> Items();
/// Only the buttons.
std::vector<Item> Buttons();

/// The current screen's class; empty before there is one.
std::string ScreenName();

Rect ScreenRect(const SceneObject& object);

/// Every live `T` of every scene, in hierarchy order.
template <class T>
std::vector<T*> Live() {
    std::vector<T*> found;
    const auto search = [&](const auto& self, const SceneObject& object) -> void {
        if (T* component = object.GetComponent<T>(); component && component->IsLive()) {
            found.push_back(component);
        }
        for (const auto& child : object.Children()) {
            if (child->IsActive()) {
                self(self, *child);
            }
        }
    };
    for (const auto& root : Global<World>().Roots()) {
        search(search, *root);
    }
    return found;
}

} // namespace Kelmo::Sight
