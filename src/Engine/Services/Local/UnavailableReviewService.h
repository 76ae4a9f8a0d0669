/*
 * A review service that never yields a flow: each request for one throws `std::runtime_error`.
 */
#pragma once

#include "Engine/Services/IReviewService.h"

namespace Kelmo {

class UnavailableReviewService : public IReviewService {
public:
    std::unique_ptr<IReviewFlow> CreateFlow() override { throw std::runtime_error("There is no review service"); }
};

} // namespace Kelmo
