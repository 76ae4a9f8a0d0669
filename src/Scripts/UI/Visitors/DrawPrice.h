#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Runtime/DB/Variable/VariableBase.h"
#include "Scripts/Data/Kinds.h"

namespace Kelmo {

/// What a draw of one grade costs: a ticket while there is one, else dia.
class DrawPrice {
public:
    /// Throws on a grade that cannot be drawn.
    explicit DrawPrice(VisitorGrade grade);

    IVariable& Tickets() const;
    bool CanPay() const;
    void Pay() const;

    /// Shows it on a draw button: the tickets held and `freeText`, or the dia.
    void Show(Image& icon, Text& price, SceneObject& ticketBadge, Text& ticketCount, std::string_view freeText) const;

private:
    bool HasTicket() const { return Tickets().AsInt() > 0; }
    bool IsVip() const { return grade == VisitorGrade::VIP; }
    int Dia() const;

    VisitorGrade grade;
};

} // namespace Kelmo
