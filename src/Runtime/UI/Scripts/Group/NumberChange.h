#pragma once

#include "Engine/UI/Text.h"
#include "Runtime/DB/Variable/Scalars.h"

namespace Kelmo {

/// A number that a plus and a minus button step within its limits.
class NumberChange : public Component {
public:
    void Add() { Step(gapValue); }
    void Sub() { Step(-int64_t{gapValue}); }

    int minValue = 0;
    int maxValue = 0;
    int gapValue = 0;
    std::string valueFormat = "{0}";
    Ref<Text> valueText;
    /// The limits hold only for the steps.
    IntVariable Value;

protected:
    void Awake() override;

private:
    void Step(int64_t amount);
};

} // namespace Kelmo
