/*
 * Celebrates a hero's new rank with the star filling up, a burst, and the values before and after.
 * The presenter watches the rank of each enabled hero and, on a rise, fills the view from the
 * hero's current rank, starts the animation and opens the panel. The view puts the whole show on
 * the timeline from Begin, at fixed times counted from the opening.
 */
#include "game/meta/heroes/celebrations/hero_rank_up_panel.h"

#include "base/text/decoration.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/node_tweens.h"
#include "engine/text/label.h"
#include "game/app/audio/i_audio_service.h"
#include "game/meta/equipment/stats_formatter.h"
#include "game/meta/heroes/views/hero_preview_view.h"
#include "game/meta/heroes/views/hero_star_view.h"
#include "game/meta/heroes/views/hero_stat_views.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/ui/format/colors.h"
#include "game/ui/format/formatter.h"

namespace brackwold {

namespace {

// Seconds from the opening.
constexpr float BannerTime = 0.4f;
constexpr float StarTime = 0.8f;
constexpr float FirstPointTime = 1.2f;
// The star has to be full by now. Up to seven points fit, as the seventh fills at 1.2 + 6 * 0.17 =
// 2.22 seconds.
constexpr float BurstTime = 2.3f;
constexpr float CaptionTime = 2.5f;
constexpr float StatsTime = 3;
constexpr float OkButtonTime = 3.5f;

constexpr float SecondsPerPoint = 0.17f;
constexpr float PitchPerPoint = 0.04f;
constexpr float BigPopScale = 1.5f;
constexpr float BurstSeconds = 0.5f;

// Expects the rank already reached, and compares it with the one below: for rank 3, the value at
// 2, then the value at 3 in colour.
void ShowChange(HeroPanelStatItemView& item, const IUpgradeableStatValue& stat, int rank, StatValueType valueType,
                bool showsSign) {
    const auto valueAt = [&](int at) {
        return StatsFormatter::ParseValue(valueType, stat.GetValueAtLevel(at), showsSign);
    };
    item.Amount->SetText(valueAt(rank - 1) + " > " + Colorize(valueAt(rank), Colors::FulfilledColor));
}

} // namespace

void HeroRankUpPanelView::PlayAnimation(int starRank) {
    _rankCaption->SetText(Formatter::HeroStarRankX(starRank));
    // The view is reused, and the last celebration left the star filled.
    _star->SetLevel(0, true);

    const Tween timeline = Begin(OkButtonTime);
    PopIn(Hero->GetNode(), 0, BigPopScale);
    PopIn(*_banner, BannerTime, BigPopScale);
    PopIn(_star->GetNode(), StarTime, BigPopScale);
    for (int point = 0; point < HeroPromotionConfig::PromotionsPerRank; ++point) {
        timeline.InsertCallback(FirstPointTime + SecondsPerPoint * static_cast<float>(point), [this, point] {
            _star->SetLevel(point + 1, true);
            // The pitch climbs with the points: 1, 1.04, 1.08 and so on.
            Audio().PlaySfx(SfxClipType::HeroUnlock, 0, 1 + PitchPerPoint * static_cast<float>(point));
        });
    }
    timeline.Insert(BurstTime, PunchScale(_star->GetNode(), 1, BurstSeconds, {.Vibrato = 1, .Elasticity = 0}));
    timeline.InsertCallback(BurstTime, [this] { _burst->Play(); });
    PopIn(_rankCaption->GetNode(), CaptionTime, BigPopScale);
    PopIn(*_stats, StatsTime);
}

void HeroRankUpPanelPresenter::Initialize() {
    for (const HeroId id : _heroes.EnabledHeroIds()) {
        const IHeroModel& hero = _heroes.GetHero(id);
        // Pairwise needs two values, so the rank that a hero starts with opens nothing. The filter
        // drops a fall in rank.
        hero.Rank()
            .Pairwise()
            .Filter([](const std::pair<int, int>& ranks) { return ranks.second > ranks.first; })
            .Subscribe([this, &hero] { OpenForHero(hero); })
            .AddTo(Lifetime());
    }
}

void HeroRankUpPanelPresenter::OpenForHero(const IHeroModel& hero) {
    HeroRankUpPanelView& view = View();
    const int rank = hero.Rank().Value();
    const HeroRankBonusEffects bonuses = hero.RankBonusEffects();
    view.Hero->SetHero(hero.Data());
    ShowChange(*view.DamagePerLevel, bonuses.DamagePerLevel, rank, StatValueType::Percentage, true);
    ShowChange(*view.HpPerLevel, bonuses.HpPerLevel, rank, StatValueType::Flat, true);
    ShowChange(*view.MaxHeroLevel, bonuses.MaxLevel, rank, StatValueType::Flat, false);
    ShowChange(*view.MaxSkillLevel, bonuses.MaxSkillLevel, rank, StatValueType::Flat, false);
    // This scales the pieces to 0, so it comes before Open, or they would show at full size first.
    view.PlayAnimation(rank);
    Open();
}

} // namespace brackwold
