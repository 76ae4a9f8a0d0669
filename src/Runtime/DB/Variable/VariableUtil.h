#pragma once

#include "Runtime/DB/Json/JsonConvertor.h"

namespace Kelmo::VariableUtil {

/// Values are equal when their JSON texts are, whatever their classes. Two missing values are equal too.
inline bool IsEqual(const IDataBase* a, const IDataBase* b) {
    return a && b ? JsonConvertor::ToFormattedString(*a) == JsonConvertor::ToFormattedString(*b) : a == b;
}

} // namespace Kelmo::VariableUtil
