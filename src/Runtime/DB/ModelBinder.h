#pragma once

#include "Runtime/DB/Variable/VariableBase.h"

#include <vector>

namespace Kelmo {

/// A view's subscriptions, undone together: by `ClearBinding`, or when the binder goes. A variable may die before it.
/// A copy is empty, so a copied view starts unbound.
///
///     binder.BindModelToController(pixel->Color, {this, &PixelView::OnChangedColor}, true);
///     binder.BindModelToController(goods->Amount, amountText, true);
class ModelBinder {
public:
    ModelBinder() = default;
    ModelBinder(const ModelBinder&) {}
    ModelBinder& operator=(const ModelBinder&) { return *this; }
    ~ModelBinder() { ClearBinding(); }

    /// For any variable, or an `ObjectContainer`.
    template <class Variable>
    void BindModelToController(const Variable& variable, typename Variable::Listener listener, bool needFirstCall) {
        bindRemoverList.emplace_back(const_cast<Variable*>(&variable),
                                     [listener](const Variable& source) { source.Unsubscribe(listener); });
        variable.Subscribe(std::move(listener), needFirstCall);
    }

    /// Keeps a text widget showing the variable.
    template <class Widget>
    void BindModelToController(IVariableReadOnly& variable, const Ref<Widget>& text, bool needFirstCall) {
        const auto show = [](Widget& widget, IVariableReadOnly& value) { widget.SetText(value.AsString()); };
        BindModelToController(variable, {text, show}, needFirstCall);
    }

    bool IsEmpty() const { return bindRemoverList.empty(); }

    void ClearBinding() {
        for (const Action<>& unbind : bindRemoverList) {
            unbind();
        }
        bindRemoverList.clear();
    }

private:
    std::vector<Action<>> bindRemoverList;
};

} // namespace Kelmo
