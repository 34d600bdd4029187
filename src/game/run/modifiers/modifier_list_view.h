#pragma once

#include "base/inject/inject.h"
#include "engine/scene/component.h"
#include "game/run/modifiers/modifier_settings.h"

namespace brackwold {

class Label;
struct EffectsConfig;

/// Blessings, curses and shrine blessings, each in a box that shows only when it has any: `<run.modifiers.list/>`.
class ModifierListView final : public Component {
public:
    void Show(const SerializedModifierSettings& modifiers, const std::vector<StatModifierSettings>& shrineBlessings);

private:
    const EffectsConfig& _effects = Inject();
    Node* _blessingsGroup = nullptr;
    Node* _cursesGroup = nullptr;
    Node* _shrineBlessingsRoot = nullptr;
    Label* _blessingsText = nullptr;
    Label* _cursesText = nullptr;
    Label* _shrineBlessingsText = nullptr;

    COMPONENT(ModifierListView, _blessingsGroup, _cursesGroup, _shrineBlessingsRoot, _blessingsText, _cursesText,
              _shrineBlessingsText);
};

} // namespace brackwold
