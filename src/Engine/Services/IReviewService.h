#pragma once

#include "Engine/Core/Task.h"

#include <string>

namespace Kelmo {

/// One request for a review inside the app. Each step ends with the name of its error, or with none.
class IReviewFlow {
public:
    using Error = std::optional<std::string>;

    virtual ~IReviewFlow() = default;

    virtual Task<Error> Request() = 0;
    /// After a request that succeeded.
    virtual Task<Error> Launch() = 0;
};

class IReviewService {
public:
    virtual ~IReviewService() = default;

    /// Throws where there is no such service.
    virtual std::unique_ptr<IReviewFlow> CreateFlow() = 0;
};

} // namespace Kelmo
