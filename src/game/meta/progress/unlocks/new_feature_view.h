#pragma once

#include "base/tween/tween.h"
#include "engine/scene/component.h"

namespace brackwold {

class IAudioService;
class Image;
class Label;
class ParticleEmitter;
class Widget;
struct FeatureUnlockPopUpData;

/// One announced feature, whose lock breaks open.
class NewFeatureView final : public Component {
public:
    /// In the order in which they play.
    enum class Stage { Appear, LockBreak, Icon, Text };

    /// Leaves it unseen until its first stage.
    void Reset(const FeatureUnlockPopUpData& feature);
    Tween Play(Stage stage);

private:
    Tween BreakLock();
    Tween RevealIcon();

    IAudioService& _audio = Inject();
    Node* _root = nullptr;
    Node* _iconRoot = nullptr;
    Image* _icon = nullptr;
    Label* _description = nullptr;
    Widget* _lock = nullptr;
    ParticleEmitter* _fxLockAnticipation = nullptr;
    ParticleEmitter* _fxLockBreak = nullptr;

    COMPONENT(NewFeatureView, _root, _iconRoot, _icon, _description, _lock, _fxLockAnticipation, _fxLockBreak);
};

} // namespace brackwold
