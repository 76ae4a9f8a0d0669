#include "Runtime/ServerTime/ServerTimeManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"
#include "Engine/Scene/AppInfo.h"

namespace Kelmo {
namespace {

void LogLanguage() {
    Log::Info("[CurrentCulture.strTwoLetterISOLanguage] {}", ToLower(AppInfo::Current().language.substr(0, 2)));
}

} // namespace

void ServerTimeManager::InitArabicCalendarCrashFix() {
    LogLanguage();
}

void ServerTimeManager::InitThaiCalendarCrashFix() {
    LogLanguage();
}

} // namespace Kelmo
