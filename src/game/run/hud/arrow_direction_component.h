#pragma once

#include "engine/scene/component.h"

namespace brackwold {

class GameCameraView;

/// Keeps an arrow at the edge of the screen, pointing at this node for as long as that is out of sight. The arrow is
/// drawn pointing down, and keeps its size whatever the node's.
class ArrowDirectionComponent final : public Component {
public:
    COMPONENT(ArrowDirectionComponent, _arrow, _disableIfVisible);

    /// While hidden, it does not show even for a node that is out of sight.
    void SetVisible(bool visible) {
        SetEnabled(visible);
        _arrow->SetActive(visible);
    }

private:
    void Awake() override { _originalArrowPosition = _arrow->LocalPosition(); }
    void LateUpdate() override;

    GameCameraView& _gameCameraView = Inject();
    Node* _arrow = nullptr;
    bool _disableIfVisible = true;
    Vec2 _originalArrowPosition;
};

} // namespace brackwold
