#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/Data/Kinds.h"

namespace Kelmo {

class FloorValue;

/// The shade over a locked floor, with the plaque that tells what opens it. It stays hidden while all floors are open.
class FloorLock : public Component {
public:
    void setOpenCondition(const FloorValue& floor);

    Ref<Image> openConditionPanel;
    Ref<Image> openConditionIcon;
    Ref<Text> openConditionCountText;
    Color conditionStarColor;
    Color conditionAdsColor;
    Color conditionVipColor;
    Color conditionDiaColor;

private:
    void ShowCondition(GoodsType type, int count) const;
    void SetTint(Color color) const;
};

} // namespace Kelmo
