#pragma once

#include "engine/canvas/image.h"
#include "engine/scene/template_ref.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"
#include "game/ui/widgets/speech_bubble.h"

namespace brackwold {

class ICollectionModel;
class Label;
class IHeroModel;
class ILevelInfoProvider;
class IPowerUpsPool;
class IStatModifierPool;
struct PowerUpData;
struct PowerUpsConfig;
struct WeaponData;

/// One ingredient of a recipe, named below its picture and again by a tap.
class EvolutionPartView final : public Component {
public:
    void Setup(const PowerUpData& powerUp);
    /// What the hero lacks is grey and faint.
    void SetOwned(bool isOwned);

private:
    ReactiveButton* _button = nullptr;
    Image* _picture = nullptr;
    SpeechBubbleView* _tooltip = nullptr;
    Label* _caption = nullptr;

    COMPONENT(EvolutionPartView, _button, _picture, _tooltip, _caption);
};

/// A weapon, the tome that it needs, and what the two become.
class EvolutionInfoView final : public Component {
public:
    EvolutionPartView* Weapon = nullptr;
    EvolutionPartView* Tome = nullptr;
    EvolutionPartView* Evolution = nullptr;
    Node* EvolvedFrame = nullptr;

    COMPONENT(EvolutionInfoView, Weapon, Tome, Evolution, EvolvedFrame);
};

class EvolutionsInfoPanel final : public PanelView {
public:
    Node* Recipes = nullptr;
    Node* EmptyText = nullptr;
    TemplateRef RecipeTemplate;

    COMPONENT(EvolutionsInfoPanel, Recipes, EmptyText, RecipeTemplate);
};

/// Lists the recipes that the player knew when it was first opened, and marks the parts that the hero owns.
class EvolutionsInfoPanelPresenter final : public PanelPresenter<EvolutionsInfoPanel> {
    void InitializeView() override;
    void OnBeforeOpen() override;
    void AddRecipe(const WeaponData& weapon);
    bool KnowsSignatureRecipe(const WeaponData& weapon) const;

    const PowerUpsConfig& _config = Inject();
    IPowerUpsPool& _pool = Inject();
    IStatModifierPool& _modifiers = Inject();
    ICollectionModel& _collection = Inject();
    IHeroModel& _hero = Inject();
    ILevelInfoProvider& _level = Inject();
    std::vector<std::pair<const WeaponData*, EvolutionInfoView*>> _recipes;
};

} // namespace brackwold
