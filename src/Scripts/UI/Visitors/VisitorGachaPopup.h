#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Runtime/DB/ModelBinder.h"
#include "Runtime/Tween/Tween.h"
#include "Runtime/UIFlow/Screen.h"

namespace Kelmo {

class SoundManager;
enum class VisitorGrade;

/// The elevator out of which a drawn visitor steps. Enter it with `OpenMode::Overlap` and a `VisitorGrade`: it draws
/// at once, for a ticket of that grade or else for dia, and then offers another draw.
class VisitorGachaPopup : public Screen {
public:
    void OnOpenedUI(IUIFlowObject* fromUI, const std::any& parameter) override;
    OnCloseUIResult OnClosedUI(IUIFlowObject* fromUI, Action<> finishCallback, const std::any& parameter) override;

    void Gacha();
    void Close();
    void SetWallPaper(SpritePtr sprite) { wallPaper->sprite = std::move(sprite); }

    /// Offers another draw only when the player can pay for it. Every opening clears it, so set it after entering.
    bool IsHideGachaOnNotEnough = false;

    Ref<Image> resultImage;
    Ref<Button> gachaButton;
    Ref<Button> closeButton;
    Ref<Text> priceText;
    Ref<Image> priceIcon;
    Ref<Text> ticketCountText;
    Ref<SceneObject> ticketBadge;
    Ref<SoundManager> soundManager;
    /// As seen from inside. Both are closed at their local origin.
    Ref<Image> leftDoor;
    Ref<Image> rightDoor;
    /// Behind the doors, and in front of them.
    Ref<SceneObject> inEvLayer;
    Ref<SceneObject> outEvLayer;
    Ref<SceneObject> ev;
    Ref<Image> wallPaper;

private:
    void Appear();
    void ShowPrice();
    void HideButtons();
    void PutResultInside();
    void OfferNextDraw();

    void PlayArrival(const std::vector<SpritePtr>& walk);
    Tween& Bounce() const;
    Tween& SlideDoors(float from, float to) const;
    Tween& WalkOut(const std::vector<SpritePtr>& walk) const;

    VisitorGrade mode{};
    ModelBinder ticketBinder;
};

} // namespace Kelmo
