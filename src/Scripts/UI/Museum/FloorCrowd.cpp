/*
 * Keeps the visitors of one floor in `VisitorList`, from their arrival to their destruction.
 * `Admit` puts a figure under this object, sizes and places it, and lists it. From then on the
 * group calls reach it: it views pictures, shows emotions, gathers at one cell or walks out.
 * Removal both unlists and destroys it.
 */
#include "Scripts/UI/Museum/FloorCrowd.h"

#include "Engine/Core/Random.h"
#include "Runtime/Tween/ZefTween.h"
#include "Scripts/Data/Player/StageEntity.h"
#include "Scripts/Data/Services/VisitorService.h"
#include "Scripts/UI/Museum/StageCellController.h"
#include "Scripts/Util/StepLog.h"

namespace Kelmo {
namespace {

constexpr int EDGE_X = VisitorController::EDGE_X;
constexpr float FIGURE_SCALE = 6;
constexpr float LEAVING_SPEED = 150;

struct Attractions {
    std::vector<VisitorController::Target> targets;
    int visitorCount = 0;
};

Attractions ListClearedPictures(const TableRow& row) {
    StepLog step("[Track] log  ");
    Attractions found;
    for (const auto& tableCell : row.Cells) {
        step.Begin(3);
        auto& cell = tableCell->Object().RequireComponent<StageCellController>();
        step.Begin(4);
        // A cell without a picture counts as grade 0 and is left out, like one that is not
        // cleared.
        if (const int grade = cell.MapValue ? cell.MapValue->Entity().ClearGradeMax.AsInt() : 0; grade > 0) {
            // The target's number grows with the square of the grade, the crowd only with the
            // grade itself: grades 1 and 3 give the numbers 1 and 9, and four visitors.
            found.targets.push_back({cell, grade * grade});
            found.visitorCount += grade;
        }
    }
    return found;
}

} // namespace

// Without a cleared picture the count is 0, so no visitor is ever sent off with an empty list of
// targets.
void FloorCrowd::createVisitors(const TableRow& row, bool isRandomPosition) {
    const auto [targets, visitorCount] = ListClearedPictures(row);
    for (int i = 0; i < visitorCount; ++i) {
        const float x =
            isRandomPosition ? static_cast<float>(Random::Range(-EDGE_X, EDGE_X)) : VisitorController::RandomEdge();
        createVisitor(x).StartAutoViewing(targets);
    }
}

VisitorController& FloorCrowd::getVisitorLastTaken(float x) {
    auto& taken = VisitorService::takenVisitors();
    if (taken.empty()) {
        return createVisitor(x);
    }
    // Uses up the list from its end, and makes a new visitor when it is empty. The entry is popped
    // only after `Create` has read it, as the reference into the list ends with the pop.
    VisitorController& visitor = Admit(VisitorController::Create(*taken.back()), x);
    taken.pop_back();
    return visitor;
}

VisitorController& FloorCrowd::Admit(VisitorController& visitor, float x) {
    visitor.Object().SetParent(Object(), Keep::Local);
    visitor.SetHumanSizeRandom(FIGURE_SCALE);
    visitor.SetPosition(x, FEET_Y);
    VisitorList.emplace_back(visitor);
    return visitor;
}

// Destroys only what was still listed, so a second call for the same visitor does nothing. Pass a
// reference held elsewhere, not an element of `VisitorList`, since erasing shifts the elements.
void FloorCrowd::Remove(const Ref<VisitorController>& visitor) {
    if (std::erase(VisitorList, visitor) > 0) {
        visitor->Destroy();
    }
}

void FloorCrowd::RemoveAllVisitor() {
    for (const auto& visitor : VisitorList) {
        visitor->Destroy();
    }
    VisitorList.clear();
}

void FloorCrowd::ShowEmotions() const {
    for (const auto& visitor : VisitorList) {
        visitor->SetEmotionRandom();
    }
}

void FloorCrowd::GatherAt(StageCellController& cell) const {
    for (const auto& visitor : VisitorList) {
        visitor->StartAutoViewing({{cell, 1}});
    }
}

Tween& FloorCrowd::PlayVisitorsMoveOutTween() {
    Tween& leaving = ZefTween::Spawn();
    for (const auto& visitor : VisitorList) {
        // Ends whatever the visitor was doing, which would otherwise compete with the walk out.
        visitor->CancelTween();
        // Right of the middle they leave by the right edge; at 0 or less, by the left.
        Tween& walk = visitor->PlayWalkTween(visitor->LocalPosition().x > 0 ? EDGE_X : -EDGE_X, LEAVING_SPEED);
        // The callback holds its own copy of the reference, so it stays valid when the list
        // shrinks as the visitors leave one by one.
        leaving.AddChild(walk.SubscribeComplete({this, [this, visitor] { Remove(visitor); }}));
    }
    return leaving.Play();
}

} // namespace Kelmo
