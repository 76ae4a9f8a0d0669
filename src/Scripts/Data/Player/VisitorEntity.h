#pragma once

#include "Runtime/DB/Variable/ForeignIntVariable.h"
#include "Scripts/Data/Design/VisitorValue.h"

namespace Kelmo {

/// How often one kind of visitor has been collected.
class VisitorEntity : public RecordContainer {
public:
    static constexpr std::string_view VISITOR_NO = "VN";

    explicit VisitorEntity(int visitorNo = 0);

    /// Its record is null for a kind that this version of the game does not know.
    ForeignIntVariable<VisitorValue> VisitorNo;
    IntVariable Count;
};

} // namespace Kelmo
