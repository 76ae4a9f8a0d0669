#pragma once

#include "Runtime/DB/Container/ContainerInterfaces.h"

namespace Kelmo {

/// Each operation appends the text of a value to what has been written.
class IStringFormatter {
public:
    virtual ~IStringFormatter() = default;

    virtual void BuildFormattedString(const ITableContainer& table) = 0;
    virtual void BuildFormattedString(const IListContainer& list) = 0;
    virtual void BuildFormattedString(const IDictionaryContainer& dictionary) = 0;
    virtual void BuildFormattedString(const ITextValue& variable) = 0;
};

} // namespace Kelmo
