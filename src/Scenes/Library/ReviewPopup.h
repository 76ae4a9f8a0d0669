#pragma once

#include "Runtime/Publishing/ReviewPopupBase.h"
#include "Scenes/Kit/Node.h"

namespace Kelmo {

/// The library's request for a review, hidden until it is opened.
ReviewPopupBase& BuildReviewPopup(Node canvas);

} // namespace Kelmo
