#pragma once

#include "Engine/Core/Bitmap.h"

#include <deque>
#include <functional>
#include <unordered_map>

namespace Kelmo {

enum class Filter { Smooth, Point };

/// One texture of a GPU. Quads in a row whose images share a page take one draw call.
struct AtlasPage {
    int index;
    /// Grows taller as images are added. The images already there keep their places, but a display that holds the
    /// page in a texture of the old size must upload them again: the atlas says so through `AtlasImage::isUploaded`.
    Vec2Int size;
    Filter filter;
};

/// An image with its place on a page. Its pixels are not made until a display asks for them.
class AtlasImage {
public:
    /// The free pixels on every side of an image, where a display repeats its edge so that filtering stays inside it.
    static constexpr int GUTTER = 1;

    /// With premultiplied alpha, which filters without dark fringes. If painting fails, that is logged and the image is
    /// transparent.
    Bitmap Paint() const;

    Vec2Int size{};
    const AtlasPage* page = nullptr;
    Vec2Int position{};
    /// Gives the pixels with straight alpha.
    std::function<Bitmap()> painter;

    // What a display has done with the image; kept here, it is forgotten together with the image.
    mutable bool isUploaded = false;
    mutable Bitmap painted;
};

/// Finds room for the images that frames are made of, and remembers them by key.
class Atlas {
public:
    static constexpr int PAGE_SIDE = 2048;
    /// A larger image needs a page to itself.
    static constexpr int MAX_SHARED_SIDE = PAGE_SIDE - 2 * AtlasImage::GUTTER;

    struct Key {
        uint64_t content;
        Vec2Int size;
        int variant;

        bool operator==(const Key&) const = default;
    };

    /// The image stays where it is until `BeginFrame` empties the atlas.
    const AtlasImage* Find(const Key& key) const;
    const AtlasImage& Add(const Key& key, Vec2Int size, Filter filter, std::function<Bitmap()> painter);

    /// Empties the atlas, and says so, once it has spilled onto a further page and holds much more than one frame
    /// needs. The frames that follow fill it again with what is still in use.
    bool BeginFrame();

private:
    /// The top of what a page holds over its columns from `x` to where the next span begins.
    struct Span {
        int x;
        int top;
    };

    /// Puts each image as low as it fits on the skyline of those before it.
    struct Page : AtlasPage {
        /// Where an image would lie, over the spans from `first` to before `end`.
        struct Fit {
            Vec2Int corner;
            size_t first;
            size_t end;
        };

        std::optional<Vec2Int> Reserve(Vec2Int room);
        std::optional<Fit> LowestFit(Vec2Int room) const;

        /// What `size` may grow to.
        Vec2Int capacity;
        std::vector<Span> skyline{Span{}};
        int usedHeight = 0;
    };

    struct KeyHash {
        size_t operator()(const Key& key) const;
    };

    void FindRoom(AtlasImage& image, Filter filter);
    void ForgetUploads(const Page& page);

    std::unordered_map<Key, AtlasImage, KeyHash> images;
    std::deque<Page> pages;
    int64_t usedArea = 0;
    /// What the first frame after the last emptying took; none during that frame.
    std::optional<int64_t> neededArea;
    bool hasSpilled = false;
};

} // namespace Kelmo
