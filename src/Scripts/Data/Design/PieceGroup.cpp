/*
 * Deals a board as a random cut: one stored cut of the full size, or square tiles that each come
 * from a stored cut. The stored cut itself is not handed out; its pieces run through the mirror,
 * the flip and the turns in a MovingPiece and land in a new group. At each step the shape changes
 * before the corner, since the corner depends on the size of the new shape.
 */
#include "Scripts/Data/Design/PieceGroup.h"

#include "Engine/Core/Random.h"
#include "Scripts/Data/GameService.h"

namespace Kelmo {
namespace {

constexpr int SMALLEST_TILE = 5;

/// A piece on its way through the transforms of its cut.
struct MovingPiece {
    void reverse() {
        Become(shape->ReverseNo);
        // The gap on the right becomes the gap on the left: in an area 5 wide, a box 3 wide at x 0
        // moves to 5 - 0 - 3 = 2.
        corner.x = area.x - corner.x - shape->Size.X();
    }

    void upsideDown() {
        Become(shape->UpsideDownNo);
        corner.y = area.y - corner.y - shape->Size.Y();
    }

    void rotate() {
        Become(shape->RotateNo);
        // In a 5 by 5 area, a box 3 wide and 2 high at (1, 0) becomes 2 by 3 at (0, 5 - 1 - 3),
        // which is (0, 1). The height stands in for the old width, so the area must be square.
        corner = {corner.y, area.y - corner.x - shape->Size.Y()};
    }

    void Become(const IntVariable& shapeNo) { shape = &Required(GameService::Instance().FindShape(shapeNo.AsInt())); }

    const PieceValue* shape;
    Vec2Int corner;
    Vec2Int area;
};

bool TossCoin() {
    return Random::Range(0, 100) % 2 == 0;
}

} // namespace

AnswerPieceEntity::AnswerPieceEntity(int shapeNo, Vec2Int coordinate)
    : Coordinate(coordinate), PieceValueNo(GameService::Instance().PieceTable, PieceValue::NO) {
    AddManagedColumns({{COORDINATE, Coordinate}, {PIECE_VALUE_NO, PieceValueNo}});
    PieceValueNo.SetAsInt(shapeNo);
}

const PieceValue& AnswerPieceEntity::Shape() const {
    return Required(GameService::Instance().FindShape(PieceValueNo.AsInt()));
}

PieceGroup::PieceGroup() {
    AddManagedColumns({{NO, No}, {PIECE_LIST, PieceList}, {BOARD_SIZE, BoardSize}});
}

PieceGroup::PieceGroup(Vec2Int boardSize) : PieceGroup() {
    No.SetAsInt(GameService::Instance().PieceGroupTable.AutoIncreaseNumber());
    BoardSize.SetAsVector(boardSize);
}

std::shared_ptr<PieceGroup> PieceGroup::GetPieceGroup(Vec2Int size, int mix) {
    if (mix < SMALLEST_TILE) {
        return getSmallGroup(size);
    }
    const auto whole = std::make_shared<PieceGroup>();
    whole->BoardSize.SetAsVector(size);
    // The division drops any remainder, so the tiles fill the board only when both sides are
    // multiples of mix: 10 by 15 with mix 5 gives 2 columns and 3 rows.
    for (int column = 0; column < size.x / mix; ++column) {
        for (int row = 0; row < size.y / mix; ++row) {
            const auto tile = getSmallGroup({mix, mix});
            tile->CopyPieceTo(*whole, Vec2Int{column, row} * mix);
            // The whole board ends up with the number of its last tile.
            whole->No.SetAsInt(tile->No.AsInt());
        }
    }
    return whole;
}

std::shared_ptr<PieceGroup> PieceGroup::getSmallGroup(Vec2Int size) {
    std::vector<const PieceGroup*> candidates;
    for (const auto& cut : GameService::Instance().PieceGroupTable) {
        if (cut->BoardSize.AsVector() == size) {
            candidates.push_back(cut.get());
        }
    }
    if (candidates.empty()) {
        throw std::out_of_range(fmt::format("There is no cut of {} x {} cells", size.x, size.y));
    }
    return candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())))]->TransformRandom();
}

std::shared_ptr<PieceGroup> PieceGroup::TransformRandom() const {
    // Drawing into locals fixes the order of the three draws; as arguments, their order would be
    // left to the compiler.
    const bool isReversed = TossCoin();
    const bool isUpsideDown = TossCoin();
    return Transform(isReversed, isUpsideDown, Random::Range(0, 4));
}

std::shared_ptr<PieceGroup> PieceGroup::Transform(bool isReversed, bool isUpsideDown, int quarterTurns) const {
    const auto result = std::make_shared<PieceGroup>(BoardSize.AsVector());
    for (const auto& piece : PieceList) {
        MovingPiece moving{&piece->Shape(), piece->Coordinate.AsVector(), BoardSize.AsVector()};
        if (isReversed) {
            moving.reverse();
        }
        if (isUpsideDown) {
            moving.upsideDown();
        }
        for (int turn = 0; turn < quarterTurns; ++turn) {
            moving.rotate();
        }
        result->PieceList.Emplace(moving.shape->No.AsInt(), moving.corner);
    }
    return result;
}

void PieceGroup::CopyPieceTo(PieceGroup& target, Vec2Int offset) const {
    for (const auto& piece : PieceList) {
        target.PieceList.Emplace(piece->PieceValueNo.AsInt(), piece->Coordinate.AsVector() + offset);
    }
}

} // namespace Kelmo
