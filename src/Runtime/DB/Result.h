#pragma once

#include <fmt/format.h>

#include <string>

namespace Kelmo {

/// The codes of a `Result`. A web server may answer with numbers of its own.
namespace ResultCode {
enum : int {
    Success = 0,
    /// Also a bad reply, a wrong parameter, or tables that a loader still refuses.
    FailedConvertJson = 1,
    ErrorFile = 2,
    ErrorNetwork = 2,
    ServerRequestError = 3,
    Crypto = 4,
    SetupFailed = 5,
    StartUpHookFailed = 9,
    TablesNotLoaded = 999
};
} // namespace ResultCode

/// The outcome of a storage operation; success by default.
struct Result {
    bool IsSuccess() const { return Code == ResultCode::Success; }
    std::string ToString() const { return fmt::format("Code:{}, Message : {}", Code, Message); }

    int Code = ResultCode::Success;
    /// The file, resource or address concerned.
    std::string Path;
    /// The hash of the table text that was saved or loaded, where the storage has one.
    int HashCode = 0;
    std::string Message;
};

} // namespace Kelmo
