#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Runtime/DB/ModelBinder.h"
#include "Runtime/Singleton/ComponentSoftBase.h"
#include "Runtime/Startup/IClassInitializerObject.h"

namespace Kelmo {

/// The bar along the top, with the player's stars, crowns, wings, dia and gold.
class GoodsDisplayManager : public ComponentSoftBase<GoodsDisplayManager>, public IClassInitializerObject {
public:
    void Initialize() override { Object().SetActive(true); }
    void Deinitialize() override {}

    void Enable() { Show(true); }
    /// Dia and gold alone, without the way into the exchange.
    void EnablePropertyOnly() { Show(false); }
    void Disable() { Object().SetActive(false); }

    /// Puts the exchange in the place of the current screen.
    void OpenShop();

    Ref<Text> starCount;
    Ref<Text> crownCount;
    Ref<Text> wingCount;
    Ref<Text> diaCount;
    Ref<Text> goldCount;
    Ref<Button> shopButton;
    /// Holds the stars, crowns and wings.
    Ref<SceneObject> artifactLayer;

protected:
    void Awake() override;

private:
    void Show(bool isWhole);

    ModelBinder binder;
};

} // namespace Kelmo
