#pragma once

#include "engine/scene/component.h"

namespace brackwold {

class AudioSource;
class IPauseService;

/// Holds the looping sound on its node while the game is paused.
class PausableSound final : public Component {
public:
    COMPONENT(PausableSound, _audioSource);

private:
    void OnEnable() override;

    IPauseService& _pauseService = Inject();
    AudioSource* _audioSource = nullptr;
};

} // namespace brackwold
