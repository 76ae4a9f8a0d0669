#pragma once

#include "Engine/Core/Random.h"
#include "Engine/Scene/Transform.h"

#include <ranges>

namespace Kelmo::ZefUtilExtensions {

/// Shuffles in place and gives the list back.
template <std::ranges::random_access_range List>
List& Shuffle(List& list) {
    const auto first = std::ranges::begin(list);
    for (int count = static_cast<int>(std::ranges::distance(list)); count > 1; --count) {
        std::ranges::iter_swap(first + Random::Range(0, count), first + (count - 1));
    }
    return list;
}

/// The rectangle's width and height in world units, as differences of its corners' coordinates.
inline Vec2 CalculateSize(const Transform& rectangle) {
    const Affine& world = rectangle.LocalToWorld();
    return Vec2{world.xAxis.x, world.yAxis.y} * rectangle.Size();
}

} // namespace Kelmo::ZefUtilExtensions
