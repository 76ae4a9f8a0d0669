#pragma once

#include "Runtime/DB/Container/RecordContainer.h"
#include "Runtime/DB/Variable/Scalars.h"

namespace Kelmo {

/// The saved state of one floor.
class FloorEntity : public RecordContainer {
public:
    static constexpr std::string_view VALUE_NO = "VN", IS_OPEND = "IO", IS_COMPLETED = "IC";

    explicit FloorEntity(int floorNo = 0, bool isOpened = false) : ValueNo(floorNo), IsOpend(isOpened) {
        AddManagedColumns({{VALUE_NO, ValueNo}, {IS_OPEND, IsOpend}, {IS_COMPLETED, IsCompleted}});
    }

    IntVariable ValueNo;
    BoolVariable IsOpend;
    /// The floor has earned its wallpaper.
    BoolVariable IsCompleted;
};

} // namespace Kelmo
