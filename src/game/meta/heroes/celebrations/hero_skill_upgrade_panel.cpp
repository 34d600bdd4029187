/*
 * Celebrates a raised skill by bringing in its icon, name, card and old level, and then swapping
 * in the new level and description together. The presenter answers the trigger, fills the view
 * with the state one level back, and hands the new description to the animation, which holds it
 * until the finale.
 */
#include "game/meta/heroes/celebrations/hero_skill_upgrade_panel.h"

#include "engine/text/label.h"
#include "game/meta/heroes/views/hero_stat_views.h"
#include "game/run/player/heroes/i_hero_model.h"
#include "game/ui/format/colors.h"
#include "game/ui/format/formatter.h"

namespace brackwold {

namespace {

constexpr float SecondsPerPiece = 0.25f;
constexpr float FinaleTime = 1.7f;
constexpr float FinaleScale = 2;
constexpr float CloseButtonTime = 2.1f;

} // namespace

void HeroSkillUpgradePanelView::PlayAnimation(std::string finalDescription) {
    // The callback runs long after this method returns, so it owns the text.
    Begin(CloseButtonTime).InsertCallback(FinaleTime, [this, text = std::move(finalDescription)] {
        Description->SetText(text);
    });
    // The step is added before use, so the five pieces come at 0.25 to 1.25 seconds, ahead of the
    // finale at 1.7.
    float seconds = 0;
    for (Node* piece : {&Ability->GetNode(), &SkillName->GetNode(), _card, &LevelFrom->GetNode(), _arrow})
        PopIn(*piece, seconds += SecondsPerPiece);
    PopIn(LevelTo->GetNode(), FinaleTime, FinaleScale);
}

void HeroSkillUpgradePanelPresenter::Initialize() {
    _trigger.OnOpen()
        .Subscribe([this](const HeroSkillUpgradePanelDTO& upgrade) { OpenAnimationFor(*upgrade.SelectedSkill); })
        .AddTo(Lifetime());
}

void HeroSkillUpgradePanelPresenter::OpenAnimationFor(const IHeroCoreSkillModel& skill) {
    HeroSkillUpgradePanelView& view = View();
    const HeroUnlockableEffectData& effect = skill.EffectData();
    // The skill is at its new level by now: at level 5, the panel goes from 4 to 5.
    const int level = skill.Level().Value();
    const Color color = effect.IsUltimate() ? Colors::BattlePassYellow : Colors::NameChatBlue;
    view.Ability->SetEffect(effect);
    view.Rays->SetColor(color);
    view.SkillName->SetColor(color);
    view.SkillName->SetText(effect.GetEffectName());
    view.LevelFrom->SetText(Formatter::LevelX(level - 1));
    view.LevelTo->SetText(Formatter::LevelX(level));
    view.Description->SetText(effect.GetEffectDescription(_effects, _powerUps, level - 1));
    view.PlayAnimation(effect.GetEffectDescription(_effects, _powerUps, level));
    Open();
}

} // namespace brackwold
