/*
 * Builds artworks, the frames that go round them, and the pool of twinkles. Each frame starts
 * blank and hidden, gets its moulding from Mould, and may add ornaments anchored to that moulding.
 * Parts made through Part are listed in the frame controller; the shadow and the halo are not.
 */
#include "Scenes/Museum/Artwork.h"

#include "Scenes/Kit/Graphics.h"
#include "Scripts/UI/Museum/TwinkleManager.h"

#include <fmt/format.h>

namespace Kelmo {
namespace {

using Frame = NodeOf<FrameController>;

constexpr float CROWN_BORDER = 24;
constexpr Color HALO = Color::Hex(0xffd24d);
constexpr float TWINKLE_SIZE = 12;

/// A part that darkens with the frame.
NodeOf<Image> Part(Frame frame, Node parent, std::string_view path) {
    const auto image = Picture(parent, path);
    frame->frames.emplace_back(*image);
    return image;
}

Frame BlankFrame(Node parent, int grade) {
    return Make<FrameController>(parent, fmt::format("Frame{}", grade)).Stretch().Hidden();
}

/// Gives the moulding, to which ornaments are anchored.
Node Mould(Frame frame, int grade) {
    // Read once, here, so a frame with a border of its own must set BorderSize before calling
    // Mould. The negative stretch makes the moulding reach that far beyond the artwork.
    const float border = frame->BorderSize;
    Panel(frame, Theme::INK.WithAlpha(0.16f), Shape::RoundSmall).Named("Shadow").Stretch(-border).At(3, -5);
    return Part(frame, frame, fmt::format("Frames/frame_{}", grade)).Stretch(-border);
}

Frame SimpleFrame(Node parent, int grade) {
    const Frame frame = BlankFrame(parent, grade);
    Mould(frame, grade);
    return frame;
}

Frame GoldFrame(Node parent, int grade) {
    const Frame frame = BlankFrame(parent, grade);
    frame->needTwinkle = true;
    frame->twinkleIntervalTime = 0.9f;
    Part(frame, Mould(frame, grade), "Museum/crest_shell").Anchor(Corner::TOP).At(0, -3);
    return frame;
}

Frame CrownFrame(Node parent, int grade) {
    const Frame frame = BlankFrame(parent, grade);
    // Has to come before Mould, which sizes the shadow and the moulding from it.
    frame->BorderSize = CROWN_BORDER;
    frame->needTwinkle = true;
    frame->lightAlphaMax = 0.8f;
    // Made before the moulding so that it lies behind it. It reaches 24 + 44 = 68 beyond the
    // artwork, and so shows 44 past the moulding.
    frame->backLight = Picture(frame, "Museum/halo").Tint(HALO).Stretch(-CROWN_BORDER - 44);
    const Node moulding = Mould(frame, grade);
    Part(frame, moulding, "Museum/crest_crown").Anchor(Corner::TOP).At(0, -1);
    Part(frame, moulding, "Museum/crest_gem").Anchor(Corner::LEFT).At(10, 0);
    Part(frame, moulding, "Museum/crest_gem").Anchor(Corner::RIGHT).At(-10, 0);
    Part(frame, moulding, "Museum/crest_gem").Anchor(Corner::BOTTOM).At(0, 10).Turn(90);
    return frame;
}

} // namespace

NodeOf<ArtworkController> Artwork(Node parent) {
    const auto artwork = Make<ArtworkController>(parent, "Artwork").Size(Vec2{ArtworkController::ART_UNIT_SIZE});
    artwork->artImage = Fill(artwork).Stretch();
    return artwork;
}

std::vector<Ref<SceneObject>> BuildFrameTemplates(Node parent) {
    const Node shelf = Group(parent, "FrameTemplates").Hidden();
    // A frame's place in the list equals its grade, which also picks its "Frames/frame_N" picture,
    // so keep the order.
    return {SimpleFrame(shelf, 0), SimpleFrame(shelf, 1), SimpleFrame(shelf, 2), GoldFrame(shelf, 3),
            CrownFrame(shelf, 4)};
}

void BuildTwinkleManager(Node parent) {
    const auto manager = Make<TwinkleManager>(parent, "TwinkleManager");
    const auto spark = Picture(manager, "Museum/twinkle").Size(Vec2{TWINKLE_SIZE}).Hidden();
    // The controller sits on the spark itself, which stays hidden as the template for the
    // manager's twinkles.
    spark.Add<TwinkleController>().image = spark;
    manager->twinkleTemplate = spark;
}

} // namespace Kelmo
