#pragma once

#include "Runtime/Singleton/ComponentHardBase.h"

namespace Kelmo {

/// Placed in the scene for platform matters: it reports the quit, with the screen that the player was on.
class SDKManager : public ComponentHardBase<SDKManager> {
public:
    /// A desktop has no tracking permission to ask for, and no API level to tell.
    static void ReqeustAtt() {}
    static int GetSDKLevel() { return UNKNOWN_SDK_LEVEL; }

    /// While the tuning asks for one difficulty: leaves every small picture with grade 1 alone, in memory.
    static void setupABTestOnlyOnedifficulty();

protected:
    void Awake() override { Object().name = "SDKManager"; }
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;

private:
    static constexpr int UNKNOWN_SDK_LEVEL = 999;

    static void setMapToOneDefficulty(int mapNo, int grade);
};

} // namespace Kelmo
