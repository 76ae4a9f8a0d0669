#pragma once

#include "Engine/Render/DrawList.h"

namespace Kelmo {

/// Where a frame differs from the one that was presented before it, so that a display may draw only there and keep
/// the rest.
struct Damage {
    /// More rectangles are merged until there are this many.
    static constexpr size_t MOST_RECTS = 8;

    static Damage Whole() { return {}; }

    /// Everything must be drawn: the frame before it is not there to keep, or most of it changed.
    bool isWhole = true;
    /// Unless `isWhole`: in whole pixels, within the frame, none touching another; none when nothing changed.
    std::vector<Rect> rects;
};

/// Compares the draw lists of two frames. Once its buffers are warm it allocates nothing.
///
/// The quads that the two lists share in the same order are left out; the rest, old and new, are the damage. So a
/// pixel outside it is covered by the same quads in the same order in both frames, and keeps its colour. A plain fill
/// that only grew or shrank damages just its edges.
class DamageFinder {
public:
    /// A damage that covers more than this share of the frame is taken to be all of it.
    static constexpr float WHOLE_SHARE = 0.6f;
    /// How far a changed fill is looked for among the old quads, which keeps the search short when much has changed.
    static constexpr size_t FILLS_PAIRED_IN_A_RUN = 16;

    /// The damage is good until the next call.
    const Damage& Find(const DrawList& before, const DrawList& after);

private:
    /// Marks in `isKeptBefore` and `isKeptAfter` a long run of quads that both lists hold in the same order.
    void MatchInOrder(std::span<const Quad> before, std::span<const Quad> after);
    /// A plain fill that only moved its edges, as a dim around a growing hole does, and keeps its place among the kept
    /// quads, damages only where just one of its two rectangles lies. Such pairs are marked as kept.
    void AddResizedFills(std::span<const Quad> before, std::span<const Quad> after, const Rect& frame);
    void AddDifference(const Quad& before, const Quad& after, const Rect& frame);
    void AddChanged(std::span<const Quad> quads, const std::vector<bool>& isKept, const Rect& frame);
    void Add(Rect rect);
    void MergeClosestPair();

    Damage damage;
    /// That of the rectangles so far; past the most, the damage is whole and the search stops.
    float damagedArea = 0;
    float mostArea = 0;
    // Kept for their memory.
    /// The table of old quads has this many slots for each, so that a probe soon comes to an empty one.
    static constexpr size_t SLOTS_PER_QUAD = 2;

    std::vector<int> slots;
    std::vector<size_t> hashesBefore;
    std::vector<int> matchOfAfter;
    std::vector<int> runEnds;
    std::vector<int> runPrevious;
    std::vector<bool> isUsedBefore;
    std::vector<bool> isKeptBefore;
    std::vector<bool> isKeptAfter;
};

} // namespace Kelmo
