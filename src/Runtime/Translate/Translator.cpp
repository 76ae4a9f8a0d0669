/*
 * Loads one table of texts while the object is built, then answers lookups by id from it. A lookup
 * finds the row, then tries its columns in order of preference.
 */
#include "Runtime/Translate/Translator.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"
#include "Engine/Scene/AppInfo.h"
#include "Runtime/DB/Storage/ResourceStorage.h"

namespace Kelmo {
namespace {

// No value means that the row has no such column or that it holds no variable. An empty text is
// still a value.
std::optional<std::string> ColumnOf(const RecordContainer& row, std::string_view language) {
    const auto value = row.TryGetValue(language);
    const auto variable = value ? value->AsVariable() : nullptr;
    return variable ? std::optional(variable->AsString()) : std::nullopt;
}

} // namespace

Translator::Translator(std::string tableName, std::string translateFilePath, std::string language)
    : Table(std::move(tableName)),
      language(language.empty() ? std::string(AppInfo::Current().language) : std::move(language)) {
    // A resource is read within the call.
    Result outcome;
    // Load reads through the storage, so the storage is set first.
    Table.SetStorage(ResourceStorage::GetInstance());
    Table.Load([&](const Result& result) { outcome = result; }, ResourceStorageParameter{std::move(translateFilePath)});
    if (!outcome.IsSuccess()) {
        throw std::runtime_error("not load TranslateValue " + outcome.Message);
    }
}

std::string Translator::Get(std::string_view id) const {
    if (const auto row = Table.Find([id](const TranslateValue& value) { return value.Id.AsString() == id; })) {
        auto text = ColumnOf(*row, language);
        if (!text || text->empty()) {
            text = ColumnOf(*row, TranslateValue::ENGLISH);
        }
        // An empty English text counts as found and is returned empty; a missing row or column
        // reaches the warning.
        if (text) {
            return ReplaceAll(*text, "\\n", "\n");
        }
    }
    Log::Warning("[Translate] Not support {}", id);
    return std::string(id);
}

} // namespace Kelmo
