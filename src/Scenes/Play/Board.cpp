/*
 * Builds the playing board, registers the builders of its smaller views, and loads the sprites for
 * them. BuildBoard makes the fixed parts once: the window with its frame, the background art, the
 * board and its landing outline. Pixels and pieces are not made here; their builders are
 * registered under names and dress a root node when a view is wanted. Many renderers start without
 * a sprite and are filled later, partly from the resources that FillBoardResources sets. Depth
 * comes from the sorting orders at the top.
 */
#include "Scenes/Play/Board.h"

#include "Engine/Scene/Resources.h"
#include "Scenes/Kit/Graphics.h"
#include "Scripts/Game/Controllers/BackPieceController.h"
#include "Scripts/Game/Controllers/BackPixelController.h"
#include "Scripts/Game/Controllers/BorderPixelController.h"
#include "Scripts/Game/Controllers/PieceController.h"
#include "Scripts/Game/Controllers/PreviewPieceController.h"
#include "Scripts/Game/Controllers/ViewPools.h"
#include "Scripts/Util/ResourceManager.h"

namespace Kelmo {
namespace {

// Orders in the default layer, from the back. Pieces sort themselves between the targets and the landing outline.
constexpr int ART_ORDER = 10;
constexpr int TARGET_ORDER = 20;
// The cover shares its node with the target, so it needs the higher order to be drawn over it.
constexpr int TARGET_COVER_ORDER = 21;
constexpr int PREVIEW_ORDER = 600;

/// The light comes from the upper left.
constexpr Vec2 SHADOW_OFFSET{7, -12};

// An empty sprite is allowed: the renderer is then just a place with an order, and its picture is
// set later.
SpriteRenderer& AddSprite(Node object, SpritePtr sprite = {}, int order = 0) {
    auto& renderer = object.Add<SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.sortingOrder = order;
    return renderer;
}

void BuildPixel(Node root) {
    // The three renderers sit on one node and start at order 0, so their final depth has to be set
    // when the pixel joins a piece.
    auto& pixel = root.Size(PixelController::SIZE).Add<PixelController>();
    pixel.sprite = AddSprite(root, Art("Board/tile"));
    pixel.gloss = AddSprite(root, Art("Board/tile_gloss"));
    pixel.wrongSprite = AddSprite(root, Art("Board/wrong"));
}

void BuildBackPixel(Node root) {
    auto& target = root.Size(PixelController::SIZE).Add<BackPixelController>();
    target.sprite = AddSprite(root, Art("Board/target"), TARGET_ORDER);
    target.cover = AddSprite(root, {}, TARGET_COVER_ORDER);
}

void BuildBorderPixel(Node root) {
    // A border pixel has no picture of its own yet, since it depends on the side or corner where
    // it will stand.
    root.Size(PixelController::SIZE).Add<BorderPixelController>().sprite = AddSprite(root, {}, TARGET_ORDER);
}

void BuildPiece(Node root) {
    // Piece and pixel layer are both pinned to the lower left, as is the board's pivot, so places
    // count from that corner throughout.
    auto& piece = root.Pin(Corner::BOTTOM_LEFT).Add<PieceController>();
    piece.shadow = AddSprite(Group(root, "Shadow").At(SHADOW_OFFSET.x, SHADOW_OFFSET.y));
    piece.pixelLayer = Group(root, "Pixels").Pin(Corner::BOTTOM_LEFT);
    piece.topper = AddSprite(Group(root, "Topper"));
}

void BuildBackPiece(Node root) {
    root.Pin(Corner::BOTTOM_LEFT).Add<BackPieceController>();
}

NodeOf<PreviewPieceController> BuildPreview(Node board) {
    const auto preview = Make<PreviewPieceController>(board, "Preview").Pin(Corner::BOTTOM_LEFT).Hidden();
    preview->sprite = AddSprite(Group(preview, "Shape"), {}, PREVIEW_ORDER);
    // The outline is cut off by the sprite mask that BuildBoard adds to the window, so it does not
    // show beyond the frame.
    preview->sprite->maskInteraction = MaskInteraction::VisibleInsideMask;
    return preview;
}

// The fields must come in the order of LETTERS: o, i, l, j, s, z, t. With i = 2 the letter is l,
// so the third field gets the sprite "Board/Shadows/l". A swapped pair would compile and give two
// shapes the wrong pictures. The folder has to end with a slash, because the letter is added
// directly.
void FillShapes(const std::string& folder, const std::array<SpritePtr*, 7>& fields) {
    constexpr std::string_view LETTERS = "oiljszt";
    for (size_t i = 0; i < fields.size(); ++i) {
        *fields.at(i) = Art(folder + LETTERS.at(i));
    }
}

} // namespace

NodeOf<BoardController> BuildBoard(Node parent, Vec2 center, Ref<SoundManager> sounds) {
    const Node group = Group(parent, "BoardGroup").At(center.x, center.y);
    const Node window = Group(group, "Window").Size(BoardController::NormalBoardSize());
    // Negative insets let the frame stand out from the window by 18 at the sides, 19 at the top
    // and 26 at the bottom.
    Picture(window, "Board/frame").Stretch(-18, -19, -18, -26);

    const auto board = Make<BoardController>(group, "Board").Pivot(Corner::BOTTOM_LEFT);
    // The window serves twice, as the area that takes touches and as the mask. It is a sibling of
    // the board, so moving the board does not move either.
    board->enabledTouchLayer = window;
    board->mask = window.Add<SpriteMask>();
    board->background = AddSprite(Group(group, "Art"), {}, ART_ORDER);
    board->preview = BuildPreview(board);
    board->soundManager = std::move(sounds);
    return board;
}

void RegisterBoardTemplates() {
    // Registration has to come before the first view is made from one of these names.
    Resources::RegisterTemplate(std::string(Prefabs::PIXEL), BuildPixel);
    Resources::RegisterTemplate(std::string(Prefabs::BACK_PIXEL), BuildBackPixel);
    Resources::RegisterTemplate(std::string(Prefabs::BORDER_PIXEL), BuildBorderPixel);
    Resources::RegisterTemplate(std::string(Prefabs::PIECE), BuildPiece);
    Resources::RegisterTemplate(std::string(Prefabs::BACK_PIECE), BuildBackPiece);
}

void FillBoardResources(ResourceManager& resources) {
    auto& r = resources;
    r.BackPixelDefault = Art("Board/target");
    // The list copies the default sprite, so that one must be set first.
    r.BackPixels = {r.BackPixelDefault};
    r.BackPixelCovers = ArtSeries("Board/Numbers");
    r.BackPixelCoverAlpabet = ArtSeries("Board/Letters");
    r.WrongPixel = Art("Board/wrong");
    r.BorderLeft = Art("Board/Borders/left");
    r.BorderRight = Art("Board/Borders/right");
    r.BorderTop = Art("Board/Borders/top");
    r.BorderBottom = Art("Board/Borders/bottom");
    r.BorderLeftTopCorner = Art("Board/Borders/left_top");
    r.BorderRightTopCorner = Art("Board/Borders/right_top");
    r.BorderLeftBottomCorner = Art("Board/Borders/left_bottom");
    r.BorderRightBottomCorner = Art("Board/Borders/right_bottom");
    FillShapes("Board/Shadows/", {&r.PieceShadowO, &r.PieceShadowI, &r.PieceShadowL, &r.PieceShadowJ, &r.PieceShadowS,
                                  &r.PieceShadowZ, &r.PieceShadowT});
    FillShapes("Board/Toppers/", {&r.PieceTopperO, &r.PieceTopperI, &r.PieceTopperL, &r.PieceTopperJ, &r.PieceTopperS,
                                  &r.PieceTopperZ, &r.PieceTopperT});
}

} // namespace Kelmo
