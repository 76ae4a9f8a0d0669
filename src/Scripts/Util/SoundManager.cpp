/*
 * Guards playback with the player's switches, which are shared with PrefsService rather than kept
 * apart from it.
 */
#include "Scripts/Util/SoundManager.h"

#include "Scripts/Data/Services/PrefsService.h"

namespace Kelmo {

Ref<SoundManager> SoundManager::Instance() {
    return Global<Ref<SoundManager>>();
}

void SoundManager::Awake() {
    Global<Ref<SoundManager>>() = this;

    const PrefsService& prefs = PrefsService::Instance();
    IsSoundOff = prefs.IsSoundOff;
    IsBgmOff = prefs.IsBgmOff;
    IsHapticOff = prefs.IsHapticOff;
    // A change of any switch is saved. Only the music switch needs a second subscriber, because
    // music may already be playing; an effect reads its switch at the moment it starts.
    for (const Ref<IVariable>& setting : {IsSoundOff, IsBgmOff, IsHapticOff}) {
        setting->Subscribe({this, [] { PrefsService::Instance().Save(); }});
    }
    IsBgmOff->Subscribe({this, &SoundManager::ApplyBgmSwitch}, true);
}

void SoundManager::PlayBGM() const {
    if (!IsBgmOff->AsBool()) {
        bgm->Play();
    }
}

void SoundManager::PlayEffect(AudioSource& effect) const {
    if (!IsSoundOff->AsBool()) {
        effect.Play();
    }
}

void SoundManager::ApplyBgmSwitch() const {
    IsBgmOff->AsBool() ? bgm->Stop() : bgm->Play();
}

} // namespace Kelmo
