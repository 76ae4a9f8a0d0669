#include "Engine/Core/NumberText.h"
#include "Harness/Harness.h"
#include "Runtime/DB/Json/JsonConvertor.h"
#include "Support/SavedGame.h"

namespace Kelmo {

void Fuzz(std::string_view input, Sandbox&) {
    TableContainer<Samples::SavedGame> table("fuzzed");
    try {
        JsonConvertor::Read(table, input);
    } catch (const FormatError&) {
        // The one way in which reading may fail.
    }
    Require(table.ToString().ends_with("]}"), "whatever was read can be written");
}

} // namespace Kelmo
