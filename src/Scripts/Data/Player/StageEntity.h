#pragma once

#include "Runtime/DB/Variable/ForeignIntVariable.h"
#include "Scripts/Data/Design/MapValue.h"

namespace Kelmo {

/// The player's progress on one picture. A row that names an unknown picture is kept, and offers no grades.
class StageEntity : public RecordContainer {
public:
    static constexpr std::string_view MAP_NO = "MN", CLEAR_GRADE = "CG", IS_PERFECT = "IP", HAS_SAVING = "SV",
                                      TIME_RECORD = "TC", GRADE_CLEAR_LIST = "GL", IS_OPEND = "IO";

    StageEntity() : StageEntity(0, 0, false, false) {}
    StageEntity(int mapNo, int grade, bool isPerfect, bool isOpened);

    bool IsCleared() const { return ClearGradeMax.AsInt() > 0; }
    /// The best grade cleared; null when there is none, or when the grade table lacks it.
    std::shared_ptr<GradeValue> GetGradeValue() const;

    /// -1 for a grade that the picture does not offer.
    int getGradeIndex(int grade) const;
    bool IsClearedGradeIndex(int index) const;
    bool IsClearedGrade(int grade) const { return IsClearedGradeIndex(getGradeIndex(grade)); }
    /// How many of the picture's grades are cleared.
    int CompleteCount() const;
    /// All of them are.
    bool IsCompleted() const;
    bool HasCheckMedal() const { return IsCompleted() && GradeCount() > 1; }

    /// There is a paused game, with its image.
    bool HasSavedFile() const;

    /// A grade that the picture does not offer is reported, and counts as its first.
    void SetClear(int grade);
    /// Opens the picture and leaves it to the museum to show that.
    void OpenForFirstTime();

    ForeignIntVariable<MapValue> MapNo;
    IntVariable ClearGradeMax;
    /// The picture wears the wings.
    BoolVariable IsPerfect;
    BoolVariable HasSaving;
    /// The best seconds at a grade above 2; 0 for none.
    IntVariable TimeRecord;
    /// One bit for each grade index.
    IntVariable GradeClearList;
    BoolVariable IsOpend;

    // Not saved.
    /// The last clear was the one that earned the check medal.
    bool IsFirstCompleteLevel = false;
    bool IsPerfectOnLastGame = false;
    /// The picture's opening has yet to be shown.
    bool IsFirstOpen = false;

private:
    int GradeCount() const;
};

} // namespace Kelmo
