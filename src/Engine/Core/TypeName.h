#pragma once

#include <string>
#include <typeinfo>

namespace Kelmo {

/// The type's name with its namespaces, as it is written in code.
std::string FullTypeName(const std::type_info& type);

/// The type's name without namespaces.
std::string TypeName(const std::type_info& type);

} // namespace Kelmo
