#pragma once

#include "Engine/Scene/AudioSource.h"
#include "Runtime/DB/Variable/VariableBase.h"

namespace Kelmo {

/// Plays the four effects and the music, as far as the player's switches allow, and saves every change of those.
class SoundManager : public Component {
public:
    /// The one that woke last; empty in a scene without sound.
    static Ref<SoundManager> Instance();

    void PlayGetPieceSound() const { PlayEffect(*getPieceSound); }
    void PlayPutPieceSound() const { PlayEffect(*putPieceSound); }
    void PlayClearSound() const { PlayEffect(*clearSound); }
    void PlayWrongSound() const { PlayEffect(*wrongSound); }

    void PauseBGM() const { bgm->Pause(); }
    void PlayBGM() const;

    // A desktop has nothing to vibrate.
    void HapticSuccess() const {}
    void HapticImpact() const {}

    Ref<AudioSource> putPieceSound;
    Ref<AudioSource> getPieceSound;
    Ref<AudioSource> clearSound;
    Ref<AudioSource> wrongSound;
    Ref<AudioSource> bgm;

    // The live preferences, from the moment it wakes.
    Ref<IVariable> IsSoundOff;
    Ref<IVariable> IsBgmOff;
    Ref<IVariable> IsHapticOff;

protected:
    WakeOrder GetWakeOrder() const override { return WakeOrder::First; }
    void Awake() override;

private:
    void PlayEffect(AudioSource& effect) const;
    void ApplyBgmSwitch() const;
};

} // namespace Kelmo
