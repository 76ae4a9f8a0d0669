#pragma once

#include "Runtime/DB/Container/ElementList.h"
#include "Runtime/DB/Container/TableBase.h"

namespace Kelmo {

/// A named list of records that is saved and loaded as a whole. Others may share its rows; a load replaces them.
template <class T>
class TableContainer final : public TableBase, public ElementList<T> {
public:
    using Row = std::shared_ptr<T>;

    explicit TableContainer(std::string name) : TableBase(std::move(name)) {}

    int Count() const override { return this->Size(); }

    void Add(const Row& row) { Insert(Count(), row); }

    /// Makes a row and adds it.
    template <class... Args>
    Row Emplace(Args&&... args) {
        Row row = std::make_shared<T>(std::forward<Args>(args)...);
        Add(row);
        return row;
    }

    void Insert(int index, Row row) {
        this->InsertElement(index, Required(row));
        row->Parent = this;
        OnAddedRowActions(row);
        OnChangeCountActions();
    }

    /// Tells nobody.
    void SetItem(int index, Row row) {
        Required(row);
        (*this)[index]->Parent = nullptr;
        row->Parent = this;
        this->elements[static_cast<size_t>(index)] = std::move(row);
    }

    /// Announces the removal while the row is still there.
    void RemoveAt(int index) override {
        Release((*this)[index]);
        OnChangeCountActions();
        this->TakeElement(index);
    }

    bool Remove(const Row& row) {
        const int index = this->IndexOf(row);
        if (index >= 0) {
            Release(this->TakeElement(index));
            OnChangeCountActions();
        }
        return index >= 0;
    }

    void Clear() override {
        for (int index = 0; index < Count(); ++index) {
            Release((*this)[index]);
        }
        this->elements.clear();
        OnChangeCountActions();
    }

    Callbacks<const Row&> OnAddedRowActions;
    Callbacks<const Row&> OnRemovedRowActions;

private:
    RecordContainer& RowAt(int index) const override { return *(*this)[index]; }
    std::shared_ptr<RecordContainer> MakeRow() const override { return std::make_shared<T>(); }
    void AddRow(const std::shared_ptr<RecordContainer>& row) override { Add(std::dynamic_pointer_cast<T>(row)); }

    static const Row& Required(const Row& row) {
        if (!row) {
            throw MissingObject(typeid(T));
        }
        return row;
    }

    void Release(Row row) {
        row->Parent = nullptr;
        OnRemovedRowActions(row);
    }
};

} // namespace Kelmo
