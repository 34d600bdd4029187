/*
 * Binds one row of the quest list to its quest. The constructor fills in what stays the same and
 * connects the buttons, and Refresh redraws what depends on the quest's state. The subscriptions
 * end with the injected disposer, so the presenter must live as long as that does.
 */
#include "game/meta/quests/panel/quest_item_presenter.h"

#include "base/format/number_format.h"
#include "base/reactive/combine.h"
#include "engine/scene/node.h"
#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/meta/quests/panel/quest_router.h"
#include "game/meta/quests/panel/quests_panel_view.h"
#include "game/meta/quests/quest_description_builder.h"
#include "game/ui/format/formatter.h"

namespace brackwold {

QuestItemPresenter::QuestItemPresenter(QuestsItemView& view, QuestPtr quest) : _view(view), _quest(std::move(quest)) {
    // The currency belongs to the quest's set, while the amount comes from the quest itself.
    const CurrencyType currency = _config.Set(_quest->QuestType()).ClaimRewardCurrency;
    _view.DescriptionText->SetText(_descriptions.Describe(*_quest));
    _view.ClaimRewardIcon->SetSprite(_catalog.GetCurrencyConfig(currency).Icon);
    _view.ClaimRewardAmountText->SetText(Formatter::Amount(_quest->Data().ClaimRewardAmount));

    // Refresh also reads IsCompleted and IsClaimed, but it is a change of progress or of
    // claimability that triggers the redraw.
    CombineLatestNonAlloc(_quest->Progress(), _quest->IsClaimable()).Subscribe([this] { Refresh(); }).AddTo(_disposer);
    _view.ClaimBtn->OnButtonClicked().Subscribe([this] { _quest->Claim(); }).AddTo(_disposer);
    _view.GoBtn->OnButtonClicked().Subscribe([this] { _router.Go(_quest); }).AddTo(_disposer);
    // The callback holds the quest itself and not this presenter. Each call adds one step, so a
    // target of 3 takes three.
    if (_quest->Data().GoalType == QuestGoalType::WatchAd)
        _adButtons.Create(
            *_view.AdButton, AdPlacement::Quest, [quest = _quest] { quest->AddToProgress(1); }, _disposer);
}

void QuestItemPresenter::Refresh() {
    const int progress = _quest->Progress().Value();
    const bool isOpen = !_quest->IsCompleted().Value();
    const QuestGoBehaviour go = GoLocation(_quest->Data().GoalType);
    // Both sides are converted first, since a whole-number division would give 0 for 3 out of 5
    // and not 0.6.
    _view.ProgressSlider->SetFraction(static_cast<float>(progress) / static_cast<float>(_quest->Target()));
    _view.ProgressText->SetText(isOpen ? Formatter::XoutY(progress, _quest->Target())
                                       : ScriptLocalization::quest_completed());
    _view.AdButton->SetVisible(isOpen && go == QuestGoBehaviour::WatchAd);
    // A login quest gets neither this button nor the ad button while it is open.
    _view.GoBtn->SetVisible(isOpen && go != QuestGoBehaviour::WatchAd && go != QuestGoBehaviour::Login);
    _view.ClaimBtn->SetVisible(_quest->IsClaimable().Value());
    _view.Complete->SetActive(_quest->IsClaimed().Value());
}

} // namespace brackwold
