/*
 * Shows one jewel in a panel and lets its button put the jewel on or take it off. Each open
 * request first fills the view through SetupView and then opens the panel. What is bound to the
 * shown jewel lives in _transientDisposer, which the next SetupView empties, while the trigger
 * itself stays bound for the presenter's lifetime. A tap goes to OnEquippedClicked, which changes
 * the jewels model and closes the panel, or shows a toast and leaves it open.
 */
#include "game/meta/jewels/panels/jewel_info_panel_presenter.h"

#include "base/text/decoration.h"
#include "game/app/audio/i_audio_service.h"
#include "game/localisation/script_localization.h"
#include "game/meta/equipment/stats_formatter.h"
#include "game/ui/format/colors.h"
#include "game/ui/format/number_formatter.h"
#include "game/ui/messages/i_generic_message_service.h"

#include <algorithm>

namespace brackwold {

namespace {

constexpr float ToastSeconds = 3;
/// The thud of an item that lands in its place. The button plays no click of its own, so a refusal clicks here.
constexpr int LandingSound = 1;

} // namespace

void JewelInfoPanelPresenter::Initialize() {
    _trigger.OnOpen()
        .Subscribe([this](const std::shared_ptr<IJewelItemModel>& jewel) {
            SetupView(jewel);
            PanelPresenter::Open();
        })
        .AddTo(Lifetime());
}

void JewelInfoPanelPresenter::SetupView(const std::shared_ptr<IJewelItemModel>& jewel) {
    JewelInfoPanelView& view = View();
    // Drops the tile and button bindings of the jewel shown before. Without this, one tap would
    // also run OnEquippedClicked for that earlier jewel.
    _transientDisposer.Clear();
    _tiles.Create(jewel, *view.SlotView, _transientDisposer);
    const bool isPreview = jewel->IsPreview();
    view.EquipBtn->SetActive(!isPreview);
    view.LevelText->SetText(ScriptLocalization::level() + ": " +
                            Formatter::XoutY(jewel->Level().Value(), IJewelItemModel::MaxLevel));
    view.NameText->SetText(jewel->Data().Name());
    const UpgradeableEffectData& effect = jewel->Data().Effect;
    view.DescriptionText->SetText(StatsFormatter::ToStatEffectDescription(
        _effects, StatEffectData{effect.StatType, effect.OperationType, jewel->EffectValue().Value()},
        {.IsShort = false, .ShowSign = true, .ShowModifierType = false}));
    const bool isUnique = IsUnique(jewel->JewelType());
    view.RarityText->SetText(isUnique ? Colorize(ScriptLocalization::unique_jewel(), Colors::Mythic)
                                      : Colorize(ScriptLocalization::regular_jewel(), Colors::Great));
    view.EquipBtn->SetText(jewel->IsEquipped().Value() ? ScriptLocalization::unequip() : ScriptLocalization::equip());
    // Both click streams are joined so that a tap on a button that is not interactable is answered
    // too.
    Merge(view.EquipBtn->OnButtonClicked(), view.EquipBtn->OnButtonClickedNonInteractable())
        .Subscribe([this, jewel] { OnEquippedClicked(jewel); })
        .AddTo(_transientDisposer);
    // These two calls must follow Create: the tile's presenter hides an equipped jewel and fades
    // an unselectable one, and here the jewel has to be seen in full.
    view.SlotView->SetSelectable(true);
    view.SlotView->SetActive(true);
}

void JewelInfoPanelPresenter::OnEquippedClicked(const std::shared_ptr<IJewelItemModel>& jewel) {
    if (jewel->IsEquipped().Value()) {
        _jewels.UnequipJewel(*jewel);
        _audio.PlaySfx(SfxClipType::ChestItemAppear, LandingSound);
        Close();
        return;
    }
    // The kind is checked before the sockets, so a duplicate unique gets its own toast even when
    // no socket is free.
    const auto& uniques = _jewels.EquippedUniqueJewels().Value();
    if (std::ranges::find(uniques, jewel->JewelType()) != uniques.end()) {
        _messages.ShowToaster(ScriptLocalization::jewel_unique_equiped(), ToastSeconds);
        return;
    }
    // Takes the first socket that is both open and empty. With a closed, a filled and then two
    // open empty sockets, the jewel goes into the third, and the return keeps it out of the
    // fourth.
    for (const auto& [id, slot] : _jewels.JewelsSlots()) {
        if (slot->IsUnlocked().Value() && slot->EquippedJewelInstanceId().Value().empty()) {
            _jewels.EquipJewel(id, *jewel);
            _audio.PlaySfx(SfxClipType::ChestItemAppear, LandingSound);
            Close();
            return;
        }
    }
    _messages.ShowToaster(ScriptLocalization::jewel_no_free_slots(), ToastSeconds);
}

} // namespace brackwold
