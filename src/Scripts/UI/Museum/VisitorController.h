#pragma once

#include "Engine/UI/Image.h"
#include "Runtime/Pooling/IPullingObject.h"
#include "Runtime/Tween/TweenTracker.h"

namespace Kelmo {

class StageCellController;
class VisitorEntity;
struct Visitor;

/// A pooled figure that strolls from picture to picture: someone of the player's collection, or a silhouette.
class VisitorController : public Component, public IPullingObject {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Visitor";
    /// How far from a floor's middle visitors come and go.
    static constexpr int EDGE_X = 500;

    struct Target {
        Ref<StageCellController> cell;
        int weight;
    };

    /// Starts an empty pool, whose free views wait under that object.
    static void CreatePuller(Ref<SceneObject> pullLayer);
    /// Lists anew who may appear: the collection, and silhouettes for the visitors earned beyond it.
    static void SetVisitors();
    /// The next listed figure that is on no floor, else a new silhouette.
    static VisitorController& Create();
    static VisitorController& Create(const VisitorEntity& collected);
    static float RandomEdge();

    void ReadyPulling() override;
    void ReadyUsing() override;
    /// Gives the view back to the pool.
    void Destroy();

    /// A stature and a shade of its own, around that scale.
    void SetHumanSizeRandom(float baseScale);
    void SetEmotionRandom();
    Vec2 LocalPosition() const { return Object().AnchoredPosition(); }
    void SetPosition(float x, float y) const { Object().SetAnchoredPosition({x, y}); }

    /// Wanders among the pictures, each as often as its weight says. It rests while it is hidden.
    void StartAutoViewing(std::vector<Target> targets);
    Tween& PlayWalkTween(float targetX, float speed);
    /// Stops it, and ends its wandering.
    void CancelTween();

    Ref<Image> sprite;
    Ref<Image> icon;

protected:
    void OnEnable() override { ResumeViewing(); }
    void OnDisable() override { tracker.Cancel(); }

private:
    static VisitorController& Create(std::shared_ptr<Visitor> figure);

    void ResumeViewing();
    void WalkOnAfter(Tween& wait);
    void WalkOn();
    float ChooseTargetX() const;
    void Linger(float x);
    void Stand() const;

    std::shared_ptr<Visitor> model;
    float scale = 1;
    std::vector<Target> moveTargetList;
    /// A visitor does one thing at a time: it walks or it waits.
    TweenTracker tracker;
};

} // namespace Kelmo
