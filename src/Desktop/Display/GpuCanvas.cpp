#include "Desktop/Display/Canvas.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <utility>

namespace Kelmo {
namespace {

SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

Bitmap WithGutter(const Bitmap& image) {
    Bitmap padded(image.size + 2 * AtlasImage::GUTTER);
    for (int y = 0; y < padded.size.y; ++y) {
        for (int x = 0; x < padded.size.x; ++x) {
            const Vec2Int nearest = glm::clamp(Vec2Int{x, y} - AtlasImage::GUTTER, Vec2Int{}, image.size - 1);
            padded.At(x, y) = image.At(nearest.x, nearest.y);
        }
    }
    return padded;
}

/// A corner of a clipped quad: its place in the frame, then its place on the atlas page.
using Corner = Vec4;

/// Keeps the part of a convex polygon whose coordinate on `axis` is on the `side` (1 or -1) of `limit`.
void ClipPolygon(const std::vector<Corner>& polygon, int axis, float limit, float side, std::vector<Corner>& kept) {
    kept.clear();
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Corner& from = polygon[i];
        const Corner& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = (from[axis] - limit) * side;
        const float toDepth = (to[axis] - limit) * side;
        if (fromDepth >= 0) {
            kept.push_back(from);
        }
        if (fromDepth * toDepth < 0) {
            kept.push_back(glm::mix(from, to, fromDepth / (fromDepth - toDepth)));
        }
    }
}

/// Draws into a texture that keeps the frame, only where it changed, and copies that to the window, whose own buffer
/// may not survive a present. Quads are clipped here and not by the GPU, so that a mask does not end a batch.
class GpuCanvas : public ICanvas {
public:
    explicit GpuCanvas(SdlPtr<SDL_Renderer> renderer) : renderer(std::move(renderer)) {}

    void Show(const DrawList& list, const Damage& damage, Vec2Int corner) override {
        const bool isKept = KeepFrameOfSize(list.size);
        if (!frame) {
            return;
        }
        SDL_SetRenderTarget(renderer.get(), frame.get());
        if (damage.isWhole || !isKept) {
            DrawArea(list, std::nullopt);
        } else {
            for (const Rect& rect : damage.rects) {
                DrawArea(list, rect);
            }
        }
        SDL_RenderSetClipRect(renderer.get(), nullptr);
        SDL_SetRenderTarget(renderer.get(), nullptr);
        SetDrawColor(Color32::From(Colors::BLACK));
        SDL_RenderClear(renderer.get());
        const SDL_Rect place{corner.x, corner.y, list.size.x, list.size.y};
        SDL_RenderCopy(renderer.get(), frame.get(), nullptr, &place);
        SDL_RenderPresent(renderer.get());
    }

private:
    struct PageTexture {
        Vec2Int size{};
        SdlPtr<SDL_Texture> texture;
    };

