/*
 * Reads TOML files into a flat map from dotted keys to typed values, and lays a second file over
 * settings read before. Nested tables become prefixes: `width` in the table `window` is stored as
 * `window.width`. The second file may only change known keys and must keep the kind of each value.
 * An unknown key, a wrong kind or a syntax error is refused with an error that names the file.
 */
#include "Desktop/SettingsFile.h"

#include "Desktop/PosixFileSystem.h"

#include <fmt/format.h>
#include <toml++/toml.h>

namespace Kelmo {
namespace {

// Floats, dates and arrays of anything but strings give nullopt, which Flatten turns into an
// error.
std::optional<Settings::Value> ValueOf(const toml::node& node) {
    if (const auto* text = node.as_string()) {
        return text->get();
    }
    if (const auto* integer = node.as_integer()) {
        return integer->get();
    }
    if (const auto* flag = node.as_boolean()) {
        return flag->get();
    }
    const auto* array = node.as_array();
    // An empty array is let through by itself, since is_homogeneous is false for it; it becomes an
    // empty list of texts.
    if (!array || !(array->empty() || array->is_homogeneous(toml::node_type::string))) {
        return std::nullopt;
    }
    std::vector<std::string> texts;
    for (const toml::node& element : *array) {
        // The test above has made sure that as_string is not null here.
        texts.push_back(element.as_string()->get());
    }
    return texts;
}

[[noreturn]] void Refuse(const Path& file, std::string_view key, std::string_view complaint) {
    throw std::runtime_error(fmt::format("{}: the setting '{}' {}", file.string(), key, complaint));
}

void Flatten(const toml::table& table, const std::string& prefix, const Path& file, Settings& settings) {
    for (const auto& [name, node] : table) {
        const std::string key = prefix + std::string(name.str());
        if (const auto* inner = node.as_table()) {
            Flatten(*inner, key + ".", file, settings);
        } else if (auto value = ValueOf(node)) {
            settings.values.emplace(key, std::move(*value));
        } else {
            Refuse(file, key, "has the wrong kind of value");
        }
    }
}

} // namespace

Settings ReadSettings(const Path& file) {
    Settings settings;
    try {
        Flatten(toml::parse(PosixFileSystem().Read(file)), "", file, settings);
    } catch (const toml::parse_error& error) {
        throw std::runtime_error(
            fmt::format("{}:{}: {}", file.string(), error.source().begin.line, error.description()));
    }
    return settings;
}

void OverrideSettings(Settings& settings, const Path& file) {
    // The loop keeps the whole temporary Settings alive, so its values can be moved out. Keys are
    // applied one by one: those before a refused key stay changed.
    for (auto& [key, value] : ReadSettings(file).values) {
        const auto known = settings.values.find(key);
        if (known == settings.values.end()) {
            Refuse(file, key, "is unknown");
        }
        // The index tells which kind a value holds, so a text cannot replace a number.
        if (known->second.index() != value.index()) {
            Refuse(file, key, "has the wrong kind of value");
        }
        known->second = std::move(value);
    }
}

} // namespace Kelmo
