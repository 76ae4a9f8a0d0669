#include "Runtime/DB/Container/RecordContainer.h"

#include "Runtime/DB/Json/JsonConvertor.h"

namespace Kelmo {

bool RecordContainer::ParseJson(std::string_view text) {
    try {
        JsonConvertor::Read(*this, text);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void RecordContainer::MergeCopyBy(const RecordContainer& other) {
    JsonConvertor::Read(*this, other.ToString());
}

void RecordContainer::BuildVariable(IStringParser& parser) {
    parser.BuildModelContainer(*this);
    NotifyChanged();
}

} // namespace Kelmo
