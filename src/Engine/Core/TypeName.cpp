/*
 * Turns the ABI's mangled type names into readable ones, falling back to the raw name when
 * demangling fails.
 */
#include "Engine/Core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Kelmo {

std::string FullTypeName(const std::type_info& type) {
    // The demangler allocates with `malloc`, hence `free`.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

std::string TypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // Searching back from the first '<' leaves template arguments whole: "A::B<C::D>" becomes
    // "B<C::D>".
    const size_t lastColon = name.rfind(':', name.find('<'));
    return lastColon == std::string::npos ? name : name.substr(lastColon + 1);
}

} // namespace Kelmo
