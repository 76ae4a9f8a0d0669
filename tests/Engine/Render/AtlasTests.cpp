/*
 * Checks how an atlas places images on its pages and lets the pages grow. Images are added through
 * a helper that supplies blank bitmaps, and the returned references are read again after later
 * additions, so they have to stay valid.
 */
#include "Engine/Render/Atlas.h"

#include <gmock/gmock.h>

namespace Kelmo {
namespace {

const AtlasImage& Add(Atlas& atlas, uint64_t content, Vec2Int size) {
    return atlas.Add({content, size, 0}, size, Filter::Smooth, [size] { return Bitmap(size); });
}

TEST(Atlas, PageGrowsWithWhatItHoldsAndHasItsImagesUploadedAgain) {
    Atlas atlas;
    constexpr int STEP = Atlas::PAGE_SIDE / 4;
    // Ten short of a quarter page, which leaves room for the gutters, so the page starts at one
    // step of height.
    const AtlasImage& first = Add(atlas, 1, {30, STEP - 10});
    const AtlasPage& page = *first.page;
    EXPECT_EQ(page.size, Vec2Int(Atlas::PAGE_SIDE, STEP));

    first.isUploaded = true;
    EXPECT_EQ(Add(atlas, 2, {30, STEP - 10}).page, &page);
    EXPECT_EQ(page.size.y, STEP);
    EXPECT_TRUE(first.isUploaded);

    // Ten more than a step no longer fits, so the page doubles its height, and the first image
    // loses its uploaded mark.
    const AtlasImage& tall = Add(atlas, 3, {30, STEP + 10});
    EXPECT_EQ(tall.page, &page);
    EXPECT_EQ(page.size.y, 2 * STEP);
    EXPECT_FALSE(first.isUploaded);
}

TEST(Atlas, ImagesStayInsideTheirPagesAsTheyGrowAndNeverOverlap) {
    Atlas atlas;
    std::vector<const AtlasImage*> added;
    for (int i = 0; i < 300; ++i) {
        // Scatters the sizes up to 300 by 200; i = 9, for example, gives 34 by 78.
        const Vec2Int size{1 + i * 37 % 300, 1 + i * 53 % 200};
        added.push_back(&Add(atlas, static_cast<uint64_t>(i) + 1, size));
    }
    for (const AtlasImage* image : added) {
        EXPECT_GE(image->position.x - AtlasImage::GUTTER, 0);
        EXPECT_GE(image->position.y - AtlasImage::GUTTER, 0);
        EXPECT_LE(image->position.x + image->size.x + AtlasImage::GUTTER, image->page->size.x);
        EXPECT_LE(image->position.y + image->size.y + AtlasImage::GUTTER, image->page->size.y);
        EXPECT_LE(image->page->size.y, Atlas::PAGE_SIDE);
    }
    // The gutters count as part of an image's room, so they may not overlap either.
    const auto room = [](const AtlasImage& image) {
        return Rect{Vec2(image.position - AtlasImage::GUTTER), Vec2(image.position + image.size + AtlasImage::GUTTER)};
    };
    for (size_t a = 0; a < added.size(); ++a) {
        for (size_t b = a + 1; b < added.size(); ++b) {
            const Rect shared = room(*added[a]).Intersection(room(*added[b]));
            // Images on different pages may share coordinates, so only pairs on the same page are
            // compared.
            EXPECT_FALSE(added[a]->page == added[b]->page && !shared.IsEmpty()) << a << " and " << b;
        }
    }
}

} // namespace
} // namespace Kelmo
