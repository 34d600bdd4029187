#pragma once

#include "base/inject/inject.h"
#include "game/meta/equipment/blacksmith/equipment_exchange_model.h"
#include "game/meta/equipment/blacksmith/equipment_fuse_model.h"
#include "game/meta/equipment/panels/equipment_views.h"

namespace brackwold {

class ICurrenciesPersistence;
class IMergeAnimationPanelPresenter;
class IParticlesService;
class IToasterMessageModel;
class Label;
class ProgressBar;
class RewardsReceivedPanelTrigger;
class Widget;
struct EffectsConfig;
struct EquipmentConfig;

/// The fuse tab's three slots, its bar, its buttons and what the fuse would improve.
class EquipmentFuseView final : public Component {
public:
    std::vector<EquipmentFuseSlotView*> Slots;
    ProgressBar* FuseSlider = nullptr;
    ReactiveButton* FuseButton = nullptr;
    ReactiveButton* AutoMergeButton = nullptr;
    Node* Effects = nullptr;
    Label* EffectsDescriptionsText = nullptr;
    Label* EffectsBeforeText = nullptr;
    Label* EffectsAfterText = nullptr;
    Node* NewEffect = nullptr;

    void SetVisible(bool visible) { SetActive(visible); }
    /// Fills the bar to that many of three, over a second.
    void SetSelectedNumber(int count);

    COMPONENT(EquipmentFuseView, Slots, FuseSlider, FuseButton, AutoMergeButton, Effects, EffectsDescriptionsText,
              EffectsBeforeText, EffectsAfterText, NewEffect);
};

/// The exchange tab's two slots, its bar and its button with the price.
class EquipmentExchangeView final : public Component {
public:
    std::vector<EquipmentFuseSlotView*> Slots;
    ProgressBar* FuseSlider = nullptr;
    ReactiveButton* ExchangeButton = nullptr;

    void SetVisible(bool visible) { SetActive(visible); }
    void SetSelectedNumber(int count);

    COMPONENT(EquipmentExchangeView, Slots, FuseSlider, ExchangeButton);
};

/// A tab of the blacksmith, which subscribes while it is the active one.
class IEquipmentBlacksmithPresenter {
public:
    virtual ~IEquipmentBlacksmithPresenter() = default;

    virtual void SetActive(IDisposer& lifetime, Widget& content) = 0;
};

class EquipmentFusePresenter final : public IEquipmentBlacksmithPresenter {
public:
    /// Once, with the view and the key of the first chosen item, which this tab writes.
    void Setup(EquipmentFuseView& view, ReactiveProperty<EquipmentSelectionKey>& selectedKey);
    void SetActive(IDisposer& lifetime, Widget& content) override;

private:
    void Show(int count);
    void FuseEquipment();

    EquipmentFuseModel& _model = Inject();
    const EquipmentConfig& _config = Inject();
    const EffectsConfig& _effects = Inject();
    const SpritesConfig& _sprites = Inject();
    IToasterMessageModel& _toaster = Inject();
    RewardsReceivedPanelTrigger& _rewards = Inject();
    IParticlesService& _particles = Inject();
    IMergeAnimationPanelPresenter& _mergeAnimation = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    EquipmentFuseView* _view = nullptr;
    ReactiveProperty<EquipmentSelectionKey>* _selectedKey = nullptr;
};

class EquipmentExchangePresenter final : public IEquipmentBlacksmithPresenter {
public:
    void Setup(EquipmentExchangeView& view, ReactiveProperty<EquipmentSelectionKey>& selectedKey);
    void SetActive(IDisposer& lifetime, Widget& content) override;

private:
    void Show(int count);

    EquipmentExchangeModel& _model = Inject();
    const SpritesConfig& _sprites = Inject();
    IToasterMessageModel& _toaster = Inject();
    RewardsReceivedPanelTrigger& _rewards = Inject();
    EquipmentExchangeView* _view = nullptr;
    ReactiveProperty<EquipmentSelectionKey>* _selectedKey = nullptr;
};

} // namespace brackwold
