#pragma once

#include "Engine/Core/EnumNames.h"

// The game's enumerations. Their names are stored in tables and sent with events.
namespace Kelmo {

/// A currency, a ticket or a kind of progress; also what an open condition asks for. `RV` is a rewarded ad, and
/// `Always` a condition that is always met.
enum class GoodsType { None, Dia, Gold, Star, Crown, Wing, RV, Always, Hint, NormalGacha, VIPGacha };
constexpr auto EnumNames(GoodsType) {
    return NameTable("None", "Dia", "Gold", "Star", "Crown", "Wing", "RV", "", "Hint", "NormalGacha", "VIPGacha");
}

/// A piece is in the `Sky` while it is dragged or flying.
enum class PlaceOfPiece { Board, Picker, Sky };
constexpr auto EnumNames(PlaceOfPiece) {
    return NameTable("Board", "Picker", "Sky");
}

enum class VisitorGrade { Normal, VIP };
constexpr auto EnumNames(VisitorGrade) {
    return NameTable("Normal", "VIP");
}

enum class AdsPlacement {
    Hint,
    Skip,
    BuyFloor,
    TripleGold,
    ClearGame,
    RestartGame,
    MoveToMusium,
    Banner,
    RestorePerfect,
    VisitorToast,
    BuyStage,
    CheckInRewardDouble
};
constexpr auto EnumNames(AdsPlacement) {
    return NameTable("Hint", "Skip", "BuyFloor", "TripleGold", "ClearGame", "RestartGame", "MoveToMusium", "Banner",
                     "RestorePerfect", "VisitorToast", "BuyStage", "CheckInRewardDouble");
}

} // namespace Kelmo
