#pragma once

#include "engine/scene/component.h"

namespace brackwold {

class Label;
class ReactiveButton;

/// The play button, with the battle points that runs can still earn below it.
class BattlePassPlayButtonView final : public Component {
public:
    ReactiveButton* PlayButton = nullptr;
    Node* HardTag = nullptr;
    Node* BattlePass = nullptr;
    Label* BattlePointsAmount = nullptr;
    Label* TimeLeft = nullptr;

    COMPONENT(BattlePassPlayButtonView, PlayButton, HardTag, BattlePass, BattlePointsAmount, TimeLeft);
};

} // namespace brackwold
