/*
 * Carries out the upgrades and the unlocking of one hero and tells observers what can be afforded.
 * The constructor wires flags such as CanUpgradeLevel to the levels, ranks and currencies they
 * depend on, so they follow each change without being asked. The paid actions check their
 * conditions first and throw std::logic_error where one fails, then hand the payment to the
 * transaction processor. Progress is written through the hero's persistence, whose properties in
 * turn drive the flags.
 */
#include "game/run/player/heroes/hero_model.h"

#include "base/inject/container.h"
#include "base/reactive/combine.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/meta/tutorial/i_tutorial_model.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/player/heroes/hero_core_skill_model.h"

namespace brackwold {

namespace {

void Require(bool condition, const char* failure) {
    if (!condition)
        throw std::logic_error(failure);
}

void Increment(ReactiveProperty<int>& value) {
    value.Set(value.Value() + 1);
}

} // namespace

// The limits come out of the rank bonuses as doubles and are cut to whole levels, 39.9 to 39. They
// are followed before the flags are wired, since _maxLevel is one of the inputs to
// CanUpgradeLevel.
HeroModel::HeroModel(IHeroPersistence& persistence) : _persistence(persistence) {
    const auto whole = [](double value) { return static_cast<int>(value); };
    _isUnlocked.Follow(Level().Map([this] { return _persistence.IsUnlocked(); })).AddTo(_disposer);
    _maxLevel.Follow(RankBonusEffects().MaxLevel.Current().Map(whole)).AddTo(_disposer);
    _maxSkillLevel.Follow(RankBonusEffects().MaxSkillLevel.Current().Map(whole)).AddTo(_disposer);
    CreateCoreSkills();
    WatchWhatIsAffordable();
}

void HeroModel::CreateCoreSkills() {
    std::vector<Observable<bool>> canUpgrade;
    for (const HeroUnlockableEffectData& effect : _data.UnlockableEffects) {
        if (!effect.IsCoreEffect())
            continue;
        _coreSkills.push_back(&_container.CreateIn<HeroCoreSkillModel>(_disposer, _persistence, effect));
        canUpgrade.push_back(_coreSkills.back()->CanUpgrade());
    }
    _canUpgradeAnyCoreSkill.Follow(CombineLatestValuesIsAnyTrue(canUpgrade)).AddTo(_disposer);
}

void HeroModel::WatchWhatIsAffordable() {
    // The maximum is watched as well as the level, because a new rank can raise it and make the
    // next level available with no currency changing hands.
    CombineLatestNonAlloc(Level(), _maxLevel, _currencies.GetCurrency(CurrencyType::Coins),
                          _currencies.GetCurrency(CurrencyType::HeroOrb))
        .Subscribe([this] { _canUpgradeLevel.Set(CanAffordNextLevel()); })
        .AddTo(_disposer);

    // A promotion pays its shards and counts itself in one transaction, so this is right once it returns.
    CombineLatestNonAlloc(PromotionLevel(), Shards())
        .Subscribe([this] { _canPromote.Set(CanAffordPromotion()); })
        .AddTo(_disposer);
    CombineLatestNonAlloc(PromotionLevel(), Rank())
        .Subscribe([this] { _canRankUp.Set(!IsMaxFinalRank() && NextPromotionUpgradeIsRankUp()); })
        .AddTo(_disposer);

    // Compares the purse with the price only; whether the hero is already owned is tested in
    // Unlock.
    _currencies.GetCurrency(_data.UnlockData.Price.Currency)
        .Subscribe([this](std::int64_t held) { _canUnlock.Set(held >= _data.UnlockData.Price.Amount); })
        .AddTo(_disposer);
}

bool HeroModel::CanAffordNextLevel() const {
    const HeroUpgradeCostData cost = GetUpgradeCost(Level().Value());
    return !IsMaxCurrentLevel() && _currencies.GetCurrency(CurrencyType::Coins).Value() >= cost.Coins &&
           _currencies.GetCurrency(CurrencyType::HeroOrb).Value() >= cost.UpgradeOrbs;
}

bool HeroModel::CanAffordPromotion() const {
    // The final level must be ruled out first: its cost reads as 0, which any number of shards
    // would cover.
    return !IsMaxFinalPromotionLevel() && Shards().Value() >= GetPromotionShardsCost(PromotionLevel().Value());
}

bool HeroModel::NextPromotionUpgradeIsRankUp() const {
    // With six promotions to a rank, level 12 at rank 1 has earned 2 ranks with none left over, so
    // a rank is due. At level 0 no rank is earned yet, and 0 < 0 fails.
    const auto [ranksEarned, surplus] = std::div(PromotionLevel().Value(), HeroPromotionConfig::PromotionsPerRank);
    return surplus == 0 && Rank().Value() < ranksEarned;
}

ItemList HeroModel::GetUpgradePayment() const {
    const HeroUpgradeCostData cost = GetUpgradeCost(Level().Value());
    return {_catalog.Currency(CurrencyType::Coins, cost.Coins),
            _catalog.Currency(CurrencyType::HeroOrb, cost.UpgradeOrbs)};
}

ItemList HeroModel::GetPromotionPayment() const {
    return {ItemDto{_catalog.GetHeroShardId(Id()), GetPromotionShardsCost(PromotionLevel().Value())}};
}

SkillBookRefund HeroModel::GetSkillBookRefundAmount() const {
    SkillBookRefund refund;
    for (const IHeroCoreSkillModel* skill : _coreSkills) {
        if (!skill->IsUnlocked().Value())
            continue;
        int& books = skill->EffectData().IsUltimate() ? refund.Ultimate : refund.Core;
        // Adds up the cost of each step already taken: a skill at level 4 returns the costs at
        // levels 1, 2 and 3, and one at level 1 returns nothing.
        for (int level = 1; level < skill->Level().Value(); ++level)
            books += _promotion.GetSkillUpgradeCost(level);
    }
    return refund;
}

void HeroModel::LevelUpgrade() {
    Require(CanAffordNextLevel(), "Cannot upgrade hero");
    // The payment is worked out from the present level before the callback raises it. The event
    // comes last, so its listeners find the new level.
    _transactions.Process(
        TransactionData::HeroUpgrade(GetUpgradePayment()).With([this] { Increment(_persistence.Level()); }));
    _events.OnHeroLeveledUp().OnNext();
}

void HeroModel::PromotionUpgrade() {
    Require(CanAffordPromotion(), "Cannot upgrade hero promotion");
    _transactions.Process(TransactionData::HeroPromotionUpgrade(GetPromotionPayment()).With([this] {
        Increment(_persistence.PromotionLevel());
    }));
    (*_tutorial)[TutorialStepId::PromoteHero].Complete();
}

void HeroModel::RankUpgrade() {
    Require(!IsMaxFinalRank(), "Cannot rank up hero - already reached max rank");
    Increment(_persistence.Rank());
}

void HeroModel::SkillUpgrade(const IHeroCoreSkillModel& skill) {
    const ItemDto payment = _catalog.Currency(skill.UpgradeCostType(), skill.UpgradeCost());
    Require(!skill.IsMaxedOut(), "Cannot upgrade skill - already reached max level");
    Require(_transactions.CanProcessPayment(payment), "Cannot upgrade skill - not enough resources");
    // Stored skill levels are keyed by the hero level that unlocks the skill, so this key is not
    // the skill's own level.
    _transactions.Process(TransactionData::HeroCoreSkillUpgrade(payment).With(
        [this, level = skill.UnlockLevel()] { Increment(_persistence.GetSkillLevel(level)); }));
}

void HeroModel::Unlock(const HeroPrice& payment) {
    const ItemDto price = _catalog.Currency(payment.Currency, payment.Amount);
    Require(!_isUnlocked.Value(), "Hero already unlocked");
    Require(_transactions.CanProcessPayment(price), "Not enough resources to unlock");
    // The hero itself travels as an item of the transaction, and the level is not touched here.
    // _isUnlocked turns true once the stored level rises above 0.
    _transactions.Process(TransactionData::HeroUnlock(price, HeroItem()));
    (*_tutorial)[TutorialStepId::UnlockHero].Complete();
}

// Never lowers a level, so granting level 5 to a hero at 8 changes nothing.
void HeroModel::GrantLevel(int level) {
    if (level > Level().Value())
        _persistence.Level().Set(level);
}

void HeroModel::Unlock() {
    Require(!_isUnlocked.Value(), "Hero already unlocked");
    _transactions.Process(TransactionData::HeroUnlock(HeroItem()));
}

ItemDto HeroModel::HeroItem() const {
    return {_catalog.GetHeroConfig(Id()).Id, 1};
}

} // namespace brackwold
