#pragma once

#include "Runtime/DB/IDataBase.h"
#include "Runtime/DB/Variable/Observable.h"

namespace Kelmo {

/// Makes any value observable. It lives in memory only, and takes no part in JSON text.
template <class T>
class ObjectContainer final : public IDataBase, public Observable<ObjectContainer<T>> {
public:
    const T& AsObject() const { return data; }
    void SetAsObject(T value) {
        data = std::move(value);
        this->NotifyChanged();
    }

    DataType Type() const override { return DataType::Object; }
    void BuildVariable(IStringParser&) override {}
    void BuildFormattedString(IStringFormatter&) const override {}

private:
    T data{};
};

} // namespace Kelmo
