// The part of BoardController that decides where a piece may lie, puts it there, and judges the result.

#include "Engine/Core/Log.h"
#include "Runtime/Tween/ZefTween.h"
#include "Scripts/Game/Controllers/BoardController.h"
#include "Scripts/Game/Controllers/PieceController.h"
#include "Scripts/Util/SoundManager.h"

#include <array>

namespace Kelmo {
namespace {

constexpr int CELLS_A_PIECE = 4;
/// The cells that are tried for a dropped piece, in order, from the one that it is over.
constexpr std::array<Vec2Int, 9> LANDING_OFFSETS{
    {{0, 0}, {0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

// Compares channel by channel with a small tolerance: 0.5 and 0.50005 match, 0.5 and 0.501 do not.
bool IsSameColorExceptAlpha(Color a, Color b) {
    constexpr float TOLERANCE = 0.0001f;
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= TOLERANCE;
}

// Judges a piece by its stored cell, not by where its view is drawn. The result is a list of its
// own, so a caller may change the board's list while walking it.
template <class Test>
std::vector<PieceModelPtr> PiecesInView(IBoardModel& model, Test test) {
    std::vector<PieceModelPtr> found;
    std::ranges::copy_if(model.PieceListOnBoard(), std::back_inserter(found), [&](const PieceModelPtr& piece) {
        return model.IsInView(*piece, piece->Coordinate().AsVector()) && test(*piece);
    });
    return found;
}

} // namespace

Vec2Int BoardController::GetCellUnder(Vec2 worldPosition) const {
    // Going through local space undoes both the pan and the scale of the board object.
    return GetCoordinateAt(Object().WorldToLocal(worldPosition).value());
}

PieceModelPtr BoardController::GetPieceAt(Vec2 worldPosition) const {
    const Vec2Int cell = GetCellUnder(worldPosition);
    return BoardModel().PieceListOnBoard().Find(
        [&](const PieceModel& piece) { return piece.GetPixelOnBoard(cell.x, cell.y) != nullptr; });
}

int BoardController::PieceCount() const {
    return BoardModel().PieceListOnBoard().Count();
}

void BoardController::RemovePiece(const PieceModelPtr& piece) {
    BoardModel().PieceListOnBoard().Remove(piece);
}

bool BoardController::IsPossibleToPutPiece(const PieceModel& piece, Vec2Int cell) const {
    return IsBoxInside(cell, piece.Size(), Size()) &&
           std::ranges::none_of(model->PieceListOnBoard(), [&](const PieceModelPtr& other) {
               // The piece itself is skipped, so one that is still in the list can be tested at
               // its own cell or at one that overlaps it.
               return other.get() != &piece && other->IsOverlapPiece(piece, cell);
           });
}

bool BoardController::IsPossibleToPutPiece(const PieceModel& piece) const {
    return IsPossibleToPutPiece(piece, piece.CoordinateByCurrentPosition());
}

// A successful try moves the piece's view, and PutPiece afterwards takes the cell from that view;
// on failure the view stays where it was. The piece must have a view, and that view must share the
// board's local space, because the positions compared are local ones.
bool BoardController::IsPossibleToPutWithAssist(const PieceModel& piece) const {
    SceneObject& view = piece.Controller->Object();
    const auto tryCell = [&](Vec2Int cell) {
        const bool isFree = IsPossibleToPutPiece(piece, cell);
        if (isFree) {
            view.SetLocalPosition(GetPositionAt(cell));
        }
        return isFree;
    };
    const Vec2Int answer = piece.AnswerCoordinate().AsVector();
    // Near means less than one cell's width: a piece dropped 0.9 cells from its answer snaps
    // there, one a full cell away goes on to the search below. So does a piece whose answer is
    // taken.
    if (glm::distance(view.LocalPosition(), GetPositionAt(answer)) < PixelController::SIZE.x && tryCell(answer)) {
        return true;
    }
    const Vec2Int under = piece.CoordinateByCurrentPosition();
    // The search stops at the first free cell, so the view moves at most once. From (5, 5) it goes
    // on to (5, 6), (5, 4), (6, 5) and (4, 5), then to the diagonals.
    return model->IsInView(piece, under) &&
           std::ranges::any_of(LANDING_OFFSETS, [&](Vec2Int offset) { return tryCell(under + offset); });
}

// LineUp comes first because Settle judges the colours at the stored coordinate. Listeners of
// OnPutPiece are called before the board is checked for being full, and OnComplete or OnFail is
// raised even when callOnPutPiece is false.
void BoardController::PutPiece(const PieceModelPtr& piece, bool callOnPutPiece) {
    LineUp(*piece);
    Settle(piece);
    if (callOnPutPiece) {
        OnPutPiece(piece);
    }
    if (IsAllPieceOnBoard()) {
        (isComplete() ? OnComplete : OnFail)();
    }
}

void BoardController::LineUp(const PieceModel& piece) const {
    try {
        piece.LineUpCoordinate();
    } catch (...) {
        Log::Info("[ExpcetionLog1] {}", piece.Controller ? "controller is not null" : "controller is null");
        Log::Info("[ExpcetionLog2] {}", PieceCount());
        // Rethrown after logging, so a piece that could not be lined up is not settled on the
        // board.
        throw;
    }
}

void BoardController::Settle(const PieceModelPtr& piece) {
    piece->Place().SetAsEnum(PlaceOfPiece::Board);
    // The wrong marks are set before the piece joins the list, so listeners to the list find them
    // up to date.
    CheckWrongPixel(piece);
    // A returning piece may still be in the list, and a second entry would upset the count that
    // IsAllPieceOnBoard relies on.
    if (!model->PieceListOnBoard().Contains(piece)) {
        model->PieceListOnBoard().Add(piece);
    }
    // The switch reaches pieces only when it changes, so a piece that arrives while it is on has
    // to be brought in line here.
    if (model->IsEnabledTopper().AsBool()) {
        piece->Controller->SetEnabledTopper(true);
    }
}

void BoardController::BackToLastCoordinate(const PieceModelPtr& piece, Action<> callback) {
    soundManager->PlayWrongSound();
    const auto land = [this, piece] {
        // Nothing here sets a new coordinate, so its observers have to be told of the landing
        // explicitly.
        piece->Coordinate().NotifyChanged();
        soundManager->PlayPutPieceSound();
        Settle(piece);
    };
    ZefTween::MoveLocalWithSpeedAndMaxTime(piece->Controller->Object(), piece->PositionByLastCoordinate(),
                                           PieceController::FLIGHT_SPEED, PieceController::MAX_RETURN_TIME)
        .SetEase(EaseType::InOutQuad)
        .SubscribeComplete({this, land})
        .SubscribeComplete(std::move(callback));
}

bool BoardController::CheckWrongPixel(const PieceModelPtr& piece) {
    return CheckWrongPixel(piece, piece->Coordinate().AsVector(), OnWrongPiece);
}

// The cell is a parameter, so a piece can also be judged at a place other than its stored one. The
// loop does not stop at the first wrong pixel, because each pixel needs its own flag, and one that
// is right again must have its flag cleared.
bool BoardController::CheckWrongPixel(const PieceModelPtr& piece, Vec2Int cell,
                                      const Callbacks<const PieceModelPtr&>& callback) const {
    bool hasWrong = false;
    for (const auto& pixel : piece->PixelList) {
        const bool isWrong = IsWrongAt(*pixel, cell);
        pixel->IsWrong.SetAsBool(isWrong);
        hasWrong |= isWrong;
    }
    if (hasWrong) {
        callback(piece);
    }
    return hasWrong;
}

std::vector<PieceModelPtr> BoardController::GetWrongColorPieceListInView() const {
    return PiecesInView(BoardModel(), [this](const PieceModel& piece) { return HasWrongPixel(piece); });
}

std::vector<PieceModelPtr> BoardController::GetWrongAnswerPieceListInView() const {
    return PiecesInView(BoardModel(), [](const PieceModel& piece) {
        return piece.Coordinate().AsVector() != piece.AnswerCoordinate().AsVector();
    });
}

bool BoardController::IsWrongAt(const PixelModel& pixel, Vec2Int pieceCell) const {
    // Pixel coordinates are relative to the piece: for a piece at (4, 2), its pixel (1, 0) is
    // compared with the target at (5, 2). Where there is no target, nothing counts as wrong.
    const auto target = model->GetBackPixelModel(pieceCell + pixel.Coordinate().AsVector());
    return target && !IsSameColorExceptAlpha(pixel.Color.AsColor(), target->Color.AsColor());
}

// Works the answer out afresh from the colours and leaves the IsWrong flags alone.
bool BoardController::HasWrongPixel(const PieceModel& piece) const {
    return std::ranges::any_of(piece.PixelList,
                               [&](const auto& pixel) { return IsWrongAt(*pixel, piece.Coordinate().AsVector()); });
}

bool BoardController::IsAllPieceOnBoard() const {
    // Counting is enough as long as pieces are put only where IsPossibleToPutPiece allows. A 10 by
    // 10 picture is full with 25 pieces, as 4 * 25 = 100.
    return CELLS_A_PIECE * PieceCount() == Size().x * Size().y;
}

// Only colours matter: a piece away from its answer cell still passes if its pixels match the
// targets under them.
bool BoardController::isComplete() const {
    return std::ranges::none_of(model->PieceListOnBoard(), [this](const auto& piece) { return HasWrongPixel(*piece); });
}

} // namespace Kelmo
