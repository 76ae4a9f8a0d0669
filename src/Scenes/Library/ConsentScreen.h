/*
 * Declares the builder of the four-page consent popup, placed under `canvas`.
 */
#pragma once

#include "Runtime/Consent/GdprPopup.h"
#include "Scenes/Kit/Node.h"

namespace Kelmo {

ZefUtil::Disabled::GdprPopup& BuildConsentScreen(Node canvas);

} // namespace Kelmo
