/*
 * Cancels a figure's tweens as it is destroyed, since they move its objects.
 */
#include "Runtime/UI/Scripts/Group/Developer/Developers.h"

#include "Runtime/Tween/ZefTween.h"

namespace Kelmo::Sorvid::Developer {

void DeveloperFigure::OnDestroy() {
    ZefTween::Cancel(All());
}

} // namespace Kelmo::Sorvid::Developer
