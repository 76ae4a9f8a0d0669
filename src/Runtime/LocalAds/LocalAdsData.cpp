#include "Runtime/LocalAds/LocalAdsData.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Settings.h"
#include "Engine/Core/Strings.h"
#include "Engine/Scene/AppInfo.h"

#include <charconv>

namespace Kelmo {
namespace {

Color ParseColor(std::string_view text) {
    constexpr size_t DIGIT_COUNT = 6;
    uint32_t rgb = 0;
    const char* begin = std::to_address(text.begin());
    const char* end = std::to_address(text.end());
    if (text.size() != DIGIT_COUNT || std::from_chars(begin, end, rgb, 16).ptr != end) {
        throw std::runtime_error(fmt::format("'{}' is no colour", text));
    }
    return Color::Hex(rgb);
}

SpritePtr LoadSprite(std::string_view path) {
    SpritePtr sprite = Sprite::Load(path);
    if (!sprite) {
        throw std::runtime_error(fmt::format("there is no image '{}'", path));
    }
    return sprite;
}

void SetField(LocalAdsData& app, std::string_view name, std::string_view value) {
    static constexpr std::array<std::pair<std::string_view, std::string LocalAdsData::*>, 6> TEXTS{
        {{"id", &LocalAdsData::GooglePlayAppId},
         {"second_id", &LocalAdsData::AppStoreAppId},
         {"title", &LocalAdsData::Title},
         {"languages", &LocalAdsData::ServiceLanguage},
         {"rating", &LocalAdsData::Review},
         {"downloads", &LocalAdsData::Donwload}}};

    for (const auto& [textName, field] : TEXTS) {
        if (name == textName) {
            app.*field = value;
            return;
        }
    }
    if (name == "icon") {
        app.Icon = LoadSprite(value);
    } else if (name == "screenshot") {
        app.Screenshot = LoadSprite(value);
    } else if (name == "background") {
        app.BackgroundColor = ParseColor(value);
    } else if (name == "button") {
        app.ButtonColor = ParseColor(value);
    } else {
        throw std::runtime_error(fmt::format("'{}' is no field", name));
    }
}

LocalAdsData Parse(std::string_view entry) {
    LocalAdsData app;
    for (const std::string_view field : Split(entry, ';')) {
        const size_t equals = field.find('=');
        if (equals == std::string_view::npos) {
            throw std::runtime_error(fmt::format("'{}' has no value", field));
        }
        SetField(app, Trim(field.substr(0, equals)), Trim(field.substr(equals + 1)));
    }
    if (app.GooglePlayAppId.empty()) {
        throw std::runtime_error("it has no id");
    }
    return app;
}

} // namespace

std::vector<LocalAdsData> LocalAdsData::FromSettings() {
    std::vector<LocalAdsData> apps;
    for (const std::string& entry : Settings::Current().List("house_ads.apps")) {
        try {
            apps.push_back(Parse(entry));
        } catch (const std::runtime_error& error) {
            Log::Warning("[LocalAds] The app \"{}\" is left out: {}", entry, error.what());
        }
    }
    return apps;
}

bool LocalAdsData::IsCandidate() const {
    const AppInfo& running = AppInfo::Current();
    return GooglePlayAppId != running.identifier &&
           (ServiceLanguage.empty() || ToLower(ServiceLanguage).find(ToLower(running.language)) != std::string::npos);
}

} // namespace Kelmo
