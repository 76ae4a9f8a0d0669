/*
 * Reads the live scene tree and reports what can be seen or tapped. Each rectangle is turned into
 * screen units and cut down to the screen and to the masks above it; an item with nothing left is
 * dropped. A button must also win the hit test at the middle of what remains, so one that lies
 * covered is not listed. Nothing is kept between calls.
 */
#include "Play/Player/Sight.h"

#include "Engine/Core/TypeName.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Pointer/PointerRouter.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/Text.h"
#include "Runtime/UIFlow/UIFlow.h"

namespace Kelmo::Sight {
namespace {

/// Items whose middles lie within one band of this height are read as one line.
constexpr float LINE_HEIGHT = 24;

Rect VisiblePart(const SceneObject& object) {
    Rect part = ScreenRect(object).Intersection({{}, Vec2(AppInfo::Current().screenSize)});
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        if (above->GetComponent<RectMask>()) {
            part = part.Intersection(ScreenRect(*above));
        }
    }
    return part;
}

bool HasWords(const Text* text) {
    return text->IsLive() && !text->GetText().empty() && text->color->a > 0;
}

std::string LabelOf(const SceneObject& button) {
    const auto texts = button.GetComponentsInChildren<Text>();
    const auto label = std::ranges::find_if(texts, HasWords);
    return label == texts.end() ? "" : (*label)->GetText();
}

std::vector<Item> InReadingOrder(std::vector<Item> items) {
    std::ranges::stable_sort(items, {}, [](const Item& item) {
        return std::pair(-std::lround(item.rect.Center().y / LINE_HEIGHT), item.rect.Center().x);
    });
    return items;
}

} // namespace

Rect ScreenRect(const SceneObject& object) {
    const Rect world = object.WorldRect();
    return {Camera::WorldToScreen(world.min), Camera::WorldToScreen(world.max)};
}

std::vector<Item> Buttons() {
    std::vector<Item> items;
    for (const Button* button : Live<Button>()) {
        const SceneObject& object = button->Object();
        const Rect rect = VisiblePart(object);
        if (button->IsInteractable() && !rect.IsEmpty() && PointerRouter::ClickTargetAt(rect.Center()) == &object) {
            items.push_back({object.name, LabelOf(object), rect, true});
        }
    }
    return InReadingOrder(std::move(items));
}

std::vector<Item> Items() {
    std::vector<Item> items = Buttons();
    // A button's label is a text too, so the same words can be listed twice, once for the button
    // and once for the text.
    for (const Text* text : Live<Text>()) {
        if (const Rect rect = VisiblePart(text->Object()); HasWords(text) && !rect.IsEmpty()) {
            items.push_back({text->Object().name, text->GetText(), rect});
        }
    }
    return InReadingOrder(std::move(items));
}

std::string ScreenName() {
    const IUIFlowObject* current = UIFlow::IsCreated() ? UIFlow::Instance().CurrentUI() : nullptr;
    // Going through the reference gives the class of the actual screen, not that of the interface.
    return current ? TypeName(typeid(*current)) : "";
}

} // namespace Kelmo::Sight
