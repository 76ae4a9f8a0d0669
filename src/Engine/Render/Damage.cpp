/*
 * Works out which rectangles of a frame must be drawn again by comparing its quads with those of
 * the frame before. `Find` cuts off the equal quads at both ends of the lists, pairs what it can
 * of the middle, and turns the quads left over, old and new, into pixels. Matching fills the two
 * `isKept` lists, the pairing of resized fills adds to them, and `AddChanged` skips what they
 * mark, so the steps must keep this order. `Add` joins rectangles that touch and sums their area,
 * which decides whether the whole frame is drawn instead.
 */
#include "Engine/Render/Damage.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace Kelmo {
namespace {

/// Of what most often tells two quads apart; equal quads are still compared whole.
size_t HashOf(const Quad& quad) {
    constexpr uint64_t PRIME = 0x100000001b3;
    auto hash = static_cast<uint64_t>(std::bit_cast<uintptr_t>(quad.image));
    for (const float value : {quad.place.origin.x, quad.place.origin.y, quad.place.xAxis.x, quad.place.yAxis.y}) {
        // The bits of 0 and -0 differ although the floats are equal. Quads that differ only so may
        // go unpaired, which enlarges the damage but leaves none out.
        hash = (hash ^ std::bit_cast<uint32_t>(value)) * PRIME;
    }
    return static_cast<size_t>((hash ^ std::bit_cast<uint32_t>(quad.tint)) * PRIME);
}

/// True when they overlap or share an edge.
bool Touch(const Rect& a, const Rect& b) {
    const Rect both = a.Intersection(b);
    return both.min.x <= both.max.x && both.min.y <= both.max.y;
}

/// The whole pixels that a quad may touch.
Rect PixelsOf(const Quad& quad, const Rect& frame) {
    const Rect area = quad.ClippedBounds().Intersection(frame);
    // Rounds outwards: a quad from 10.2 to 19.5 takes the pixels from 10 to 20.
    return area.IsEmpty() ? Rect{} : Rect{glm::floor(area.min), glm::ceil(area.max)};
}

/// Both are an upright rectangle of one colour, the same, which their clips may cut.
bool AreLikeFills(const Quad& a, const Quad& b) {
    return a.image == b.image && a.image->size == Vec2Int{1, 1} && a.tint == b.tint && a.IsUpright() && b.IsUpright();
}

} // namespace

const Damage& DamageFinder::Find(const DrawList& before, const DrawList& after) {
    damage.rects.clear();
    damage.isWhole = before.size != after.size || before.background != after.background;
    if (damage.isWhole) {
        return damage;
    }
    std::span<const Quad> old = before.quads;
    std::span<const Quad> now = after.quads;
    const auto firstChange = std::ranges::mismatch(old, now);
    const auto start = static_cast<size_t>(firstChange.in1 - old.begin());
    old = old.subspan(start);
    now = now.subspan(start);
    // Runs on what the first cut left, so that no quad counts for both ends. With A, A before and
    // A after, the front takes one pair and the back finds none, which leaves one old A as damage.
    const auto lastChange = std::mismatch(old.rbegin(), old.rend(), now.rbegin(), now.rend());
    old = old.first(static_cast<size_t>(lastChange.first.base() - old.begin()));
    now = now.first(static_cast<size_t>(lastChange.second.base() - now.begin()));

    MatchInOrder(old, now);
    const Rect frame{{0, 0}, after.size};
    damagedArea = 0;
    mostArea = WHOLE_SHARE * frame.Area();
    AddResizedFills(old, now, frame);
    AddChanged(old, isKeptBefore, frame);
    AddChanged(now, isKeptAfter, frame);
    if (damagedArea > mostArea) {
        damage.isWhole = true;
        damage.rects.clear();
    }
    return damage;
}

void DamageFinder::MatchInOrder(std::span<const Quad> before, std::span<const Quad> after) {
    // Each new quad is paired with the first unpaired old one that equals it, found in a table of open addresses...
    const size_t mask = std::bit_ceil(std::max(SLOTS_PER_QUAD * before.size(), size_t{1})) - 1;
    // The mask keeps only low bits, so the high half is folded into them first. Three old quads
    // ask for six slots and get eight, a mask of 7; with none there is still one empty slot to end
    // a probe.
    const auto slotOf = [mask](size_t hash) { return (hash ^ hash >> 32) & mask; };
    slots.assign(mask + 1, -1);
    hashesBefore.clear();
    for (size_t i = 0; i < before.size(); ++i) {
        const size_t hash = hashesBefore.emplace_back(HashOf(before[i]));
        size_t slot = slotOf(hash);
        while (slots[slot] >= 0) {
            slot = (slot + 1) & mask;
        }
        slots[slot] = static_cast<int>(i);
    }
    isUsedBefore.assign(before.size(), false);
    matchOfAfter.assign(after.size(), -1);
    for (size_t j = 0; j < after.size(); ++j) {
        const size_t hash = HashOf(after[j]);
        // Old quads of one hash lie along the probe in the order of the list.
        for (size_t slot = slotOf(hash); slots[slot] >= 0; slot = (slot + 1) & mask) {
            const auto i = static_cast<size_t>(slots[slot]);
            // An old quad is used once, so that of two equal new quads the second needs a second
            // old one.
            if (!isUsedBefore[i] && hashesBefore[i] == hash && before[i] == after[j]) {
                isUsedBefore[i] = true;
                matchOfAfter[j] = slots[slot];
                break;
            }
        }
    }
    // ...and of those pairs, the longest run whose old quads are in order too is kept.
    runEnds.clear();
    runPrevious.assign(after.size(), -1);
    for (int j = 0; j < std::ssize(after); ++j) {
        const int match = matchOfAfter[static_cast<size_t>(j)];
        if (match < 0) {
            continue;
        }
        // `runEnds[k]` is the new quad that ends a run of k + 1 pairs with the lowest old index
        // found so far, which leaves the most room to go on. For the matches 2, 0, 1, the 0
        // replaces the 2, the 1 is appended after it, and the run kept is 0, 1.
        const auto place = std::ranges::lower_bound(runEnds, match, std::less{},
                                                    [this](int end) { return matchOfAfter[static_cast<size_t>(end)]; });
        if (place != runEnds.begin()) {
            runPrevious[static_cast<size_t>(j)] = *std::prev(place);
        }
        if (place == runEnds.end()) {
            runEnds.push_back(j);
        } else {
            *place = j;
        }
    }
    isKeptBefore.assign(before.size(), false);
    isKeptAfter.assign(after.size(), false);
    // Only the last quad of the longest run is known here; the links lead back from it to the
    // first.
    for (int j = runEnds.empty() ? -1 : runEnds.back(); j >= 0; j = runPrevious[static_cast<size_t>(j)]) {
        isKeptAfter[static_cast<size_t>(j)] = true;
        isKeptBefore[static_cast<size_t>(matchOfAfter[static_cast<size_t>(j)])] = true;
    }
}

