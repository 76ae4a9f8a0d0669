#include "Engine/Render/Atlas.h"

#include "Engine/Core/Log.h"

#include <bit>

namespace Kelmo {
namespace {

/// Pixel art is small.
constexpr int POINT_PAGE_SIDE = 512;
/// Shelves come in heights that are multiples of this, so that similar images share one.
constexpr int SHELF_STEP = 8;
/// A page starts this tall, and doubles its height whenever its shelves need more: a texture as big as the page may
/// grow would mostly lie empty, and each growth makes a display upload the page's images again.
constexpr int FIRST_PAGE_HEIGHT = 64;
/// How many times one frame's need the atlas may hold. Above 1, a frame that fills a page does not empty it forever.
constexpr int SLACK = 2;

uint8_t Times(uint8_t channel, uint8_t alpha) {
    return static_cast<uint8_t>((channel * alpha + 127) / 255);
}

} // namespace

Bitmap AtlasImage::Paint() const {
    Bitmap bitmap;
    RunLogged([&] { bitmap = painter(); });
    if (bitmap.size != size) {
        return Bitmap(size);
    }
    for (Color32& pixel : bitmap.pixels) {
        pixel = {Times(pixel.r, pixel.a), Times(pixel.g, pixel.a), Times(pixel.b, pixel.a), pixel.a};
    }
    return bitmap;
}

const AtlasImage* Atlas::Find(const Key& key) const {
    const auto found = images.find(key);
    return found == images.end() ? nullptr : &found->second;
}

const AtlasImage& Atlas::Add(const Key& key, Vec2Int size, Filter filter, std::function<Bitmap()> painter) {
    AtlasImage& image = images[key] = {.size = size, .painter = std::move(painter)};
    FindRoom(image, filter);
    usedArea += int64_t{size.x} * size.y;
    return image;
}

bool Atlas::BeginFrame() {
    neededArea = neededArea.value_or(usedArea);
    if (!hasSpilled || usedArea <= SLACK * *neededArea) {
        return false;
    }
    *this = {};
    return true;
}

void Atlas::FindRoom(AtlasImage& image, Filter filter) {
    const Vec2Int room = image.size + 2 * AtlasImage::GUTTER;
    for (size_t index = 0;; ++index) {
        if (index == pages.size()) {
            const Vec2Int capacity = glm::max(room, Vec2Int(filter == Filter::Point ? POINT_PAGE_SIDE : PAGE_SIDE));
            hasSpilled = hasSpilled || std::ranges::count(pages, filter, &Page::filter) > 0;
            pages.push_back({{static_cast<int>(index), {capacity.x, 0}, filter}, capacity});
        }
        Page& page = pages[index];
        const int height = page.size.y;
        if (const auto corner = page.filter == filter ? page.Reserve(room) : std::nullopt) {
            image.page = &page;
            image.position = *corner + AtlasImage::GUTTER;
            if (page.size.y != height) {
                ForgetUploads(page);
            }
            return;
        }
    }
}

void Atlas::ForgetUploads(const Page& page) {
    for (const auto& [key, image] : images) {
        if (image.page == &page) {
            image.isUploaded = false;
        }
    }
}

std::optional<Vec2Int> Atlas::Page::Reserve(Vec2Int room) {
    const int height = (room.y + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& other) {
        return other.height >= room.y && other.height <= height + height / 4 && other.next.x + room.x <= size.x;
    });
    if (shelf == shelves.end()) {
        if (room.x > size.x || usedHeight + room.y > capacity.y) {
            return std::nullopt;
        }
        shelf = shelves.insert(shelf, {{0, usedHeight}, std::min(height, capacity.y - usedHeight)});
        usedHeight += shelf->height;
        size.y = std::min(std::bit_ceil(static_cast<unsigned>(std::max(usedHeight, FIRST_PAGE_HEIGHT))),
                          static_cast<unsigned>(capacity.y));
    }
    return std::exchange(shelf->next, shelf->next + Vec2Int{room.x, 0});
}

size_t Atlas::KeyHash::operator()(const Key& key) const {
    constexpr uint64_t MIXER = 0x9e3779b97f4a7c15;
    uint64_t hash = key.content;
    for (const int part : {key.size.x, key.size.y, key.variant}) {
        hash = hash * MIXER + static_cast<uint64_t>(part);
    }
    return hash;
}

} // namespace Kelmo
