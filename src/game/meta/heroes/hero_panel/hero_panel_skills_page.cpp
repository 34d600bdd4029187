/*
 * Shows the core skills of a hero as a row of icons, with the details and the upgrade button of
 * the selected one. SetupViewForHero picks the first skill and subscribes to what the page depends
 * on; a tap on an icon goes through Select. Both paths end in UpdatePageSkills, which redraws the
 * whole page from the models, so no widget keeps state of its own. The button's text and its tap
 * handler test the same conditions in the same order, and must be changed together.
 */
#include "game/meta/heroes/hero_panel/hero_panel_skills_page.h"

#include "base/format/format_text.h"
#include "base/reactive/combine.h"
#include "base/text/decoration.h"
#include "engine/text/label.h"
#include "game/economy/currency_type_extensions.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_not_enough_currency_model.h"
#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/meta/heroes/views/hero_stat_views.h"
#include "game/run/player/heroes/i_hero_model.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/format/colors.h"
#include "game/ui/format/formatter.h"
#include "game/ui/messages/i_toaster_message_model.h"

namespace brackwold {

HeroPanelSkillsPagePresenter::HeroPanelSkillsPagePresenter(HeroPanelSkillsPageView& view)
    : HeroPanelPagePresenter(view), _view(view) {
    SetupLinks(*view.InfoButton, *view.PortalButton);
    // Taps have to arrive even while the button is not interactable, since OnUpgradeSkillClicked
    // also explains the rank cap, the lock and a lack of books.
    OnAnyTap(*view.UpgradeButton, [this] { OnUpgradeSkillClicked(); });
}

void HeroPanelSkillsPagePresenter::SetupViewForHero(IDisposer& disposer) {
    const IHeroModel& hero = Hero();
    // The selection is replaced before anything is subscribed, so that no refresh can run with a
    // skill of the previous hero. The hero must have at least one core skill.
    _selectedSkill = hero.CoreSkills().at(0);
    // The icons set the count, so the hero needs at least as many core skills as the view has
    // icons.
    for (std::size_t index = 0; index < _view.Skills.size(); ++index) {
        const IHeroCoreSkillModel& skill = *hero.CoreSkills().at(index);
        _view.Skills[index]->SetEffect(skill.EffectData());
        _view.Skills[index]->Tile->OnButtonClicked().Subscribe([this, &skill] { Select(skill); }).AddTo(disposer);
    }
    // The book currencies are watched besides the upgrade flags because the button prints the
    // amount held. With a price of 10, going from 3 books to 5 leaves the skill unaffordable, yet
    // the text must change from 3/10 to 5/10.
    CombineLatestNonAlloc(hero.Level(), hero.MaxSkillLevel(), hero.CanUpgradeAnyCoreSkill(),
                          CombineEachNonAlloc(hero.CoreSkills(), [](auto* skill) { return skill->Level().AsUnit(); }),
                          _currencies.GetCurrency(CurrencyType::SkillBookCore),
                          _currencies.GetCurrency(CurrencyType::SkillBookUltimate))
        .Subscribe([this] { UpdatePageSkills(); })
        .AddTo(disposer);
}

void HeroPanelSkillsPagePresenter::Select(const IHeroCoreSkillModel& skill) {
    // A locked skill is explained but still selected, so the player can read what it will do.
    if (!skill.IsUnlocked().Value())
        ExplainLock(skill);
    _selectedSkill = &skill;
    UpdatePageSkills();
}

void HeroPanelSkillsPagePresenter::UpdatePageSkills() {
    const HeroUnlockableEffectData& effect = _selectedSkill->EffectData();
    const int level = _selectedSkill->Level().Value();
    _view.SkillName->SetText(effect.GetEffectName() + " " + Formatter::LevelXShort(level));
    _view.SkillDescription->SetText(effect.GetEffectDescription(_effects, _powerUps, level));

    std::string values;
    // Levels count from 1 up to and including the maximum. At level 2 of 3, values A, B and C give
    // "A | B | C" with B coloured; at a level of 0 none is coloured.
    for (int each = 1; each <= _selectedSkill->MaxLevel(); ++each) {
        const std::string value = effect.GetCoreEffectValueString(_effects, each);
        values += (each > 1 ? " | " : "") + (each == level ? Colorize(value, Colors::FulfilledColor) : value);
    }
    _view.SkillValues->SetText(values);

    // Every icon is redrawn, as a new selection also has to clear the frame of the old one.
    for (std::size_t index = 0; index < _view.Skills.size(); ++index)
        UpdateIcon(*_view.Skills[index], *Hero().CoreSkills().at(index));
    _view.UpgradeButton->SetText(UpgradeButtonText());
    _view.UpgradeButton->SetInteractable(_selectedSkill->CanUpgrade().Value());
}

void HeroPanelSkillsPagePresenter::UpdateIcon(HeroAbilityIconView& icon, const IHeroCoreSkillModel& skill) const {
    // Skills are compared by address, so the hero must keep handing out the same skill objects.
    icon.Selection->SetActive(&skill == _selectedSkill);
    icon.SetIsUnlocked(skill.IsUnlocked().Value(), HeroAbilityIconView::LockedLook::Tinted);
    // The one label has three uses: the hero level that unlocks the skill, the mark of a maxed
    // skill, or the current level out of the maximum.
    if (!skill.IsUnlocked().Value())
        icon.Level->SetText(Colorize(Formatter::Amount(skill.UnlockLevel()), Colors::HeroUniqueEffectHighlight));
    else if (skill.IsMaxedOut())
        icon.Level->SetText(ScriptLocalization::maxed_out_short());
    else
        icon.Level->SetText(
            FormatText(ScriptLocalization::level_short(), Formatter::XoutY(skill.Level().Value(), skill.MaxLevel())));
}

bool HeroPanelSkillsPagePresenter::IsAtRankCap() const {
    // Measured against the hero's present cap, not the skill's own maximum: a skill at level 3 is
    // stopped by a cap of 3 even if it could reach 5.
    return _selectedSkill->Level().Value() >= Hero().MaxSkillLevel().Value();
}

std::string HeroPanelSkillsPagePresenter::UpgradeButtonText() const {
    const IHeroCoreSkillModel& skill = *_selectedSkill;
    // The cap is tested before the lock and the price, so a skill that cannot rise at this rank
    // never shows a cost.
    if (IsAtRankCap())
        return RankCapText(skill.IsMaxedOut());
    if (!skill.IsUnlocked().Value())
        return ScriptLocalization::locked();
    // Holding exactly the price counts as enough. With 7 books and a price of 10 the text ends in
    // 7/10, with the 7 in the colour for a price that cannot be paid.
    const std::int64_t held = _currencies.GetCurrency(skill.UpgradeCostType()).Value();
    return fmt::format("{}\n{} {}/{}", ScriptLocalization::upgrade(), ToInLineIcon(skill.UpgradeCostType()),
                       Colorize(Formatter::Amount(held), Formatter::PriceColor(held >= skill.UpgradeCost())),
                       skill.UpgradeCost());
}

void HeroPanelSkillsPagePresenter::OnUpgradeSkillClicked() {
    const IHeroCoreSkillModel& skill = *_selectedSkill;
    if (IsAtRankCap())
        return ExplainRankCap(skill.IsMaxedOut());
    if (!skill.IsUnlocked().Value())
        return ExplainLock(skill);
    // The cap and the lock are ruled out by now, so what still prevents the upgrade is treated as
    // missing currency. The dialog is given the full price, not the shortfall.
    if (!skill.CanUpgrade().Value())
        return _notEnoughCurrency.Open(_catalog.Currency(skill.UpgradeCostType(), skill.UpgradeCost()));

    // The upgrade is requested before the celebration opens, so the panel is handed a skill that
    // has already been bought.
    Hero().SkillUpgrade(skill);
    _celebration.Open({&skill});
}

void HeroPanelSkillsPagePresenter::ExplainLock(const IHeroCoreSkillModel& skill) {
    _toaster.Show(FormatText(ScriptLocalization::skill_locked_toaster_msg(), skill.UnlockLevel()));
}

} // namespace brackwold
