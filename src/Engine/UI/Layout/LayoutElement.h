#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/UI/Layout/Axis.h"

#include <array>

namespace Kelmo {

/// Tells the parent's layout group what size to give this object, or to leave it alone.
class LayoutElement : public Component {
public:
    /// Empty until it is set; the object then keeps the size it has.
    std::optional<float> PreferredSize(Axis axis) const { return preferred.at(static_cast<size_t>(axis)); }
    void SetPreferredSize(Axis axis, float size);

    /// These two read 0 until they are set.
    float PreferredWidth() const { return PreferredSize(Axis::Horizontal).value_or(0); }
    float PreferredHeight() const { return PreferredSize(Axis::Vertical).value_or(0); }
    void SetPreferredWidth(float width) { SetPreferredSize(Axis::Horizontal, width); }
    void SetPreferredHeight(float height) { SetPreferredSize(Axis::Vertical, height); }

    bool IgnoresLayout() const { return ignoresLayout; }
    void SetIgnoreLayout(bool ignore);

private:
    std::array<std::optional<float>, 2> preferred;
    bool ignoresLayout = false;
};

} // namespace Kelmo
