/*
 * Loads a table from the JSON text of a bundled resource, whose path comes from the parameter or
 * else from the table's name.
 */
#include "Runtime/DB/Storage/ResourceStorage.h"

#include "Engine/Core/Registry.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Scene/Resources.h"
#include "Runtime/DB/Json/JsonConvertor.h"

namespace Kelmo {

ResourceStorage& ResourceStorage::GetInstance() {
    return Global<ResourceStorage>();
}

std::string ResourceStorage::ReadAsset(std::string_view path) {
    try {
        // `ZefDB/zdb_items.json` is looked up as `ZefDB/zdb_items`. The cut is at the first dot,
        // so a dot in a folder's name would end the path there.
        return Resources::ReadText(path.substr(0, path.find('.'))).value_or("");
    } catch (const FileError&) {
        return {};
    }
}

Result ResourceStorage::Read(ITableContainer& table, const std::any& parameter) {
    // The cast stands outside the `try`, so a parameter of a wrong type throws to the caller
    // instead of becoming a result.
    Result result{.Path = parameter.has_value() ? std::any_cast<ResourceStorageParameter>(parameter).Path
                                                : fmt::format("ZefDB/{}{}.json", FILE_NAME_PREFIX, table.Name())};
    try {
        if (const std::string text = ReadAsset(result.Path); !text.empty()) {
            JsonConvertor::Read(table, text);
        }
    } catch (const std::exception& error) {
        result.Code = ResultCode::FailedConvertJson;
        result.Message = fmt::format("FailedConvertJson {0}/{1}: {0}", error.what(), TypeName(typeid(error)));
    }
    return result;
}

} // namespace Kelmo
