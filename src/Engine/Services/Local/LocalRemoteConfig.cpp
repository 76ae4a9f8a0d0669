/*
 * Answers lookups from two layers of texts: `active`, the remote values, goes before `defaults`.
 * The constructor fills `active` from the file of the last good fetch, and a later fetch replaces
 * it as a whole, never key by key. Text is parsed in full before anything changes, so a bad answer
 * leaves the values in force.
 */
#include "Engine/Services/Local/LocalRemoteConfig.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Settings.h"
#include "Engine/Core/Strings.h"
#include "Engine/Host/Host.h"
#include "Engine/Scene/AppInfo.h"
#include "Engine/Scene/Http.h"
#include "Engine/Services/IAppPlatform.h"

#include <nlohmann/json.hpp>

namespace Kelmo {
namespace {

/// The start of the game waits for the fetch and its retries.
constexpr int TIMEOUT_SECONDS = 2;

Path LastGoodFile() {
    return AppInfo::Current().dataFolder / "remote_config.json";
}

Task<std::string> ReadSource(std::string source) {
    const std::string lower = ToLower(source);
    if (!lower.starts_with("http://") && !lower.starts_with("https://")) {
        co_return Host::Current().files->Read(source);
    }
    HttpResponse response = co_await Http::Get(source, TIMEOUT_SECONDS);
    if (!response.IsSuccess()) {
        throw PlatformError(response.status, "Cannot fetch the remote configuration: " + response.error);
    }
    co_return std::move(response.body);
}

} // namespace

LocalRemoteConfig::LocalRemoteConfig() : source(Settings::Current().String("remote_config.source")) {
    const IFileSystem& files = *Host::Current().files;
    // Without a source the stored file is ignored, so values from an earlier setup cannot hide the
    // defaults.
    if (source.empty() || !files.Exists(LastGoodFile())) {
        return;
    }
    try {
        active = Parse(files.Read(LastGoodFile()));
    } catch (const std::exception& error) {
        Log::Warning("[RemoteConfig] The stored values are lost: {}", error.what());
    }
}

Task<> LocalRemoteConfig::SetDefaults(Defaults values) {
    defaults.clear();
    for (const auto& [key, value] : values) {
        // Defaults are kept as text like remote values: 3 becomes "3" and true becomes "true".
        defaults[key] = std::visit([](const auto& held) { return fmt::to_string(held); }, value);
    }
    co_return;
}

Task<bool> LocalRemoteConfig::FetchAndActivate() {
    try {
        if (!source.empty()) {
            Activate(co_await ReadSource(source));
        }
    } catch (...) {
        // The failure is noted for `LastFetch` and then passed on, so the awaiting caller sees the
        // exception as well.
        lastFetch = {FetchStatus::Failure, "Error"};
        throw;
    }
    lastFetch = {FetchStatus::Success};
    co_return true;
}

IRemoteConfig::Value LocalRemoteConfig::GetValue(const std::string& key) const {
    // A remote value wins even when it is an empty text, since only the presence of the key
    // counts.
    if (const auto remote = active.find(key); remote != active.end()) {
        return {remote->second, Source::RemoteValue};
    }
    const auto fallback = defaults.find(key);
    return fallback == defaults.end() ? Value{} : Value{fallback->second, Source::DefaultValue};
}

LocalRemoteConfig::Texts LocalRemoteConfig::Parse(const std::string& json) {
    // With exceptions off, malformed text gives a discarded value, which is no object and so meets
    // the same error below.
    const auto object = nlohmann::json::parse(json, nullptr, false);
    // Null counts as primitive in this library and needs its own check. An empty object passes and
    // leaves no remote values.
    const auto isScalar = [](const nlohmann::json& value) { return value.is_primitive() && !value.is_null(); };
    if (!object.is_object() || !std::all_of(object.begin(), object.end(), isScalar)) {
        throw std::runtime_error("The remote configuration is not a flat JSON object");
    }
    Texts texts;
    for (const auto& [key, value] : object.items()) {
        // `dump` would put quotes around a text, so texts are taken as they are, while 1.5 becomes
        // "1.5".
        texts[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return texts;
}

void LocalRemoteConfig::Activate(const std::string& json) {
    Texts fetched = Parse(json);
    // Unchanged values cost no file write.
    if (fetched == active) {
        return;
    }
    active = std::move(fetched);
    // The values hold for this run even when they cannot be kept for the next.
    RunLogged([&] { Host::Current().files->Replace(LastGoodFile(), json); });
}

} // namespace Kelmo
