#pragma once

#include "base/tasks/task.h"
#include "base/tween/ease.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite_ref.h"
#include "engine/text/label.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/format/number_formatter.h"

namespace brackwold {

class IAudioService;

/// The bubble that slides in at the side of the HUD and counts down while it offers a reward for an ad.
class InGameAdBubbleView final : public Component {
public:
    /// Slides in, counts down from `count` with a tick a second, and slides out again.
    Task<> CountDown(int count, std::string text, SpriteRef icon, CancellationToken token);
    Task<> SlideIn(CancellationToken token);
    /// Publishes OnClosed when it arrives; a cancelled slide stops where it is and publishes nothing.
    Task<> SlideOut(CancellationToken token);
    Observable<Unit> OnClosed() const { return _onClosedSubject; }
    void SetCounterReviveText(int value) { _counterText->SetText(Formatter::Amount(value)); }
    void SetNoAdsEnabled(bool enabled) { _adIcon->SetActive(!enabled); }
    ReactiveButton& Button() const { return *_reactiveButton; }

protected:
    void Awake() override;

private:
    Widget& Rect() const;

    IAudioService& _audioService = Inject();
    ReactiveButton* _reactiveButton = nullptr;
    Image* _icon = nullptr;
    Image* _fill = nullptr;
    Node* _adIcon = nullptr;
    Label* _description = nullptr;
    Label* _counterText = nullptr;
    float _outScreenPos = 400;
    float _bigScale = 1.43f;
    float _slideDuration = 0.6f;
    Subject<Unit> _onClosedSubject;

    COMPONENT(InGameAdBubbleView, _reactiveButton, _icon, _fill, _adIcon, _description, _counterText, _outScreenPos,
              _bigScale, _slideDuration);
};

} // namespace brackwold
