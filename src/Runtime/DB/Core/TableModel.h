#pragma once

#include "Runtime/DB/Container/ListContainer.h"
#include "Runtime/DB/Container/RecordContainer.h"
#include "Runtime/DB/Variable/Scalars.h"

namespace Kelmo {

/// What the registry knows of one table.
class TableModel : public RecordContainer {
public:
    TableModel() {
        AddManagedColumns({{"name", Name},
                           {"storage", StorageType},
                           {"saveCount", SaveCount},
                           {"hashCode", HashCode},
                           {"errorCount", ErrorCount},
                           {"path", PathList}});
    }

    /// Unless it is empty or listed already.
    void AddPath(std::string_view path) {
        if (!path.empty() && !PathList.Find([&](const StringVariable& each) { return each.AsString() == path; })) {
            PathList.Emplace(path);
        }
    }

    StringVariable Name;
    StringVariable StorageType;
    IntVariable SaveCount;
    IntVariable HashCode;
    /// How often a load met another hash.
    IntVariable ErrorCount;
    /// Every file that the table was saved to, oldest first.
    ListContainer<StringVariable> PathList;

    Ref<ITableContainer> Table;
    /// The row was made during this launch.
    bool IsFirstSetup = false;
};

/// A row of the query table.
class QueryModel : public RecordContainer {
public:
    QueryModel() { AddManagedColumns({{"id", Id}, {"execCount", ExecCount}}); }

    StringVariable Id;
    IntVariable ExecCount;
};

} // namespace Kelmo
