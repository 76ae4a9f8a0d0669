#pragma once

#include "Scripts/Data/Player/VisitorEntity.h"

namespace Kelmo {

/// One figure that may walk in the museum.
struct Visitor {
    std::shared_ptr<VisitorValue> Value;
    /// It is walking now.
    bool IsEnabled = false;
};

/// Draws and collects visitors.
namespace VisitorService {

/// One of the candidates, by weight; the first has one chance more than its weight. Without candidates, the first
/// visitor of the table.
std::shared_ptr<VisitorValue> Gacha(const std::vector<std::shared_ptr<VisitorValue>>& targetVisitors);
/// Collects one visitor of the kind, and saves.
void AddOne(const VisitorValue& visitor);

/// The collection as it is shown: without the rows of unknown kinds.
std::vector<std::shared_ptr<VisitorEntity>> GetCollected();
/// Those collected in this run, oldest first. The museum takes them out as it lets them in.
std::vector<std::shared_ptr<VisitorEntity>>& takenVisitors();

} // namespace VisitorService
} // namespace Kelmo
