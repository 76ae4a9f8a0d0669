/*
 * Turns one line of text into a call on the driver, the player or the monkey. Run() cuts off the
 * first word, looks it up in a table and passes on the rest, which the helpers above it parse and
 * check. Points are flipped on the way in and rectangles on the way out, since commands count y
 * from the top and the engine from the bottom. Whatever goes wrong is thrown for the caller to
 * report.
 */
#include "Play/Drive/Commands.h"

#include "Engine/Core/NumberText.h"
#include "Engine/Core/Strings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace Kelmo {
namespace {

/// No number of a command is larger, which keeps all arithmetic on them in range.
constexpr float LARGEST_NUMBER = 1e9f;

// Gives nothing as soon as one word is no number or is too large. Empty words from doubled spaces
// are skipped, so "10  20" gives two numbers, and an empty text gives an empty list, not a
// failure.
std::optional<std::vector<float>> TryNumbers(std::string_view arguments) {
    std::vector<float> numbers;
    for (const std::string_view word : Split(arguments, ' ')) {
        // A NaN would fail this comparison and be refused as well.
        if (const auto number = TryParseFloat(word); number && std::abs(*number) <= LARGEST_NUMBER) {
            numbers.push_back(*number);
        } else if (!word.empty()) {
            return std::nullopt;
        }
    }
    return numbers;
}

std::vector<float> Numbers(std::string_view arguments, size_t count) {
    const auto numbers = TryNumbers(arguments);
    if (!numbers || numbers->size() != count) {
        throw std::invalid_argument(fmt::format("Expected {} number(s), not '{}'", count, arguments));
    }
    return *numbers;
}

// Cuts off the fraction towards zero, so 2.9 becomes 2. The cast cannot overflow, as 1e9 is below
// the largest int.
int WholeNumber(std::string_view arguments) {
    return static_cast<int>(Numbers(arguments, 1)[0]);
}

// Its own inverse, so it serves both directions: on a screen 800 high, 100 becomes 700 and 700
// becomes 100.
float Flipped(float y) {
    return static_cast<float>(AppInfo::Current().screenSize.y) - y;
}

// With four numbers, as for a drag, first = 2 picks the second point.
Vec2 PointAt(const std::vector<float>& numbers, size_t first = 0) {
    return {numbers.at(first), Flipped(numbers.at(first + 1))};
}

Commands::Answer DescribeItems() {
    auto items = Commands::Answer::array();
    for (const auto& [name, text, rect, isButton] : Sight::Items()) {
        // The upper edge is the larger y here, and flipping it gives the top left corner: on a
        // screen 800 high, a rectangle from y 100 to 150 is reported at 650 with a height of 50.
        const Vec2Int corner = glm::round(Vec2{rect.min.x, Flipped(rect.max.y)});
        const Vec2Int size = glm::round(rect.Size());
        items.push_back({{"name", name}, {"text", text}, {"rect", {corner.x, corner.y, size.x, size.y}}});
    }
    return items;
}

} // namespace

// The line must not begin with a space, or the name would be empty. The table is built anew for
// each call because its entries refer to this call's arguments.
void Commands::Run(std::string_view line, Answer& answer) {
    const std::string_view name = line.substr(0, line.find(' '));
    const std::string_view rest = Trim(line.substr(name.size()));
    const std::map<std::string_view, std::function<void()>> commands{
        {"wait", [&] { driver.RunSeconds(Numbers(rest, 1)[0]); }},
        {"idle", [&] { player.Idle(); }},
        {"screen", [&] { answer["screen"] = Sight::ScreenName(); }},
        {"ui", [&] { answer["items"] = DescribeItems(); }},
        {"tap", [&] { Tap(rest); }},
        {"down", [&] { Finger(TouchPhase::Began, PointAt(Numbers(rest, 2))); }},
        {"move", [&] { Finger(TouchPhase::Moved, PointAt(Numbers(rest, 2))); }},
        {"up", [&] { Finger(TouchPhase::Ended, fingerPosition); }},
        {"drag", [&] { driver.Drag(PointAt(Numbers(rest, 4)), PointAt(Numbers(rest, 4), 2)); }},
        {"back", [&] { player.Back(); }},
        {"type", [&] { player.Type(std::string(rest)); }},
        {"pause", [&] { player.SetPaused(true); }},
        {"resume", [&] { player.SetPaused(false); }},
        {"clock", [&] { player.MoveClock(std::chrono::seconds(WholeNumber(rest))); }},
        {"solve", [&] { player.Solve(rest.empty() ? Player::ALL_PIECES : WholeNumber(rest)); }},
        {"monkey", [&] { monkey.Play(WholeNumber(rest)); }},
        {"shot", [&] { driver.SaveScreenshot(std::filesystem::absolute(rest)); }},
    };
    const auto command = commands.find(name);
    if (command == commands.end()) {
        throw std::invalid_argument(fmt::format("Unknown command '{}'", name));
    }
    // Checked after the lookup, so a misspelt command is reported as such even when the game has
    // quit.
    if (!driver.app.value().IsRunning()) {
        throw std::runtime_error("The game has quit");
    }
    command->second();
}

// Two numbers are a point, even if some label reads the same. Anything else is a label, perhaps
// with an index: "Level 3" is tapped as a whole if there is such a label, otherwise as number 3 of
// "Level".
void Commands::Tap(std::string_view arguments) {
    if (const auto numbers = TryNumbers(arguments); numbers && numbers->size() == 2) {
        driver.Tap(PointAt(*numbers));
        return;
    }
    // A label may hold spaces, and may itself end in a number.
    const size_t lastSpace = arguments.rfind(' ');
    // Without a space, lastSpace + 1 wraps round to 0 and the whole text is parsed; the check for
    // npos below then keeps a lone "3" a label.
    const auto index = TryParseInt(arguments.substr(lastSpace + 1));
    if (lastSpace != std::string_view::npos && index && !Player::CanTap(arguments)) {
        player.Tap(Trim(arguments.substr(0, lastSpace)), *index);
    } else {
        player.Tap(arguments);
    }
}

// The position is kept because "up" has none of its own and lifts the finger where it was last
// put.
void Commands::Finger(TouchPhase phase, Vec2 position) {
    fingerPosition = position;
    driver.Finger(phase, position);
}

} // namespace Kelmo
