#pragma once

#include "Runtime/Singleton/ComponentSoftBase.h"
#include "Scripts/Data/Design/VisitorValue.h"

namespace Kelmo {

enum class BorderType { Left, Right, Top, Bottom, LeftTopCorner, RightTopCorner, LeftBottomCorner, RightBottomCorner };

/// The sprites and frame templates that the screens share; the scene fills it in. A look-up gives null for what has no
/// sprite, and throws when the list that it needs is too short.
class ResourceManager : public ComponentSoftBase<ResourceManager> {
public:
    /// The tile and the letter or number of a colour index. They start over after the last; -1 has no letter.
    SpritePtr GetBackPixel(int colorNo) const;
    SpritePtr GetBackPixelCover(int colorNo) const;
    SpritePtr GetBorder(BorderType type) const;

    /// By the letter of a shape.
    SpritePtr GetShadow(std::string_view shape) const;
    SpritePtr GetTopper(std::string_view shape) const;

    /// The grades from 3 up share one sprite.
    SpritePtr GetFrame(int grade) const;
    /// A new copy, which is the caller's. The grades from 4 up share one template.
    SceneObject& GetFrameTemplate(int grade) const;

    SpritePtr GetGoodsIconSprite(GoodsType type) const;
    SpritePtr GetIconRandom() const;
    const VisitorResource& GetVisitorShadowRandom() const;

    std::vector<SpritePtr> BackPixels;
    SpritePtr BackPixelDefault;
    /// The numbers, and the letters.
    std::vector<SpritePtr> BackPixelCovers, BackPixelCoverAlpabet;
    SpritePtr WrongPixel;

    SpritePtr BorderBottom, BorderLeft, BorderRight, BorderTop;
    SpritePtr BorderLeftTopCorner, BorderRightTopCorner, BorderLeftBottomCorner, BorderRightBottomCorner;
    SpritePtr ButtonPieceOn, ButtonPieceOff, ButtonTopperOn, ButtonTopperOff;

    /// Each is drawn as the shape of its letter whose "SN" is 1.
    SpritePtr PieceShadowO, PieceShadowI, PieceShadowL, PieceShadowJ, PieceShadowS, PieceShadowZ, PieceShadowT;
    SpritePtr PieceTopperO, PieceTopperI, PieceTopperL, PieceTopperJ, PieceTopperS, PieceTopperZ, PieceTopperT;

    SpritePtr ClearSprite, PerfectSprite;
    /// The star, then the crown.
    std::vector<SpritePtr> LevelMark;

    std::vector<VisitorResource> VisitorShadow;
    /// Visitor 1 comes first.
    std::vector<VisitorResource> Visitors;
    std::vector<SpritePtr> WallPapers;
    /// The visitors' emotions.
    std::vector<SpritePtr> Icons;
    std::vector<SpritePtr> Frames;
    /// The frames of the sparkling dia.
    std::vector<SpritePtr> DiaSprites;

    SpritePtr CheckBoxOn, CheckBoxOff;
    SpritePtr IconStar, IconCrown, IconGold, IconDia, IconWing, IconAds, IconPlay, IconLock, IconVIP;
    SpritePtr IconNormalGachaTicket, IconVIPGachaTicket;

    std::vector<Ref<SceneObject>> FrameTemplates;
};

} // namespace Kelmo
