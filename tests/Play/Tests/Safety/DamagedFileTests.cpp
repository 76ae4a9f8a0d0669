#include "Play/Player/Monkey.h"
#include "Play/Tests/Safety/SafetyTest.h"
#include "Scripts/Data/Services/VisitorService.h"
#include "Scripts/Data/Stage/StageModel.h"

#include <climits>

namespace Kelmo {
namespace {

constexpr int PAUSED_MAP_NO = 2;
constexpr int CURRENT_MAP_NO = 3;
constexpr int ACTIONS_PER_START = 6;
/// These cannot be made again, so a start that cannot read one must stop and leave them all alone.
constexpr std::array PROGRESS_FILES{"zdb_StageIdentity", "zdb_Kestrum", "zdb_FloorEntity",
                                    "zdb_VisitorEntity", "zdb_Prefs",   "zdb_CustomPieceGroup"};

class DamagedFile : public SafetyTest {
protected:
    /// Saves one of every kind of file.
    void SetUp() override {
        files->Replace(server.Get() / "tuning.json", R"({"hint_price": 25})");
        settings.values["remote_config.source"] = (server.Get() / "tuning.json").string();
        LaunchWith({.dia = 120, .gold = 60, .hints = 2, .tickets = 1});
        EditSaves([] {
            GameService& game = GameService::Instance();
            VisitorService::AddOne(*game.VisitorTable[0]);
            game.CustomPieceGroupTable.Add(game.PieceGroupTable[0]);
            game.CustomPieceGroupTable.Save();
            StageService::Create(PAUSED_MAP_NO, 1, 10)->SavePlaying({});
            StageService::Create(CURRENT_MAP_NO, 1, 10);
        });
        Quit();
        whole = ReadFolder();
    }

    void TearDown() override {
        // Each kind of damage must have met both outcomes, or it has tested too little.
        EXPECT_GT(startCount, 0);
        EXPECT_GT(stopCount, 0);
        SafetyTest::TearDown();
    }

    /// Starts with these files in place of the whole ones.
    void StartWith(Folder damaged) {
        damaged.insert(whole.begin(), whole.end());
        PutBack(damaged);
        log.clear();
        Relaunch();
        StartGame(FirstScreen::Game);
        RunUntil([] { return Player::IsTakingInput() || ShowsFailure(); }, "the game or its failure text");
        EXPECT_NO_THROW(ShowsFailure() ? ExpectProgressLeftAlone(damaged) : ExpectPlayable());
    }

    Folder whole;
    /// With `--gtest_shuffle --gtest_repeat=N`, every round flips other bits.
    Dice dice{GTEST_FLAG_GET(shuffle) ? static_cast<uint64_t>(testing::UnitTest::GetInstance()->random_seed()) : 1};

private:
    static bool ShowsFailure() { return Player::Sees("Failed to load table data"); }

    void ExpectProgressLeftAlone(const Folder& before) {
        ++stopCount;
        RunSeconds(1);
        Quit();
        TakeErrors();
        for (const char* name : PROGRESS_FILES) {
            EXPECT_EQ(files->Read(info.dataFolder / name), before.at(info.dataFolder / name)) << name;
        }
    }

    void ExpectPlayable() {
        ++startCount;
        for (const char* name : PROGRESS_FILES) {
            EXPECT_FALSE(HasLogged(fmt::format("Cannot load {}", (info.dataFolder / name).string())));
        }
        Monkey(player, *this, dice.Roll()).Play(ACTIONS_PER_START);
        if (StageModel paused; paused.LoadSave(PAUSED_MAP_NO)) {
            paused.LoadPiece(*paused.PlayingStageEntity);
            paused.LoadGem();
        }
    }

    /// The tuning's source is no saved file, but the game's copy of it is.
    TemporaryFolder server;
    int startCount = 0;
    int stopCount = 0;
};

TEST_F(DamagedFile, CutShort) {
    for (const auto& [file, bytes] : whole) {
        // 64 digits of Base64 are three whole blocks of the cipher.
        for (const size_t length : {size_t{0}, size_t{64}, bytes.size() / 2, bytes.size() - 1}) {
            SCOPED_TRACE(fmt::format("{} cut to {} bytes", file.filename().string(), length));
            StartWith({{file, bytes.substr(0, length)}});
        }
    }
}

TEST_F(DamagedFile, WithAFlippedBit) {
    for (const auto& [file, bytes] : whole) {
        for (int bit = 0; bit < CHAR_BIT; ++bit) {
            const size_t position = dice.Roll() % bytes.size();
            SCOPED_TRACE(fmt::format("{}, bit {} of byte {}", file.filename().string(), bit, position));
            std::string flipped = bytes;
            flipped[position] ^= static_cast<char>(1 << bit);
            StartWith({{file, flipped}});
        }
    }
}

TEST_F(DamagedFile, SwappedWithAnother) {
    for (auto one = whole.begin(); one != whole.end(); ++one) {
        for (auto other = std::next(one); other != whole.end(); ++other) {
            SCOPED_TRACE(fmt::format("{} and {}", one->first.filename().string(), other->first.filename().string()));
            StartWith({{one->first, other->second}, {other->first, one->second}});
        }
    }
}

} // namespace
} // namespace Kelmo
