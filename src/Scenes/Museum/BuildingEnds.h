#pragma once

#include "Runtime/TableView/TableView.h"
#include "Scenes/Kit/Node.h"

// The first floor is at the top of the list, so the galleries lead down from the street to the foundations.
namespace Kelmo {

void BuildEntranceRow(NodeOf<TableView> table);
void BuildCellarRow(NodeOf<TableView> table);

} // namespace Kelmo
