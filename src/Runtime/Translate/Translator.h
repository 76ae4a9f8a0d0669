#pragma once

#include "Runtime/DB/Container/TableContainer.h"
#include "Runtime/DB/Variable/Scalars.h"

namespace Kelmo {

/// One id and its texts: every further column is a language, under its English name.
class TranslateValue : public RecordContainer {
public:
    static constexpr std::string_view KOREAN = "Korean";
    static constexpr std::string_view ENGLISH = "English";

    TranslateValue() { AddManagedColumn("ID", Id); }

    StringVariable Id;
};

/// The texts of one translation table in one language.
class Translator {
public:
    /// An empty language is the user's. A missing resource is an empty table; a damaged one throws.
    Translator(std::string tableName, std::string translateFilePath, std::string language = {});

    /// The text in the language, else in English, else the id itself, with a warning.
    std::string Get(std::string_view id) const;

    TableContainer<TranslateValue> Table;

private:
    std::string language;
};

} // namespace Kelmo
