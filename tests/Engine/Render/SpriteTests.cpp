/*
 * Checks how textures and sprites are read from PNG, XPM and SVG content, and how bad content is
 * refused. The file tests go through InstallAssets, which writes the assets and restarts the app,
 * and then load them by a path without extension.
 */
#include "Engine/Host/IImageCodec.h"
#include "Engine/Render/Sprite.h"
#include "Support/AppTest.h"

namespace Kelmo {
namespace {

class Sprites : public AppTest {
protected:
    void InstallAssets(const std::map<std::string, std::string>& contentByName) {
        info.assetFolder = dataFolder.Get();
        for (const auto& [name, content] : contentByName) {
            files->Replace(info.assetFolder / name, content);
        }
        // The restart comes last, so that the new launch finds both the changed folder setting and
        // the files in place.
        Relaunch();
    }
};

TEST_F(Sprites, TextureSurvivesPngWithItsFirstRowAtTheBottom) {
    const TexturePtr texture = Texture::Create({3, 2});
    const Color32 veiled{10, 200, 30, 77};
    texture->SetPixel(2, 0, veiled.ToColor());

    const TexturePtr read = Texture::FromPng(texture->EncodePng());
    EXPECT_EQ(read->Pixels(), texture->Pixels());
    // Texture coordinates count y from the bottom, Pixels() counts rows from the top: in a texture
    // 2 high, y = 0 is row 1.
    EXPECT_EQ(read->Pixels().At(2, 1), veiled);
    EXPECT_THROW(read->GetPixel(3, 0), std::out_of_range);
    EXPECT_THROW(read->SetPixel(0, -1, {}), std::out_of_range);
}

TEST_F(Sprites, LoadByPathAndByName) {
    InstallAssets({{"Art/dot.xpm", "/* XPM */\nstatic char* dot[] = {\n\"1 2 2 1\",\n\". c None\",\n\"r c #ff0000\",\n"
                                   "\"r\",\n\".\"};\n"},
                   {"Art/card.svg", R"(<?xml version="1.0"?><svg stroke-width="9" viewBox="0, 0, 60, 40"
                                       data-border="1 2 3 4" data-pivot="0.5 0"/>)"}});
    const SpriteAtlas atlas{"Art"};
    EXPECT_EQ(atlas.GetSprite("dot"), Sprite::Load("Art/dot"));
    EXPECT_EQ(atlas.GetSprite("."), nullptr);
    // The XPM is 1 wide and 2 high with the red row first, so red is at y = 1 and the transparent
    // row at y = 0.
    EXPECT_EQ(Texture::Load("Art/dot")->GetPixel(0, 1), Color::Hex(0xff0000));
    EXPECT_EQ(Texture::Load("Art/dot")->GetPixel(0, 0).a, 0);

    const SpritePtr card = Sprite::Load("Art/card");
    EXPECT_EQ(card->Size(), Vec2(60, 40));
    EXPECT_EQ(card->Pivot(), Vec2(0.5f, 0));
    EXPECT_EQ(card->GetBorders(), (Borders{1, 2, 3, 4}));
}

TEST_F(Sprites, DamagedAndAbsurdImagesAreErrors) {
    const std::string png = Texture::Create({8, 8})->EncodePng();
    // In a PNG, the width is the 4 bytes at offset 16, after the signature (8), the chunk length
    // (4) and the chunk type (4). The cut XPM has one of its two rows, and a border of 6 on each
    // side needs 12 of the 10 units available.
    const std::map<std::string, std::string> damaged{
        {"empty.png", ""},
        {"cut.png", png.substr(0, png.size() / 2)},
        {"huge.png", std::string(png).replace(16, 4, "\x7f\xff\xff\xff")},
        {"cut.xpm", "/* XPM */\n\"2 2 1 1\",\n\"r c #ff0000\",\n\"rr\""},
        {"huge.xpm", "/* XPM */\n\"90000 90000 1 1\",\n\"r c #ff0000\""},
        {"rootless.svg", "<g/>"},
        {"sizeless.svg", "<svg width=></svg>"},
        {"huge.svg", R"(<svg width="1e9" height="5"/>)"},
        {"bordered.svg", R"(<svg width="10" height="10" data-border="6"/>)"},
    };
    for (const auto& [name, content] : damaged) {
        // The case's name becomes the folder, so the error must mention the path to match.
        InstallAssets({{name + "/image" + Path(name).extension().string(), content}});
        EXPECT_THAT([&] { Sprite::Load(name + "/image"); },
                    testing::ThrowsMessage<ImageError>(testing::HasSubstr(name)));
    }
    EXPECT_THROW(Texture::Create({0, 5}), ImageError);
}

} // namespace
} // namespace Kelmo
