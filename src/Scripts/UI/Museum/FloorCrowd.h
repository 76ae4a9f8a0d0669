#pragma once

#include "Runtime/TableView/TableRow.h"
#include "Scripts/UI/Museum/VisitorController.h"

namespace Kelmo {

/// The visitors of one floor. They are the children of its object.
class FloorCrowd : public Component {
public:
    /// How far above this object they stand.
    static constexpr float FEET_Y = 10;

    /// One visitor for each grade earned on the row's pictures, anywhere on the floor or coming in from its ends.
    void createVisitors(const TableRow& row, bool isRandomPosition);
    /// One more, standing at x: the latest that the player has drawn and not yet seen here, if there is one.
    VisitorController& getVisitorLastTaken(float x);
    void RemoveAllVisitor();

    void ShowEmotions() const;
    /// From now on everyone wanders around this one picture.
    void GatherAt(StageCellController& cell) const;
    /// Everyone walks to the nearer end of the floor and is removed there.
    Tween& PlayVisitorsMoveOutTween();

private:
    VisitorController& createVisitor(float x) { return Admit(VisitorController::Create(), x); }
    VisitorController& Admit(VisitorController& visitor, float x);
    void Remove(const Ref<VisitorController>& visitor);

    std::vector<Ref<VisitorController>> VisitorList;
};

} // namespace Kelmo
