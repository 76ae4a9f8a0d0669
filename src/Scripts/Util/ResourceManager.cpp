/*
 * Answers look-ups of shared sprites and templates by colour, letter, type or grade. Keys out of
 * range are treated by kind: colours wrap round, grades stop at the last entry, and unknown
 * letters or types give null.
 */
#include "Scripts/Util/ResourceManager.h"

#include "Engine/Core/Random.h"
#include "Scripts/Data/Services/PrefsService.h"

namespace Kelmo {
namespace {

// The order is that of the sprite arrays in GetShadow and GetTopper; change all three together.
constexpr std::string_view SHAPE_LETTERS = "OILJSZT";
constexpr size_t LAST_FRAME = 3;
constexpr size_t LAST_FRAME_TEMPLATE = 4;

const SpritePtr& Cycled(const std::vector<SpritePtr>& sprites, int number) {
    // With 5 sprites, number 7 gives sprite 2. For an empty list the test avoids a remainder by
    // zero and lets `at` throw. The number must not be negative, which both callers see to.
    return sprites.at(sprites.empty() ? 0 : static_cast<size_t>(number) % sprites.size());
}

template <class T>
const T& AnyOf(const std::vector<T>& list) {
    return list.at(static_cast<size_t>(Random::Range(0, static_cast<int>(list.size()))));
}

SpritePtr OfLetter(std::string_view shape, const std::array<SpritePtr, SHAPE_LETTERS.size()>& sprites) {
    const size_t index = SHAPE_LETTERS.find(shape);
    // The size test turns away an empty string, which `find` reports at 0, and longer runs such as
    // "OI". An unknown letter gives `npos`, which fails the index test. "J" gives 3.
    return shape.size() == 1 && index < sprites.size() ? sprites[index] : nullptr;
}

size_t GradeIndex(int grade, size_t last) {
    // A negative grade counts as the highest, and is tested before the cast would make it huge.
    // With 3 as the last, grade 2 stays 2, while 5 and -1 both give 3.
    return grade < 0 ? last : std::min(static_cast<size_t>(grade), last);
}

} // namespace

SpritePtr ResourceManager::GetBackPixel(int colorNo) const {
    // A negative colour takes the first tile, whereas its cover is null.
    return Cycled(BackPixels, std::max(colorNo, 0));
}

SpritePtr ResourceManager::GetBackPixelCover(int colorNo) const {
    if (colorNo < 0) {
        return nullptr;
    }
    // The setting is read at each call, so sprites fetched earlier do not change with it.
    return Cycled(PrefsService::Instance().IsNumberTypeOnBack->AsBool() ? BackPixelCovers : BackPixelCoverAlpabet,
                  colorNo);
}

SpritePtr ResourceManager::GetBorder(BorderType type) const {
    switch (type) {
    case BorderType::Left: return BorderLeft;
    case BorderType::Right: return BorderRight;
    case BorderType::Top: return BorderTop;
    case BorderType::Bottom: return BorderBottom;
    case BorderType::LeftTopCorner: return BorderLeftTopCorner;
    case BorderType::RightTopCorner: return BorderRightTopCorner;
    case BorderType::LeftBottomCorner: return BorderLeftBottomCorner;
    case BorderType::RightBottomCorner: return BorderRightBottomCorner;
    }
    // Reached only by a value outside the enum, since each named border returns above.
    return nullptr;
}

SpritePtr ResourceManager::GetShadow(std::string_view shape) const {
    return OfLetter(shape,
                    {PieceShadowO, PieceShadowI, PieceShadowL, PieceShadowJ, PieceShadowS, PieceShadowZ, PieceShadowT});
}

SpritePtr ResourceManager::GetTopper(std::string_view shape) const {
    return OfLetter(shape,
                    {PieceTopperO, PieceTopperI, PieceTopperL, PieceTopperJ, PieceTopperS, PieceTopperZ, PieceTopperT});
}

SpritePtr ResourceManager::GetFrame(int grade) const {
    return Frames.at(GradeIndex(grade, LAST_FRAME));
}

SceneObject& ResourceManager::GetFrameTemplate(int grade) const {
    return FrameTemplates.at(GradeIndex(grade, LAST_FRAME_TEMPLATE))->Copy();
}

SpritePtr ResourceManager::GetGoodsIconSprite(GoodsType type) const {
    switch (type) {
    case GoodsType::Dia: return IconDia;
    case GoodsType::Gold: return IconGold;
    case GoodsType::Star: return IconStar;
    case GoodsType::Crown: return IconCrown;
    case GoodsType::Wing: return IconWing;
    case GoodsType::RV: return IconAds;
    default: return nullptr;
    }
}

SpritePtr ResourceManager::GetIconRandom() const {
    return AnyOf(Icons);
}

const VisitorResource& ResourceManager::GetVisitorShadowRandom() const {
    return AnyOf(VisitorShadow);
}

} // namespace Kelmo
