#include "Engine/Render/Atlas.h"

#include "Engine/Core/Log.h"

namespace Kelmo {
namespace {

/// Pixel art is small.
constexpr int POINT_PAGE_SIDE = 512;
/// A page grows by a quarter of its width at a time: a texture as big as the page may grow would mostly lie empty, and
/// each growth makes a display upload the page's images again. A quarter holds the images of most screens.
constexpr int GROWTH_PARTS = 4;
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
    const auto fit = LowestFit(room);
    if (!fit) {
        return std::nullopt;
    }
    // The spans beneath give way to the image's top; the last of them may go on to its right.
    const int right = fit->corner.x + room.x;
    const Span rest{right, skyline[fit->end - 1].top};
    const int restEnd = fit->end < skyline.size() ? skyline[fit->end].x : capacity.x;
    auto place = skyline.erase(skyline.begin() + static_cast<ptrdiff_t>(fit->first),
                               skyline.begin() + static_cast<ptrdiff_t>(fit->end));
    if (right < restEnd) {
        place = skyline.insert(place, rest);
    }
    const int top = fit->corner.y + room.y;
    skyline.insert(place, {fit->corner.x, top});
    usedHeight = std::max(usedHeight, top);
    const int step = capacity.x / GROWTH_PARTS;
    size.y = std::min((usedHeight + step - 1) / step * step, capacity.y);
    return fit->corner;
}

std::optional<Atlas::Page::Fit> Atlas::Page::LowestFit(Vec2Int room) const {
    std::optional<Fit> lowest;
    for (size_t first = 0; first < skyline.size() && skyline[first].x + room.x <= capacity.x; ++first) {
        Fit fit{{skyline[first].x, 0}, first, first};
        for (; fit.end < skyline.size() && skyline[fit.end].x < fit.corner.x + room.x; ++fit.end) {
            fit.corner.y = std::max(fit.corner.y, skyline[fit.end].top);
        }
        if (fit.corner.y + room.y <= capacity.y && (!lowest || fit.corner.y < lowest->corner.y)) {
            lowest = fit;
        }
    }
    return lowest;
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
