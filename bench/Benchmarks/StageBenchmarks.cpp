/*
 * Times the data side of a game: loading the tables, creating a game, loading it into a model and
 * saving it. LargestGame loads the tables and creates a game up front, so that Load and Save find
 * one in PlayingStage. Each benchmark then repeats one of these steps.
 */
#include "Runtime/DB/Core/TableService.h"
#include "Scripts/Data/GameService.h"
#include "Scripts/Data/Stage/StageModel.h"
#include "Support/Sandbox.h"

#include <benchmark/benchmark.h>

// The model's share of a game on the largest board; the views come on top.
namespace Kelmo {
namespace {

struct LargestGame : Sandbox {
    LargestGame() {
        Await(TableService::LoadAsync());
        Await(GameService::Instance().LoadTablesAsync());
        map = GameService::Instance().MapTable.Find([](const MapValue& each) { return each.Size.Y() == 36; });
        Create();
    }

    void Create() const { StageService::Create(map->No.AsInt(), map->GradeList[0]->AsInt(), 0); }

    std::shared_ptr<MapValue> map;
};

void LoadTables(benchmark::State& state) {
    LargestGame game;
    for (auto _ : state) {
        // The constructor has already loaded the tables, so the application starts again before
        // each load. That restart is part of the time.
        game.Relaunch();
        game.Await(TableService::LoadAsync());
        game.Await(GameService::Instance().LoadTablesAsync());
    }
}

void Create(benchmark::State& state) {
    const LargestGame game;
    for (auto _ : state) {
        game.Create();
    }
}

void Load(benchmark::State& state) {
    const LargestGame game;
    for (auto _ : state) {
        // The model is new in each iteration, so its construction and destruction are timed along
        // with the three loads.
        StageModel stage;
        stage.LoadMap(GameService::Instance().PlayingStage[0]);
        stage.LoadPiece(*stage.PlayingStageEntity);
        stage.LoadGem();
    }
}

/// The sandbox does not wait for the disk.
void Save(benchmark::State& state) {
    const LargestGame game;
    for (auto _ : state) {
        GameService::Instance().PlayingStage.Save();
    }
}

BENCHMARK(LoadTables)->Name("Stage/LoadTables")->Unit(benchmark::kMicrosecond);
BENCHMARK(Create)->Name("Stage/Create36")->Unit(benchmark::kMicrosecond);
BENCHMARK(Load)->Name("Stage/Load36")->Unit(benchmark::kMicrosecond);
BENCHMARK(Save)->Name("Stage/Save36")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Kelmo
