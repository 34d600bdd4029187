#pragma once

#include "engine/canvas/toggle.h"
#include "game/app/audio/sfx_clip_type.h"

namespace brackwold {

/// The game's toggle: it sounds on every announced change, and fades while it is not interactable.
class ReactiveToggle : public Toggle {
public:
    Observable<Unit> OnToggleClickedNonInteractable() const { return OnClickedWhileDisabled(); }
    void SetInteractable(bool interactable);

protected:
    void Awake() override;

private:
    SfxClipType _soundOnClick = SfxClipType::ButtonDefault;

    COMPONENT(ReactiveToggle, _soundOnClick);
};

using IToggle = ReactiveToggle;

} // namespace brackwold
