#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Runtime/Singleton/ComponentSoftBase.h"
#include "Runtime/Tween/TweenTracker.h"

namespace Kelmo {
namespace Oradel::UI {

/// The blocker was left on.
class DimmedExepction : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// The image over the whole scene that blocks input while anything asks for it. Requests are counted: each `Enable`
/// needs its `Disable`. The last tint and message stay until no request is left.
class DimmedManager : public ComponentSoftBase<DimmedManager> {
public:
    /// No animation holds the blocker for longer: a quit after so long reports it as left on.
    static constexpr int LONGEST_BLOCK_FRAMES = 180;

    /// While a fade runs, the tint is left to it.
    void Enable(Color color = Colors::CLEAR, std::string_view text = {});
    void Disable() { SetDimmedCount(count - 1); }

    int dimmedCount() const { return count; }
    /// It never goes below 0.
    void SetDimmedCount(int value);
    /// Whether input is blocked.
    bool IsEnabled() const { return count > 0; }
    int LastDimmedFrame() const { return lastDimmedFrame; }

    /// Fades the tint. The caller holds a request meanwhile.
    Tween& PlayAlphaTween(Color color, float fromAlpha, float toAlpha, float time);

    /// Authored disabled.
    Ref<Image> image;
    Ref<Text> message;

protected:
    void OnApplicationQuit() override;

private:
    int count = 0;
    int lastDimmedFrame = 0;
    TweenTracker tweenTracker;
};

} // namespace Oradel::UI

/// The game's blocker; the library's dimmer of the same name keeps to its namespace.
using Oradel::UI::DimmedManager;

} // namespace Kelmo
