/*
 * Keeps the preferences in memory as one JSON object, read when the store is first used and
 * written back whole. Setters only mark the store as changed; the file is written by Save or when
 * the store is destroyed.
 */
#include "Engine/Scene/Preferences.h"

#include "Engine/Core/Log.h"
#include "Engine/Host/Host.h"
#include "Engine/Scene/AppInfo.h"

#include <nlohmann/json.hpp>

namespace Kelmo::Preferences {
namespace {

using Json = nlohmann::json;

class Store {
public:
    Store() { Load(); }
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    // This still needs the host's file system, so the host has to outlive the store.
    ~Store() { Save(); }

    /// Null for a missing key.
    const Json& Get(std::string_view key) const {
        const auto found = values.find(key);
        return found == values.end() ? missing : *found;
    }

    void Set(std::string key, Json value) {
        // A new key starts as null, which differs from every text or integer, so its first value
        // counts as a change. Storing 5 over 5 does not.
        Json& entry = values[std::move(key)];
        if (entry != value) {
            entry = std::move(value);
            isDirty = true;
        }
    }

    void Save() noexcept {
        if (!isDirty) {
            return;
        }
        RunLogged([this] {
            // Invalid UTF-8 is written as replacement characters; by default the dump would throw,
            // and one bad text would block the whole save.
            Host::Current().files->Replace(file, values.dump(2, ' ', false, Json::error_handler_t::replace));
            // Reached only when the write did not throw; otherwise the store stays marked for the
            // next attempt.
            isDirty = false;
        });
    }

private:
    void Load() {
        const IFileSystem& files = *Host::Current().files;
        try {
            Json stored = files.Exists(file) ? Json::parse(files.Read(file)) : Json::object();
            // Throws when the root is not an object, which ends in the warning below like a parse
            // error.
            for (auto& [key, value] : stored.get_ref<Json::object_t&>()) {
                // Entries of other kinds, such as 1.5 or true, are skipped and so read as missing.
                if (value.is_string() || value.is_number_integer()) {
                    values[key] = std::move(value);
                }
            }
        } catch (const std::exception& error) {
            Log::Warning("[Preferences] Starting empty: {}", error.what());
        }
    }

    const Path file = AppInfo::Current().dataFolder / "preferences.json";
    const Json missing;
    Json values = Json::object();
    bool isDirty = false;
};

} // namespace

bool HasKey(std::string_view key) {
    return !Global<Store>().Get(key).is_null();
}

std::string GetString(std::string_view key, std::string fallback) {
    const Json& value = Global<Store>().Get(key);
    return value.is_string() ? value.get<std::string>() : std::move(fallback);
}

int GetInt(std::string_view key, int fallback) {
    const Json& value = Global<Store>().Get(key);
    return value.is_number_integer() ? value.get<int>() : fallback;
}

void SetString(std::string key, std::string value) {
    Global<Store>().Set(std::move(key), std::move(value));
}

void SetInt(std::string key, int value) {
    Global<Store>().Set(std::move(key), value);
}

void Save() {
    Global<Store>().Save();
}

} // namespace Kelmo::Preferences
