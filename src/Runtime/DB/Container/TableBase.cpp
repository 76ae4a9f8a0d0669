#include "Runtime/DB/Container/TableBase.h"

#include "Engine/Scene/Preferences.h"
#include "Runtime/DB/Core/TableModel.h"
#include "Runtime/DB/Core/TableService.h"

namespace Kelmo {

TableBase::TableBase(std::string name) : name(std::move(name)) {
    TableService::Init();
}

std::string TableBase::PrimaryKey() const {
    return header.ContainsKey(HeaderKey::PrimaryKey) ? header.TextOf(HeaderKey::PrimaryKey) : "";
}

int TableBase::AutoIncreaseNumber() {
    if (!property.ContainsKey(AUTO_INCREASE_NUMBER)) {
        property.Add(AUTO_INCREASE_NUMBER, std::make_shared<IntVariable>(1));
    }
    const Ref<IVariable> counter = property[AUTO_INCREASE_NUMBER].AsVariable();
    const int number = counter->AsInt();
    counter->AddInt(1);
    return number;
}

void TableBase::AddWithoutDuplication(const std::shared_ptr<RecordContainer>& row) {
    const std::string key = PrimaryKey();
    if (key.empty()) {
        throw std::logic_error("[ZefDB] Not Set PrimaryKey");
    }
    RecordContainer* twin = nullptr;
    for (int index = 0; index < Count(); ++index) {
        RecordContainer& candidate = RowAt(index);
        if (&candidate == row.get()) {
            return;
        }
        if (!twin && candidate.TextOf(key) == row->TextOf(key)) {
            twin = &candidate;
        }
    }
    twin ? twin->MergeCopyBy(*row) : AddRow(row);
}

void TableBase::Save(ResultCallback callback, const std::any& parameter) {
    const auto complete = [this, callback](const Result& result) {
        if (result.IsSuccess()) {
            RecordSave(result);
        }
        const Ref<TableBase> self = this; // The callback may drop the table.
        callback(result);
        if (self) {
            OnSave(result);
        }
    };
    storage->Save(*this, {this, complete}, parameter);
}

void TableBase::Load(ResultCallback callback, const std::any& parameter) {
    const auto complete = [this, callback](const Result& result) {
        if (result.IsSuccess() && name != TableService::TABLENAME) {
            RecordLoad(result);
        }
        callback(result);
    };
    storage->Load(*this, {this, complete}, parameter);
}

void TableBase::RecordSave(const Result& result) {
    if (name == TableService::TABLENAME) {
        // The registry cannot say where it is itself.
        if (Preferences::GetString(name) != result.Path) {
            Preferences::SetString(name, result.Path);
            Preferences::Save();
        }
        return;
    }
    const auto info = TableService::GetTableInfo(name, true);
    info->Table = this;
    info->AddPath(result.Path);
    info->StorageType.SetAsString(storage->StorageType());
    info->HashCode.SetAsInt(result.HashCode);
    info->SaveCount.AddInt(1);
    TableService::Save();
}

void TableBase::RecordLoad(const Result& result) {
    const auto info = TableService::GetTableInfo(name, true);
    info->Table = this;

    bool isChanged = false;
    if (info->IsFirstSetup) {
        OnSetup();
    } else if (const std::string oldType = info->StorageType.AsString(); oldType != storage->StorageType()) {
        OnMigration(oldType, storage->StorageType());
        info->StorageType.SetAsString(storage->StorageType());
        isChanged = true;
    }
    if (info->HashCode.AsInt() != result.HashCode) {
        OnHashCodeError();
        info->ErrorCount.AddInt(1);
        info->HashCode.SetAsInt(result.HashCode);
        isChanged = true;
    }
    if (isChanged) {
        info->SaveCount.AddInt(1);
        TableService::Save();
    }
}

} // namespace Kelmo
