/*
 * Turns completed transactions and direct requests into clouds of icons that fly to a target on
 * the canvas. Each request becomes a cloud, and the callback type decides what the caller waits
 * for: the whole flight, a hit, or roughly the spawning. The flight takes views from the pool,
 * runs them on one timeline and gives them back. Hits punch the target and raise the displayed
 * currency by shares, while a count of running clouds per currency tells when the display can be
 * brought fully up to date.
 */
#include "game/meta/rewards/flying/particles_service.h"

#include "base/collections/sequences.h"
#include "base/log/log.h"
#include "base/random/presentation_random.h"
#include "base/reactive/long_delayed_reactive.h"
#include "base/tasks/waits.h"
#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "engine/scene/node_tweens.h"
#include "game/app/scenes/i_scene_management_service.h"
#include "game/economy/currency_type_extensions.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/meta/rewards/animation_config.h"
#include "game/meta/rewards/flying/item_reward_view.h"
#include "game/meta/rewards/i_reward_targets_service.h"
#include "game/run/hud/camera/i_game_camera.h"

namespace brackwold {

namespace {

// Larger amounts still fly as ten icons, each of which stands for a bigger share.
constexpr std::int64_t MaxParticleCount = 10;
/// A cloud starts only while no more than so many of its currency are in the air.
constexpr int MaxSequencesPerCurrency = 3;
constexpr float ReleaseInterval = 0.02f;
constexpr float SpreadRadius = 200;
constexpr float SpawnSecondsPerParticle = 0.05f;

/// The features behind these present their rewards themselves.
constexpr std::array SelfPresentingSources{
    TransactionSource::IapPurchase,        TransactionSource::DailyQuestReward,
    TransactionSource::WeeklyQuestReward,  TransactionSource::BattlePointsLevelReward,
    TransactionSource::AdventureChest,     TransactionSource::HeroCardsGacha1,
    TransactionSource::EventLuckyWheel,    TransactionSource::LevelReward,
    TransactionSource::EventMegaLuckyWheel};

bool MayPayNothing(TransactionSource source) {
    return source == TransactionSource::TalentsResetFree || source == TransactionSource::TalentsResetLegacy;
}

} // namespace

int ParticlesService::Cloud::ParticleCount() const {
    // Clamped while still 64 bits wide, so a huge amount cannot overflow the int. Zero and
    // negative amounts give no icons.
    return static_cast<int>(std::clamp<std::int64_t>(Amount, 0, MaxParticleCount));
}

void ParticlesService::Initialize() {
    _transactions.OnTransactionCompleted()
        .Subscribe([this](const TransactionData& transaction) { OnTransactionCompleted(transaction); })
        .AddTo(_disposer);
    // Whoever disabled the particles does so for the current scene at most, as the next one to be
    // initialized enables them again.
    _scenes.OnSceneInitialized().Subscribe([this] { EnableParticles(); }).AddTo(_disposer);
}

void ParticlesService::OnTransactionCompleted(const TransactionData& transaction) {
    if (!_isEnabled || Contains(SelfPresentingSources, transaction.Source))
        return;
    for (const ItemDto& paid : transaction.Payout) {
        const Item& item = _catalog.GetItem(paid.Id).Item;
        // A payout of zero is logged as an error, except for talent resets, which may have nothing
        // to give back. Either way it starts no cloud.
        if (paid.Amount == 0 && !MayPayNothing(transaction.Source))
            LogError("Amount of item {0} is 0 ({1})", paid.Id, transaction.Source);
        if (paid.Amount != 0 && item.ItemType == ItemType::Currencies)
            AnimateCurrencyGained(paid.Amount, item.CurrencyType, ParticleAnimationCallbackType::WaitForSpawn,
                                  _disposer)
                .Forget();
    }
}

Task<> ParticlesService::AnimateCurrencyGained(std::int64_t amount, CurrencyType currency,
                                               ParticleAnimationCallbackType callbackType, IDisposer& disposer) {
    // With three clouds in the air a fourth still starts; with four the request finishes at once.
    // The display is updated when the last running cloud ends.
    if (_runningClouds[currency] > MaxSequencesPerCurrency)
        return CompletedTask();
    const Cloud cloud{amount, _catalog.GetCurrencyConfig(currency).Icon, ToRewardTargetType(currency), {}, currency};
    return Launch(cloud, callbackType, disposer.Token());
}

bool ParticlesService::IsFlying(CurrencyType currency) const {
    const int* running = _runningClouds.Find(currency);
    return running && *running > 0;
}

Task<> ParticlesService::AnimateGenericItemGained(std::int64_t amount, const SpriteRef& icon, const Node* source,
                                                  RewardTargetType target, ParticleAnimationCallbackType callbackType,
                                                  IDisposer& disposer) {
    // Without a source the cloud starts at the default position. The check is needed because
    // CanvasPositionOf would answer null with the corner of the canvas.
    const Vec2 start = source ? CanvasPositionOf(source) : Vec2();
    return Launch({amount, icon, target, start, std::nullopt}, callbackType, disposer.Token());
}

Task<> ParticlesService::Launch(const Cloud& cloud, ParticleAnimationCallbackType callbackType,
                                CancellationToken token) {
    // A cloud without icons never hits, so nobody is made to wait for that.
    if (callbackType == ParticleAnimationCallbackType::WaitForCompleteAnimation || cloud.ParticleCount() == 0)
        return Fly(cloud, token);
    if (callbackType == ParticleAnimationCallbackType::WaitForFirstHit) {
        // The flight gets an empty token, so cancelling the caller ends only the wait for a hit
        // and the icons fly on.
        Fly(cloud, {}).Forget();
        return IgnoreResult(FirstValue<Unit>(_hits, token));
    }
    Fly(cloud, token).Forget();
    // Ten icons make the caller wait 0.05 * 10 = 0.5 s, while the last of them is released after
    // 0.02 * 9 = 0.18 s.
    return AwaitSeconds(SpawnSecondsPerParticle * static_cast<float>(cloud.ParticleCount()), token);
}

// The cloud is taken by value because the coroutine outlives the reference that Launch was given.
Task<> ParticlesService::Fly(Cloud cloud, CancellationToken token) {
    if (cloud.Currency)
        ++_runningClouds[*cloud.Currency];

    const Vec2 goal = CanvasPositionOf(_targets.GetTarget(cloud.Target));
    const Tween flights = Tween::Sequence(_targets.SpawnParent()).SetUnscaled();
    std::vector<ItemRewardView*> views;
    for (int index = 0; index < cloud.ParticleCount(); ++index) {
        // The first icon of a generic item starts exactly at its source, and the others are
        // scattered around it. Currency icons are all scattered.
        const bool marksSource = index == 0 && !cloud.Currency;
        const bool isFinal = index == cloud.ParticleCount() - 1;
        ItemRewardView& view = *views.emplace_back(&_pool.Spawn(&_targets.SpawnParent()));
        view.ResetView(cloud.Start + (marksSource ? Vec2() : _random.InsideUnitCircle() * SpreadRadius));
        view.SetIcon(cloud.Icon);
        flights.Insert(ReleaseInterval * static_cast<float>(index),
                       view.CreateAnimation(goal, [this, cloud, isFinal] { OnHit(cloud, isFinal); }));
    }
    // Cancellation is held back here so that the count is lowered and the views are returned in
    // any case; it is thrown again at the end.
    co_await SuppressCancellation(flights.Wait(token));

    // Also covers a cloud that was cancelled before its final hit or had no icons at all.
    if (cloud.Currency && --_runningClouds[*cloud.Currency] == 0)
        _currencies.GetDelayed(*cloud.Currency).Update();
    for (ItemRewardView* view : views)
        _pool.Despawn(*view);
    token.ThrowIfCancellationRequested();
}

void ParticlesService::OnHit(const Cloud& cloud, bool isFinal) {
    _hits.OnNext({});
    PunchTarget(cloud.Target);
    if (!cloud.Currency)
        return;
    LongDelayedReactive& shown = _currencies.GetDelayed(*cloud.Currency);
    // Integer division loses the remainder: 25 coins on ten icons add 2 per hit, or 18 after nine,
    // and the final Update makes up the rest. While other clouds of the currency run, the last
    // icon adds just its share. The count is still 1 here for a lone cloud, since it drops only
    // after the afterglow.
    if (isFinal && _runningClouds[*cloud.Currency] == 1)
        shown.Update();
    else
        shown.AddAmount(cloud.Amount / cloud.ParticleCount());
}

void ParticlesService::PunchTarget(RewardTargetType type) const {
    Node* target = _targets.GetTarget(type);
    if (!target)
        return;
    // Hits can come 0.02 s apart. Dropping the running punch and restoring scale 1 keeps them from
    // adding up, and means that a target has to rest at scale 1.
    KillTweens(*target);
    target->SetLocalScale(1);
    PunchScale(*target, _config.RewardParticlesPunchScale, _config.RewardParticlesPunchDuration,
               {_config.RewardParticlesPunchVibrato, _config.RewardParticlesPunchElasticity})
        .SetUnscaled();
}

// A missing node, such as a target that the current scene lacks, maps to the minimum corner of the
// canvas. Nodes outside a canvas or on one in the world go through the game camera; a widget
// counts by its centre.
Vec2 ParticlesService::CanvasPositionOf(const Node* node) const {
    if (!node)
        return _screen.CanvasBounds().Min;
    const Canvas* canvas = node->GetInParent<Canvas>();
    if (!canvas || canvas->IsInWorld())
        return _gameCamera.GetCamera().WorldToCanvas(node->Position());
    const Widget* widget = node->Get<Widget>();
    return widget ? widget->WorldRect().Center() : node->Position();
}

} // namespace brackwold
