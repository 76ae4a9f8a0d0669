/*
 * Turns the command line into an `Options` by way of CLI11. Each option that takes a value goes
 * through `AddOption`, and its callback stores the text in the one `Options` being built, with the
 * seed and the screen size parsed on the way. A complaint from those two parsers is thrown as
 * CLI11's own validation error, so it reaches the same handler as a mistyped option and leaves as
 * a `std::runtime_error`. Requests for help or the version come back as text in `answer`.
 */
#include "App/Launch/Options.h"

#include "Engine/Core/NumberText.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace Kelmo {
namespace {

constexpr int MIN_SCREEN_SIDE = 240;
constexpr int MAX_SCREEN_SIDE = 4096;

uint64_t ParseSeed(const std::string& text) {
    const auto seed = TryParseInt<uint64_t>(text);
    if (!seed) {
        throw CLI::ValidationError("--seed", fmt::format("'{}' is not a whole number of 0 or more", text));
    }
    return *seed;
}

Vec2Int ParseScreenSize(std::string_view text) {
    // "720x1280" splits at index 3 into 720 and 1280. A missing cross or a side that does not
    // parse becomes 0, which is below the minimum, so the range check refuses malformed text as
    // well. Both bounds are inclusive.
    const size_t cross = std::min(text.find('x'), text.size());
    const Vec2Int size{TryParseInt(text.substr(0, cross)).value_or(0),
                       TryParseInt(text.substr(std::min(cross + 1, text.size()))).value_or(0)};
    if (std::min(size.x, size.y) < MIN_SCREEN_SIDE || std::max(size.x, size.y) > MAX_SCREEN_SIDE) {
        throw CLI::ValidationError("--screen", fmt::format("'{}' is not WxH with both sides from {} to {}", text,
                                                           MIN_SCREEN_SIDE, MAX_SCREEN_SIDE));
    }
    return size;
}

void AddOption(CLI::App& parser, const std::string& name, const char* valueName, const char* help,
               const std::function<void(const std::string&)>& take) {
    // CLI11 takes an empty string from a check as approval. An empty value has to be refused here,
    // because an empty field in `Options` means that the option was not given.
    const auto complaint = [](const std::string& value) { return value.empty() ? "the value is empty" : ""; };
    parser.add_option_function<std::string>(name, take, help)->type_name(valueName)->check(complaint);
}

} // namespace

Options ParseOptions(const ProgramInfo& program, std::span<const char* const> arguments) {
    Options options;
    CLI::App parser(program.description, program.name);
    parser.set_version_flag("--version", program.name + " " KELMO_VERSION, "Print the version and exit");
    AddOption(parser, "--data-dir", "DIR", "Where saves live (default: $XDG_DATA_HOME/kelmo)",
              [&](const auto& text) { options.dataFolder = text; });
    AddOption(parser, "--settings", "FILE", "Overrides single settings (default: $XDG_CONFIG_HOME/kelmo/settings.toml)",
              [&](const auto& text) { options.settingsFile = text; });
    AddOption(parser, "--language", "NAME", "English or Korean (default: the locale's language)",
              [&](const auto& text) { options.language = text; });
    AddOption(parser, "--screen", "WxH", "The screen's size in units (default: 720x1280)",
              [&](const auto& text) { options.screenSize = ParseScreenSize(text); });
    AddOption(parser, "--seed", "N", "Fixes all random numbers of the run",
              [&](const auto& text) { options.seed = ParseSeed(text); });
    parser.add_flag("--editor", options.opensEditor, "Open the map editor in place of the game");

    // CLI11 reports help and version by throwing, and both types derive from `ParseError`, so they
    // must be caught before it or they would end as errors.
    try {
        parser.parse(static_cast<int>(arguments.size()), arguments.data());
    } catch (const CLI::CallForHelp&) {
        options.answer = parser.help();
    } catch (const CLI::CallForVersion& version) {
        options.answer = fmt::format("{}\n", version.what());
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(fmt::format("{} (see --help)", error.what()));
    }
    return options;
}

} // namespace Kelmo
