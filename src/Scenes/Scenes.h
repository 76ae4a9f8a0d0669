#pragma once

namespace Kelmo {

/// Where the start-up leads once the tables are loaded.
enum class FirstScreen { Game, MapEditor };

/// Registers every scene and template with the running application, and loads the splash scene.
void StartGame(FirstScreen first);

} // namespace Kelmo
