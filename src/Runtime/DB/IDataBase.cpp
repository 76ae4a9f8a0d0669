/*
 * Sends values to their JSON form: a whole value gets a writer of its own, while a one-token value
 * joins the formatter it is handed.
 */
#include "Runtime/DB/IDataBase.h"

#include "Runtime/DB/Json/IStringFormatter.h"
#include "Runtime/DB/Json/JsonConvertor.h"
#include "Runtime/DB/Variable/VariableBase.h"

namespace Kelmo {

std::string IDataBase::ToString() const {
    return JsonConvertor::ToFormattedString(*this);
}

Ref<VariableBase> IDataBase::AsVariable() const {
    return const_cast<IDataBase*>(this)->As<VariableBase>();
}

void ITextValue::BuildFormattedString(IStringFormatter& formatter) const {
    formatter.BuildFormattedString(*this);
}

} // namespace Kelmo
