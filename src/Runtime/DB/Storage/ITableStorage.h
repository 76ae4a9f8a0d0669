#pragma once

#include "Engine/Core/Action.h"
#include "Engine/Core/Task.h"
#include "Runtime/DB/Container/ContainerInterfaces.h"
#include "Runtime/DB/Result.h"

#include <any>

namespace Kelmo {

using ResultCallback = Action<const Result&>;

/// Where a table is kept. Each operation reports one result. The parameter is of the storage's own type, or empty.
class ITableStorage {
public:
    virtual ~ITableStorage() = default;

    /// The name by which the registry knows the storage.
    virtual std::string_view StorageType() const = 0;

    virtual void Save(ITableContainer& table, ResultCallback callback, const std::any& parameter) = 0;
    virtual void Load(ITableContainer& table, ResultCallback callback, const std::any& parameter) = 0;
    virtual Task<Result> LoadAsync(ITableContainer& table, std::any parameter) = 0;
};

/// Thrown by an operation that a storage does not offer.
class NotImplemented : public std::logic_error {
public:
    NotImplemented() : std::logic_error("not implemented") {}
};

} // namespace Kelmo
