#pragma once

/// The one-time quest that opens grade 3: a perfect clear of grade 2.
namespace Kelmo::PerfectQuest {

/// Records and saves the quest when this clear is the first to fulfil it, and says whether it was.
bool TryComplete(bool isPerfect, int grade);

} // namespace Kelmo::PerfectQuest
