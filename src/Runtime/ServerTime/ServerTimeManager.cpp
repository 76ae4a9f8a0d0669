#include "Runtime/ServerTime/ServerTimeManager.h"

#include "Engine/Core/Language.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/AppInfo.h"

namespace Kelmo {
namespace {

void LogLanguage() {
    Log::Info("[CurrentCulture.strTwoLetterISOLanguage] {}", LanguageCode(AppInfo::Current().language));
}

} // namespace

void ServerTimeManager::InitArabicCalendarCrashFix() {
    LogLanguage();
}

void ServerTimeManager::InitThaiCalendarCrashFix() {
    LogLanguage();
}

} // namespace Kelmo