void DamageFinder::AddResizedFills(std::span<const Quad> before, std::span<const Quad> after, const Rect& frame) {
    const auto nextKept = [](const std::vector<bool>& isKept, size_t from) {
        return static_cast<size_t>(std::find(isKept.begin() + static_cast<std::ptrdiff_t>(from), isKept.end(), true) -
                                   isKept.begin());
    };
    // The k-th kept old quad is the k-th kept new one, so the runs between them lie in the same place in both lists.
    for (size_t i = 0, j = 0; i < before.size() && j < after.size();) {
        const size_t oldEnd = nextKept(isKeptBefore, i);
        const size_t newEnd = nextKept(isKeptAfter, j);
        // Pairs are taken in the order of both lists, so that fills over each other keep their order too.
        size_t from = i;
        for (size_t now = j; now < newEnd; ++now) {
            for (size_t old = from; old < std::min(oldEnd, from + FILLS_PAIRED_IN_A_RUN); ++old) {
                if (AreLikeFills(before[old], after[now])) {
                    AddDifference(before[old], after[now], frame);
                    isKeptBefore[old] = isKeptAfter[now] = true;
                    from = old + 1;
                    break;
                }
            }
        }
        // Steps over the kept quad that ended both runs. The marks set above lie behind it, so the
        // next search cannot take them for its end.
        i = oldEnd + 1;
        j = newEnd + 1;
    }
}

void DamageFinder::AddDifference(const Quad& before, const Quad& after, const Rect& frame) {
    // The pixels that both fills cover keep their colour. If a fill grows from 0..10 to 0..14 in
    // x, this is 0..10: the old one adds nothing and the new one adds 10..14.
    const Rect both = before.CoveredPixels().Intersection(after.CoveredPixels()).Intersection(frame);
    for (const Rect& pixels : {PixelsOf(before, frame), PixelsOf(after, frame)}) {
        if (pixels.IsEmpty()) {
            continue;
        }
        if (!pixels.Overlaps(both)) {
            Add(pixels);
            continue;
        }
        for (const Rect& part : Surround(pixels, pixels.Intersection(both))) {
            if (!part.IsEmpty()) {
                Add(part);
            }
        }
    }
}

void DamageFinder::AddChanged(std::span<const Quad> quads, const std::vector<bool>& isKept, const Rect& frame) {
    // Stops early once there is too much, since `Find` then drops the rectangles anyway.
    for (size_t i = 0; i < quads.size() && damagedArea <= mostArea; ++i) {
        if (!isKept[i]) {
            if (const Rect pixels = PixelsOf(quads[i], frame); !pixels.IsEmpty()) {
                Add(pixels);
            }
        }
    }
}

void DamageFinder::Add(Rect rect) {
    std::vector<Rect>& rects = damage.rects;
    for (size_t i = 0; i < rects.size();) {
        if (Touch(rects[i], rect)) {
            damagedArea -= rects[i].Area();
            rect = rect.Union(rects[i]);
            rects[i] = rects.back();
            rects.pop_back();
            // The grown rectangle may now touch one that was passed over before, so the search
            // starts again. Since the rectangles in the list stay apart, the sum of their areas
            // counts no pixel twice.
            i = 0;
        } else {
            ++i;
        }
    }
    rects.push_back(rect);
    damagedArea += rect.Area();
    // The merge takes two away and adds one back, so the call of `Add` within it starts below the
    // limit and does not come here again.
    if (rects.size() > Damage::MOST_RECTS) {
        MergeClosestPair();
    }
}

void DamageFinder::MergeClosestPair() {
    std::vector<Rect>& rects = damage.rects;
    std::pair<size_t, size_t> closest{0, 1};
    float leastWaste = INFINITY;
    for (size_t a = 0; a < rects.size(); ++a) {
        for (size_t b = a + 1; b < rects.size(); ++b) {
            // The pixels that would be drawn for nothing: two unit squares in a row with a gap of
            // one between them have a union of 3 and waste 1.
            const float waste = rects[a].Union(rects[b]).Area() - rects[a].Area() - rects[b].Area();
            if (waste < leastWaste) {
                leastWaste = waste;
                closest = {a, b};
            }
        }
    }
    const Rect merged = rects[closest.first].Union(rects[closest.second]);
    damagedArea -= rects[closest.first].Area() + rects[closest.second].Area();
    // The later index goes first, because erasing the earlier one would shift it.
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(closest.second));
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(closest.first));
    // The union may reach others in the list, so it goes through `Add` to be joined with them.
    Add(merged);
}

} // namespace Kelmo
