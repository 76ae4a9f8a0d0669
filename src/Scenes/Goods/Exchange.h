/*
 * Declares the builder of the page that trades dia for gold.
 */
#pragma once

#include "Scenes/Kit/Node.h"

namespace Kelmo {

void BuildExchangeScreen(Node canvas);

} // namespace Kelmo
