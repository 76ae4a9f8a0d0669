/*
 * Ranks the colours in the view window by how often they occur and turns each rank into a letter
 * on the board. Binding ties the rebuild to the view's cell. A rebuild counts the window from
 * scratch, sorts, and only then hands out indices, which stay valid until the next rebuild.
 */
#include "Scripts/Data/Stage/ColorListManager.h"

namespace Kelmo {

bool IsSameColor(Color a, Color b) {
    // This is a squared distance, so colours match up to about 0.00001 apart, far less than one
    // step of an 8-bit channel (1/255).
    constexpr float TOLERANCE = 9.9999994e-11f;
    const Vec4 difference{a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
    return glm::dot(difference, difference) < TOLERANCE;
}

void ColorListManager::Bind(IColorListBoard& board) {
    Unbind();
    boardController = board;
    binder.BindModelToController(board.BoardModel().ViewCoordinate(), {this, &ColorListManager::Rebuild}, true);
}

int ColorListManager::GetIndex(Color color) const {
    const auto found = std::ranges::find_if(list, [&](const Entry& entry) { return IsSameColor(entry.color, color); });
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

int ColorListManager::GetColorCount(Color color) const {
    const int index = GetIndex(color);
    return index < 0 ? 0 : list[static_cast<size_t>(index)].count;
}

void ColorListManager::Rebuild(const VectorIntVariable& viewCoordinate) {
    const IBoardModel& model = boardController->BoardModel();
    std::vector<std::shared_ptr<PixelModel>> window;
    ForEachCell({WINDOW_SIDE, WINDOW_SIDE}, [&](Vec2Int offset) {
        // The editor's boards may be smaller than the window.
        if (auto pixel = model.GetBackPixelModel(viewCoordinate.AsVector() + offset)) {
            window.push_back(std::move(pixel));
        }
    });

    list.clear();
    for (const auto& pixel : window) {
        const Color color = pixel->Color.AsColor();
        const int index = GetIndex(color);
        ++(index < 0 ? list.emplace_back(Entry{color}) : list[static_cast<size_t>(index)]).count;
    }
    // Until this sort an index is only the order of first sight. Counts of 90, 4 and 50 then give
    // the indices 2, 0 and 1, and equal counts keep their order.
    std::ranges::stable_sort(list, {}, &Entry::count);

    for (const auto& pixel : window) {
        boardController->SetLetter(pixel->Coordinate().AsVector(), GetIndex(pixel->Color.AsColor()));
    }
}

} // namespace Kelmo
