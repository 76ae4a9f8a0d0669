/*
 * Supplies the small record and enum with which the table and variable tests work.
 */
#pragma once

#include "Runtime/DB/Container/RecordContainer.h"
#include "Runtime/DB/Variable/EnumVariable.h"
#include "Runtime/DB/Variable/Scalars.h"

namespace Kelmo {

enum class Flavour { Plain, Sweet, Sour, Salty = 4 };
constexpr auto EnumNames(Flavour) {
    // Names are matched by position, so the empty one fills the unused value 3 and keeps "Salty"
    // at 4.
    return NameTable("Plain", "Sweet", "Sour", "", "Salty");
}

struct Item : RecordContainer {
    explicit Item(int no = 0, std::string_view name = "") : No(no), Name(name) {
        // The order given here is the order in which the columns are written.
        AddManagedColumns({{"NO", No}, {"VN", Name}});
    }

    IntVariable No;
    StringVariable Name;
};

} // namespace Kelmo
