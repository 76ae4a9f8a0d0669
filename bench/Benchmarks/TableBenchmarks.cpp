/*
 * Times reading, writing and saving a table that holds a large game, and the binding of models to
 * views. BigGame deals the game into a table and keeps its text, and Measure repeats a piece of
 * work and reports the size of that text as bytes processed. The nlohmann variants put the same
 * text through that library, for comparison.
 */
#include "Runtime/DB/Core/TableService.h"
#include "Runtime/DB/Json/JsonConvertor.h"
#include "Runtime/DB/ModelBinder.h"
#include "Runtime/DB/Storage/FileStorage.h"
#include "Support/Sandbox.h"
#include "Support/SavedGame.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

namespace Kelmo {
namespace {

/// A running application with a table that holds a game on a 36 x 36 board.
struct BigGame : Sandbox {
    static constexpr int SIDE = 36;

    BigGame() {
        Await(TableService::LoadAsync());
        table.emplace("SavingPlayingStage").Emplace()->Deal(SIDE);
        text = table->ToString();
    }

    // Optional, because it is made in the constructor's body, after the table service has been
    // loaded.
    std::optional<TableContainer<Samples::SavedGame>> table;
    std::string text;
};

template <class Work>
void Measure(benchmark::State& state, const BigGame& game, Work work) {
    for (auto _ : state) {
        work();
    }
    // A text of 50,000 bytes and 1,000 iterations count as 50,000,000 bytes, even where the work
    // starts from the table and not from the text.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(game.text.size()));
}

void Read(benchmark::State& state) {
    BigGame game;
    Measure(state, game, [&] {
        // Each read starts from an empty table, which makes the clearing part of the time.
        game.table->Clear();
        JsonConvertor::Read(*game.table, game.text);
    });
}

void ReadNlohmann(benchmark::State& state) {
    const BigGame game;
    Measure(state, game, [&] { benchmark::DoNotOptimize(nlohmann::json::parse(game.text)); });
}

void Write(benchmark::State& state) {
    const BigGame game;
    Measure(state, game, [&] { benchmark::DoNotOptimize(game.table->ToString()); });
}

void WriteNlohmann(benchmark::State& state) {
    const BigGame game;
    // Parsed before the measuring, so that dump alone is timed.
    const auto document = nlohmann::json::parse(game.text);
    Measure(state, game, [&] { benchmark::DoNotOptimize(document.dump()); });
}

/// Text, hash, cipher, file and registry; the sandbox does not wait for the disk.
void Save(benchmark::State& state) {
    BigGame game;
    FileStorage::GetInstance().SetEncryptKey(game.table->Name(), game.settings.String("storage.game_key"));
    game.table->SetStorage(FileStorage::GetInstance());
    Measure(state, game, [&] { game.table->Save(); });
}

struct PixelView : Referable {
    void Refresh() { ++refreshCount; }

    ModelBinder binder;
    int refreshCount = 0;
};

/// Makes, binds and drops the pixels of a big board and of its pieces.
void BindPixels(benchmark::State& state) {
    // This is 2 * 36 * 36 = 2,592 pixels, and with three bindings for each, 7,776 bindings in an
    // iteration.
    const size_t count = size_t{2} * BigGame::SIDE * BigGame::SIDE;
    for (auto _ : state) {
        // The vectors get their full size at once, so the addresses given to the binders stay
        // valid. They are destroyed in reverse order, so the views and their binders go before the
        // models they are bound to.
        std::vector<Samples::Pixel> models(count);
        std::vector<ColorVariable> colors(count);
        std::vector<PixelView> views(count);
        for (size_t i = 0; i < count; ++i) {
            views[i].binder.BindModelToController(models[i].cell, {&views[i], &PixelView::Refresh}, true);
            views[i].binder.BindModelToController(models[i].hasGem, {&views[i], &PixelView::Refresh}, true);
            views[i].binder.BindModelToController(colors[i], {&views[i], &PixelView::Refresh}, true);
        }
    }
}

BENCHMARK(Read)->Name("Table/Read")->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadNlohmann)->Name("Table/ReadNlohmann")->Unit(benchmark::kMicrosecond);
BENCHMARK(Write)->Name("Table/Write")->Unit(benchmark::kMicrosecond);
BENCHMARK(WriteNlohmann)->Name("Table/WriteNlohmann")->Unit(benchmark::kMicrosecond);
BENCHMARK(Save)->Name("Table/Save")->Unit(benchmark::kMicrosecond);
BENCHMARK(BindPixels)->Name("Binder/BindPixels")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Kelmo
