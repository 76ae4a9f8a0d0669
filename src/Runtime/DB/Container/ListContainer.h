#pragma once

#include "Engine/Core/Callbacks.h"
#include "Runtime/DB/Container/ElementList.h"
#include "Runtime/DB/Json/IStringFormatter.h"
#include "Runtime/DB/Json/IStringParser.h"

#include <map>

namespace Kelmo {

/// Who hears that an element was replaced: `OnChangedElementActionsAll` when set, otherwise the callback of that key.
template <class Key, class Value>
class OnChangedElementDelegator {
public:
    using Listener = Action<Key, const Value&>;

    const Listener& operator[](const Key& key) {
        return OnChangedElementActionsAll ? OnChangedElementActionsAll : listeners[key];
    }
    void SetItem(const Key& key, Listener listener) { listeners[key] = std::move(listener); }

    Listener OnChangedElementActionsAll;

private:
    std::map<Key, Listener> listeners;
};

/// An observable list of data values, written as a JSON array. Reading clears it and adds each element anew.
template <class T>
class ListContainer final : public IListContainer, public ElementList<T> {
public:
    using Element = std::shared_ptr<T>;

    int Count() const override { return this->Size(); }

    void Add(const Element& element) { Insert(Count(), element); }

    /// Makes an element and adds it.
    template <class... Args>
    Element Emplace(Args&&... args) {
        Element element = std::make_shared<T>(std::forward<Args>(args)...);
        Add(element);
        return element;
    }

    void Insert(int index, Element element) {
        this->InsertElement(index, element);
        OnAddedValueActions(element);
    }

    void SetItem(int index, Element element) {
        this->elements.at(static_cast<size_t>(index)) = element;
        OnChangedElementActions[index](index, element);
    }

    bool Remove(const Element& element) {
        const int index = this->IndexOf(element);
        if (index >= 0) {
            RemoveAt(index);
        }
        return index >= 0;
    }

    void RemoveAt(int index) { OnRemvoedValueActions(this->TakeElement(index)); }

    /// Announces each element as removed while the list is still full.
    void Clear() override {
        for (int index = 0; index < Count(); ++index) {
            OnRemvoedValueActions(Element((*this)[index]));
        }
        this->elements.clear();
        OnClearedValueActions();
    }

    DataType Type() const override { return DataType::List; }
    void BuildVariable(IStringParser& parser) override { parser.BuildListContainer(*this); }
    void BuildFormattedString(IStringFormatter& formatter) const override { formatter.BuildFormattedString(*this); }

    Callbacks<const Element&> OnAddedValueActions;
    Callbacks<const Element&> OnRemvoedValueActions;
    Callbacks<> OnClearedValueActions;
    OnChangedElementDelegator<int, Element> OnChangedElementActions;

private:
    const IDataBase* ValueAt(int index) const override { return (*this)[index].get(); }
    void ReadElement(IStringParser& parser) override { Insert(Count(), parser.BuildNew<T>()); }
};

/// Holds whatever a text holds; an element may be null.
using MutableListContainer = ListContainer<IDataBase>;

} // namespace Kelmo
