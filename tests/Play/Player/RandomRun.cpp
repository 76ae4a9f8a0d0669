/*
 * Derives a whole random session from one seed. The constructor only prepares saves, remote
 * switches and device, so Relaunch has to come before Play. The choices draw from one `dice` in a
 * fixed order, and a draw that is added or moved changes what a given seed leads to. Choices and
 * later sightings are counted in the same tally.
 */
#include "Play/Player/RandomRun.h"

#include "Play/Player/Saves.h"
#include "Play/Player/Sightings.h"
#include "Scripts/Data/GameService.h"
#include "Scripts/Data/Stage/StageModel.h"

#include <nlohmann/json.hpp>

namespace Kelmo {
namespace {

constexpr std::array SAVES{"fresh", "early", "mid-game", "finished"};
constexpr std::array SWITCHES{"default", "flipped", "mixed"};
// 4 and 3 share no factor, so the two remainders of the seed meet in each of the 12 pairs once in
// 12 seeds in a row. Seed 5 gives "early" with "mixed", seed 6 "mid-game" with "default".
static_assert(SAVES.size() * SWITCHES.size() == RandomRun::PAIRINGS);
constexpr std::array SCREENS{Vec2Int{720, 1280}, Vec2Int{720, 1280}, Vec2Int{720, 1560}, Vec2Int{960, 1280}};
constexpr std::array AMOUNTS{0, 0, 1, 19, 120, 5000};
/// The pictures during which the game's features open one by one.
constexpr int EARLY_PICTURES = 16;
constexpr int TOP_STAR_GRADE = 3;

/// Each remote value that changes the way the game goes, set against its default.
constexpr std::string_view FLIPPED = R"({
    "direct_transition_level": 2, "is_long_transition": true, "is_one_difficulty": true,
    "is_strict_perfect_check": false, "open_gacha_floor_complete": true, "is_show_play_icon": false,
    "is_vip_ticket_reward_floor_complete": true, "is_number_back_pixel": true, "is_visible_on_block": true,
    "open_all_stage": true, "IsFastReviewRequest": false, "hide_floor_title_languages": "English",
    "hide_button_level": 0, "restore_wing_level": 0, "visitor_toast_enable_level": 0, "visitor_toast_start_time": 4,
    "visitor_toast_repeat_time": 15, "hint_glow_start_time": 2, "LocalAdsRvRate": 1})";

void StartBigPicture(Dice& dice) {
    std::vector<const MapValue*> big;
    for (const auto& map : GameService::Instance().MapTable) {
        // A picture that comes in one grade only is a big one.
        if (map->GradeList.Count() == 1) {
            big.push_back(map.get());
        }
    }
    const MapValue& map = *dice.AnyOf(big);
    StageService::Create(map.No.AsInt(), map.GradeList[0]->AsInt(), 0);
}

} // namespace

// Members are initialised in the order of their declaration, so `dice` must stay above `monkey`,
// whose seed is its first roll.
RandomRun::RandomRun(Playthrough& game, uint64_t seed)
    : game(game), dice(seed), monkey(game.player, game, dice.Roll()) {
    ChooseSaves(seed % SAVES.size());
    ChooseSwitches(seed % SWITCHES.size());
    ChooseDevice();
}

void RandomRun::ChooseSaves(uint64_t kind) {
    const std::string_view name = SAVES.at(kind);
    ++tally[fmt::format("saves {}", name)];
    if (name == "fresh") {
        return;
    }
    game.EditSaves([&] {
        // The count can be read only inside the edit, once the tables are loaded.
        const int all = GameService::Instance().MapTable.Count();
        const int clearedCount = name == "finished" ? all : dice.Below(name == "early" ? EARLY_PICTURES : all);
        // The lower grades are saved on the way to the best one: a best of 3 saves grades 1, 2 and
        // 3 in turn.
        for (int grade = 1, best = 1 + dice.Below(TOP_STAR_GRADE); grade <= best; ++grade) {
            SaveProgress(clearedCount, grade);
        }
        ChoosePurse();
        if (name != "early" && dice.OneIn(2)) {
            StartBigPicture(dice);
        }
    });
}

void RandomRun::ChoosePurse() {
    for (const auto& goods : GameService::Goods().Table) {
        goods->Amount.SetAsInt(dice.AnyOf(AMOUNTS));
    }
}

void RandomRun::ChooseSwitches(uint64_t kind) {
    const std::string_view name = SWITCHES.at(kind);
    ++tally[fmt::format("switches {}", name)];
    const auto flipped = nlohmann::json::parse(FLIPPED);
    auto chosen = nlohmann::json::object();
    for (const auto& [key, value] : flipped.items()) {
        // The dice are rolled only for "mixed". "default" takes no key and leaves an empty object,
        // so no remote value is set.
        if (name == "flipped" || (name == "mixed" && dice.OneIn(2))) {
            chosen[key] = value;
        }
    }
    game.SetRemoteConfig(chosen.dump());
}

void RandomRun::ChooseDevice() {
    game.info.language = dice.OneIn(4) ? "Korean" : "English";
    game.info.screenSize = dice.AnyOf(SCREENS);
}

void RandomRun::Relaunch() {
    // Each launch gets its own seed, yet the same run seed brings the same series of them.
    game.info.seed = dice.Roll();
    game.Launch();
    // Watching begins after the launch, because it searches the scene and wraps a service of the
    // application that now runs.
    Sightings::Watch(tally);
    ++tally["launches"];
}

void RandomRun::Play(int actionCount) {
    monkey.Act(actionCount);
    // Reached only when the monkey did not throw, so a batch that fails is not counted.
    tally["actions"] += actionCount;
}

} // namespace Kelmo
