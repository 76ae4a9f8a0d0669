/*
 * Declares the builder of the visitor collection page.
 */
#pragma once

#include "Scenes/Kit/Node.h"

namespace Kelmo {

// Nothing is returned; the page's controller lives on the canvas.
void BuildVisitorCollection(Node canvas);

} // namespace Kelmo
