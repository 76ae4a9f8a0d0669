#pragma once

#include "Runtime/Teacher/TeacherController.h"
#include "Runtime/UI/Scripts/Group/DimmedManager.h"
#include "Scenes/Kit/Node.h"

namespace Kelmo {

/// The library's dimmer, over everything, with a message in its middle.
Ref<ZefUtil::UI::DimmedManager> BuildDimmer(Node canvas);

/// The tutorial pointer, hidden until it plays, with three spotlights and two dotted lines.
Ref<TeacherController> BuildTeacher(Node canvas);

} // namespace Kelmo
