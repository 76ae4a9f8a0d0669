#pragma once

#include "Engine/Services/EventData.h"

namespace Kelmo {

/// What one clear came to. It is the clear popup's parameter and the data of the event "ClearStage".
struct ClearParam {
    EventData ToEventData() const {
        return {
            {"No", no},     {"MapOrder", mapOrder},   {"IsPerfect", isPerfect},       {"Grade", grade},
            {"Time", time}, {"RewardGem", rewardGem}, {"SessionCount", sessionCount}, {"CompleteCount", completeCount}};
    }

    int no = 0;
    int mapOrder = 0;
    bool isPerfect = false;
    int grade = 0;
    /// Seconds of play.
    int time = 0;
    /// The gems dug in this game.
    int rewardGem = 0;
    int sessionCount = 0;
    /// How many of the picture's grades are cleared now.
    int completeCount = 0;
};

} // namespace Kelmo
