#pragma once

#include "base/lifetime/disposer.h"
#include "base/tween/tween.h"
#include "game/meta/equipment/panels/equipment_slot_presenters.h"
#include "game/meta/jewels/panels/jewel_slot_presenter.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

class IAudioService;
class ICurrenciesPersistence;
class INotEnoughCurrencyModel;
class IToasterMessageModel;
class ITutorialModel;
class IVibrationService;
class ItemCatalog;
class Label;
struct EffectsConfig;
struct PowerUpsConfig;

/// One item: its tile, rarity, name and level, its effects, its set, the scrolls that level it, and the buttons that
/// level its slot and put it on or take it off. A preview has no buttons.
class EquipmentDialogPanelView final : public PanelView {
public:
    EquipmentInventorySlotView* SlotView = nullptr;
    Label* RarityText = nullptr;
    Label* NameText = nullptr;
    Label* LevelText = nullptr;
    ReactiveButton* LevelUpBtn = nullptr;
    ReactiveButton* EquipBtn = nullptr;
    Node* Buttons = nullptr;
    /// Line 0 is the main effect, line i + 1 the item's rarity effect i.
    std::vector<EquipmentStatView*> EffectsViews;
    Node* BonusGroup = nullptr;
    Label* BonusTitleText = nullptr;
    EquipmentStatView* BonusView = nullptr;
    EquipmentStatView* UpgradeMaterialView = nullptr;
    Node* TutorialRoot = nullptr;

    std::vector<JewelSlotView*> JewelSlots;

    void SetPreview(bool isPreview) const;
    /// Writes at once, or with a pop that changes the text on its way up. A pop still running is overtaken: its text
    /// is written first.
    void SetLevel(bool animated, const std::string& text);
    void SetMainEffect(bool animated, const std::string& text);

private:
    /// One pop of a label: it grows, takes the new text on the way, and shrinks back. Made once and restarted.
    struct Pop {
        Tween Sequence;
        std::string NextText;
    };

    void OnDestroy() override;
    void Write(Label& target, Pop& pop, float delay, bool animated, const std::string& text);

    /// A pop lasts its delay and this; the text changes at 30 % of it.
    float _animationDuration = 0.4f;
    /// How much later the main effect pops than the level.
    float _delayPerAnimation = 0.1f;
    float _animationScale = 1.2f;
    Ease _inEase = Ease::OutQuad;
    Ease _endEase = Ease::InQuad;
    Pop _level;
    Pop _mainEffect;

    COMPONENT(EquipmentDialogPanelView, SlotView, RarityText, NameText, LevelText, LevelUpBtn, EquipBtn, Buttons,
              EffectsViews, BonusGroup, BonusTitleText, BonusView, UpgradeMaterialView, TutorialRoot, JewelSlots,
              _animationDuration, _delayPerAnimation, _animationScale, _inEase, _endEase);
};

/// Opens on whatever item the trigger names, and follows its level and the wallet while open.
class EquipmentDialogPanelPresenter final : public PanelPresenter<EquipmentDialogPanelView> {
public:
    void Initialize() override;

private:
    void OnBeforeClose() override;

    void SetupView();
    void SetJewelSlots();
    void SetupStats(bool animated);
    void SetupUpgrade();
    void SetupSet();
    SpriteRef GetEffectIcon(const EffectData& effect) const;
    void OnLevelClicked();
    void OnEquippedClicked();

    IEquipmentModel& _equipment = Inject();
    EquipmentItemDialogTrigger& _trigger = Inject();
    const EquipmentConfig& _config = Inject();
    const EffectsConfig& _effects = Inject();
    const PowerUpsConfig& _powerUps = Inject();
    const ItemCatalog& _catalog = Inject();
    const SpritesConfig& _sprites = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    IToasterMessageModel& _toaster = Inject();
    IAudioService& _audio = Inject();
    IVibrationService& _vibration = Inject();
    ITutorialModel& _tutorial = Inject();
    INotEnoughCurrencyModel& _notEnough = Inject();
    IJewelsModel& _jewels = Inject();
    IJewelSlotPresenterFactory& _jewelSlotPresenters = Inject();
    EquipmentItemPtr _item;
    TransientDisposer _shown{Lifetime()};
    /// The sockets of the shown item, open by its own rarity; in the order of the view's sockets.
    std::vector<std::unique_ptr<IJewelSlotModel>> _jewelSlots;
};

} // namespace brackwold