    /// True when the frame texture has that size already, and so holds the frame shown before.
    bool KeepFrameOfSize(Vec2Int size) {
        if (frame && frameSize == size) {
            return true;
        }
        frameSize = size;
        frame.reset(
            SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
        SDL_SetTextureBlendMode(frame.get(), SDL_BLENDMODE_NONE);
        return false;
    }

    /// Draws the list within the area, or everywhere.
    void DrawArea(const DrawList& list, const std::optional<Rect>& area) {
        SetDrawColor(list.background);
        if (area) {
            const SDL_Rect clip = ToSdl(*area);
            SDL_RenderSetClipRect(renderer.get(), &clip);
            SDL_RenderFillRect(renderer.get(), &clip);
        } else {
            SDL_RenderSetClipRect(renderer.get(), nullptr);
            // A clear costs less than a fill, whose first use has the driver build a program.
            SDL_RenderClear(renderer.get());
        }
        list.ForEachBatch([&](std::span<const Quad> batch) { DrawBatch(batch, area); });
    }

    void SetDrawColor(Color32 color) {
        SDL_SetRenderDrawColor(renderer.get(), color.r, color.g, color.b, SDL_ALPHA_OPAQUE);
    }

    void DrawBatch(std::span<const Quad> batch, const std::optional<Rect>& area) {
        SDL_Texture* texture = TextureOf(*batch.front().image->page);
        if (!texture) {
            return;
        }
        vertices.clear();
        for (const Quad& quad : batch) {
            if (area && !quad.ClippedBounds().Overlaps(*area)) {
                continue;
            }
            if (!std::exchange(quad.image->isUploaded, true)) {
                Upload(*quad.image, texture);
            }
            AddTriangles(quad);
        }
        SDL_RenderGeometry(renderer.get(), texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
    }

    /// Once the atlas has been emptied, an index may stand for another kind of page.
    SDL_Texture* TextureOf(const AtlasPage& page) {
        PageTexture& slot = pages[page.index];
        if (std::exchange(slot.size, page.size) != page.size) {
            slot.texture.reset(
                SDL_CreateTexture(renderer.get(), BITMAP_FORMAT, SDL_TEXTUREACCESS_STATIC, page.size.x, page.size.y));
            SDL_SetTextureBlendMode(slot.texture.get(), PremultipliedBlend());
        }
        const SDL_ScaleMode wanted = page.filter == Filter::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
        if (SDL_ScaleMode mode{}; SDL_GetTextureScaleMode(slot.texture.get(), &mode) == 0 && mode != wanted) {
            // The change takes effect at once, behind the back of the commands that are still queued.
            SDL_RenderFlush(renderer.get());
            SDL_SetTextureScaleMode(slot.texture.get(), wanted);
        }
        return slot.texture.get();
    }

    static void Upload(const AtlasImage& image, SDL_Texture* texture) {
        const Bitmap pixels = WithGutter(image.Paint());
        const Vec2Int corner = image.position - AtlasImage::GUTTER;
        const SDL_Rect area{corner.x, corner.y, pixels.size.x, pixels.size.y};
        SDL_UpdateTexture(texture, &area, pixels.pixels.data(), PitchOf(pixels));
    }

    void AddTriangles(const Quad& quad) {
        const Vec2 pageSize = quad.image->page->size;
        polygon.clear();
        for (const Vec2 unit : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
            const Vec2 onPage = Vec2(quad.image->position) + glm::mix(quad.source.min, quad.source.max, unit);
            polygon.emplace_back(quad.place.MapPoint(unit), onPage / pageSize);
        }
        if (const Rect bounds = quad.Bounds(); bounds.Intersection(quad.clip) != bounds) {
            for (const int axis : {0, 1}) {
                ClipPolygon(polygon, axis, quad.clip.min[axis], 1, halfClipped);
                ClipPolygon(halfClipped, axis, quad.clip.max[axis], -1, polygon);
            }
        }
        const SDL_Color color{quad.tint.r, quad.tint.g, quad.tint.b, quad.tint.a};
        for (size_t i = 2; i < polygon.size(); ++i) {
            for (const Corner& corner : {polygon.front(), polygon[i - 1], polygon[i]}) {
                vertices.push_back({{corner.x, corner.y}, color, {corner.z, corner.w}});
            }
        }
    }

    SdlPtr<SDL_Renderer> renderer;
    SdlPtr<SDL_Texture> frame;
    Vec2Int frameSize{};
    std::unordered_map<int, PageTexture> pages;
    // Kept for their memory.
    std::vector<SDL_Vertex> vertices;
    std::vector<Corner> polygon;
    std::vector<Corner> halfClipped;
};

/// Without a device of a GPU driver, OpenGL can only be had in software, and asking it would cost the memory and the
/// time of starting it.
bool HasGpuDevice() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        if (entry.path().filename().string().starts_with("renderD")) {
            return true;
        }
    }
    return std::filesystem::exists("/dev/nvidiactl", error);
}

/// Mesa's names for its drivers that rasterise on the processor, as `glGetString` gives them.
constexpr std::array SOFTWARE_RENDERERS{"llvmpipe", "softpipe", "Software Rasterizer"};

/// Asks in a window of its own, since the game's is made for OpenGL only if it is to be drawn through it.
bool HasHardwareOpenGl() {
    using GetString = const unsigned char* (*)(unsigned name);
    constexpr unsigned RENDERER_NAME = 0x1F01;
    const SdlPtr<SDL_Window> window(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL));
    SDL_GLContext context = window ? SDL_GL_CreateContext(window.get()) : nullptr;
    if (!context) {
        return false;
    }
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? getString(RENDERER_NAME) : nullptr;
    const std::string renderer = name ? reinterpret_cast<const char*>(name) : "";
    SDL_GL_DeleteContext(context);
    return !renderer.empty() && std::ranges::none_of(SOFTWARE_RENDERERS, [&](std::string_view software) {
        return renderer.find(software) != std::string::npos;
    });
}

} // namespace

std::unique_ptr<ICanvas> MakeGpuCanvas(SDL_Window& window) {
    // Our own rasteriser, which draws only where a frame changed, costs far less than one of these, which draws the
    // frame again in full to copy it to the window.
    if (!HasGpuDevice() || !HasHardwareOpenGl()) {
        return nullptr;
    }
    SdlPtr<SDL_Renderer> renderer(SDL_CreateRenderer(
        &window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE));
    // SDL's software renderer, which the environment may ask for, fails the second test.
    if (!renderer || SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlend()) != 0) {
        return nullptr;
    }
    return std::make_unique<GpuCanvas>(std::move(renderer));
}

} // namespace Kelmo
