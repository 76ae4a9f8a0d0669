#pragma once

#include "Runtime/DB/Core/TableService.h"
#include "Scripts/Data/GameService.h"
#include "Support/AppTest.h"

namespace Kelmo {

/// An application without a scene, with the shipped design tables and a new player's tables loaded.
class GameDataTest : public AppTest {
protected:
    void SetUp() override { ASSERT_TRUE(LoadTables().IsSuccess()); }

    static GameService& Game() { return GameService::Instance(); }
    static MapValue& Map(int mapNo) { return Required(Game().FindMap(mapNo)); }

    Result LoadTables() {
        Await(TableService::LoadAsync());
        return Await(Game().LoadTablesAsync());
    }

    /// Quits and starts again, with whatever was saved.
    void Restart() {
        Relaunch();
        ASSERT_TRUE(LoadTables().IsSuccess());
    }
};

} // namespace Kelmo
