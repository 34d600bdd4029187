#include "playtest/run/bot.h"

#include "base/tasks/waits.h"
#include "engine/canvas/canvas_inspection.h"
#include "engine/device/command_line.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_tree.h"
#include "engine/text/label.h"
#include "game/app/scenes/i_scene_management_service.h"
#include "game/enemies/attacks/enemy_aim_line_view.h"
#include "game/enemies/attacks/jump_attack_warning_view.h"
#include "game/enemies/bosses/charge_swing/enemy_boss_charge_swing_attack_view.h"
#include "game/enemies/bosses/dragon/enemy_boss_dragon_view.h"
#include "game/enemies/bosses/i_boss_health_model.h"
#include "game/enemies/bosses/plague_doctor/enemy_boss_plague_doctor_views.h"
#include "game/enemies/bosses/storm_elemental/enemy_boss_storm_elemental_views.h"
#include "game/enemies/bosses/worm/enemy_boss_worm_views.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/i_enemy_spawner.h"
#include "game/meta/chapters/backgrounds/i_level_background_presenter.h"
#include "game/meta/chapters/backgrounds/level_background_views.h"
#include "game/powerups/i_power_ups_pool.h"
#include "game/powerups/i_tome_model.h"
#include "game/powerups/i_weapon_model.h"
#include "game/run/hud/arrow_direction_component.h"
#include "game/run/hud/camera/i_game_camera.h"
#include "game/run/level/i_level_model.h"
#include "game/run/player/i_player_health_model.h"
#include "game/run/player/player_hero_view.h"
#include "game/ui/controls/ad_reactive_button.h"
#include "game/ui/panels/i_panel_management_service.h"
#include "game/ui/panels/panel_view.h"
#include "playtest/core/script.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace brackwold {
namespace {

/// About as often as a person changes course.
constexpr int FramesPerDecision = 8;
constexpr float FramesPerSecond = 60;
/// It glances at the field halfway between two decisions, and acts on the glance before the last: a decision and a
/// half later. With the wait for the next glance, a player's reaction time of about a quarter of a second.
constexpr int GlanceFrame = FramesPerDecision / 2;
constexpr std::size_t ReactionGlances = 2;
/// A player sees which way things move, and looks for them where they will be by now: so many times as far on as they
/// went between the two glances before.
constexpr float Anticipation = (FramesPerDecision + GlanceFrame) / static_cast<float>(FramesPerDecision);
/// Further than this between two glances, a pooled collider has gone to another body.
constexpr float MostTravel = 3;
constexpr float ResultsPatienceSeconds = 60;
constexpr int Directions = 16;
/// In field units: how far ahead a course is judged, and how far the bot looks.
constexpr float LookAhead = 2;
constexpr float DangerRange = 8;
constexpr float LootRange = 14;
constexpr float WallMargin = 3;
/// It closes in on an enemy that is further away than this, so that its weapons reach.
constexpr float FightingDistance = 6;
/// It walks at a wave's last enemies until they are this near, as some weapons fire only the way it faces.
constexpr float FinishingDistance = 3.5f;
/// A boss fight goes nowhere when the boss loses less than this share of its health in so many seconds. The bot then
/// presses the boss for the rest of the fight, coming this near to its middle.
constexpr float StalledShare = 0.05f;
constexpr float StalledSeconds = 20;
constexpr float PressingDistance = 2;
/// Shares of its health: below the first it backs off from a boss, and it presses again once it has the second back. A
/// crowd's shots hold a hero who keeps away at about half its health, so one who waits for more never comes back.
constexpr float RetreatingHealth = 0.25f;
constexpr float RecoveredHealth = 0.35f;

// What each consideration is worth. Danger is worth 1 at touching distance, and halves about every 0.7 units.
constexpr float DangerWeight = 9;
constexpr float LootWeight = 0.5f;
constexpr float PursuitWeight = 0.25f;
constexpr float PressingWeight = 1;
constexpr float WallWeight = 3;
constexpr float SteadinessWeight = 0.1f;

/// Parts of the screen's size.
constexpr Vec2 ThumbRest{0.5f, 0.25f};
constexpr float ThumbReach = 0.08f;

float DistanceToSegment(Vec2 point, Vec2 start, Vec2 end) {
    const Vec2 way = end - start;
    const float squared = Dot(way, way);
    const float share = squared > 0 ? std::clamp(Dot(point - start, way) / squared, 0.0f, 1.0f) : 0;
    return Distance(point, start + way * share);
}

} // namespace

struct Bot::Surroundings {
    std::vector<Rect> Dangers;
    /// What each danger is, to tell how it moves from one glance to the next.
    std::vector<const Collider*> DangerSources;
    /// Ground that a blow will strike, as its warning shows: the middle and the radius. Deeper inside is worse, so that
    /// the way out is the shortest.
    std::vector<std::pair<Vec2, float>> Strikes;
    /// Lanes that a dash or a shot will take, as their warnings show. A way out is the shortest across them.
    std::vector<EnemyAimLineView::Lane> Lanes;
    std::optional<Vec2> Loot;
    std::optional<Vec2> DistantEnemy;
    /// A boss that it presses.
    std::optional<Vec2> Boss;
    std::optional<Vec2> Straggler;
    std::optional<Rect> Floor;

    /// Moves each danger on as far as it came since the glance before.
    void Anticipate(const Surroundings& before) {
        for (std::size_t index = 0; index < Dangers.size(); ++index) {
            const auto found = std::ranges::find(before.DangerSources, DangerSources[index]);
            if (found == before.DangerSources.end())
                continue;
            const Rect& earlier = before.Dangers[static_cast<std::size_t>(found - before.DangerSources.begin())];
            const Vec2 travel = Dangers[index].Center() - earlier.Center();
            if (travel.Length() > MostTravel)
                continue;
            const Vec2 shift = travel * Anticipation;
            Dangers[index] = Rect{Dangers[index].Min + shift, Dangers[index].Max + shift};
        }
    }

    float Appeal(Vec2 place) const {
        float appeal = 0;
        for (const Rect& danger : Dangers)
            appeal -= DangerWeight * std::exp(-Distance(place, danger.ClosestPoint(place)));
        for (const auto& [middle, radius] : Strikes)
            appeal -= DangerWeight * std::exp(radius - Distance(place, middle));
        for (const EnemyAimLineView::Lane& lane : Lanes)
            appeal -= DangerWeight * std::exp(lane.Width / 2 - DistanceToSegment(place, lane.Start, lane.Tip));
        if (Loot)
            appeal -= LootWeight * Distance(place, *Loot);
        if (DistantEnemy)
            appeal -= PursuitWeight * Distance(place, *DistantEnemy);
        if (Boss)
            appeal -= PressingWeight * std::max(0.0f, Distance(place, *Boss) - PressingDistance);
        // A round floor has no corners to be trapped in.
        if (Floor)
            appeal -= WallWeight * std::max(0.0f, Distance(place, Floor->Center()) - Floor->Width() / 2);
        return appeal;
    }
};

namespace {

/// What the screen shows of a place of the field and the ground about it.
bool IsInSight(const Rect& view, Vec2 middle, float radius = 0) {
    return Distance(view.ClosestPoint(middle), middle) <= radius;
}

bool IsInSight(const Rect& view, const EnemyAimLineView::Lane& lane) {
    constexpr int Samples = 8;
    for (int sample = 0; sample <= Samples; ++sample) {
        if (IsInSight(view, lane.Start + (lane.Tip - lane.Start) * (static_cast<float>(sample) / Samples), lane.Width))
            return true;
    }
    return false;
}

/// What a player sees: what is on the screen, and the elites and chests out of sight to which arrows at its edge
/// point.
Bot::Surroundings LookAround(Harness& game, Vec2 hero, bool isPressing) {
    Bot::Surroundings seen;
    const Rect view = game.Resolve<IGameCamera>().Bounds();
    const auto isSeen = [](const SpawnedEnemy& enemy) { return enemy.View->IsVisible() || enemy.Model->IsElite(); };
    std::vector<SpawnedEnemy> enemies;
    std::ranges::copy_if(game.Resolve<IEnemySpawner>().SpawnedEnemies(), std::back_inserter(enemies), isSeen);
    const auto distanceTo = [hero](const SpawnedEnemy& enemy) { return Distance(hero, enemy.Model->Position()); };
    const bool isBossWave = game.Resolve<ILevelModel>().WaveType() == WaveType::Boss;
    const auto isBoss = [](const SpawnedEnemy& enemy) { return enemy.Model->EnemyId().IsBoss(); };
    const auto boss = std::ranges::find_if(enemies, isBoss);
    // Every aimed shot goes to the enemy nearest to the hero, so a crowd that a boss sends out draws them all, and
    // shots that fly the way the hero faces, auras and breaths reach the boss only from close by. A player who is well
    // walks through the crowd and leans on the boss, minding only the blows that it warns of: a bot that kept its
    // distance from a death knight and his skeletons was still at it after twenty minutes.
    std::vector<const Collider*> ignored;
    for (const SpawnedEnemy& enemy : enemies) {
        if (enemy.Model->EnemyId().IsNormal())
            ignored.push_back(&enemy.View->MainCollider());
    }
    isPressing = isPressing && isBossWave && boss != enemies.end() && !ignored.empty();
    if (isPressing)
        ignored.push_back(&boss->View->MainCollider());
    else
        ignored.clear();
    const auto& physics = game.Resolve<PhysicsWorld>();
    for (const Collider* danger :
         physics.OverlapCircle(hero, DangerRange, {LayerHash::EnemyDamageable, LayerHash::PlayerEnvironmentEffects})) {
        if (std::ranges::find(ignored, danger) == ignored.end() && view.Overlaps(danger->Bounds())) {
            seen.Dangers.push_back(danger->Bounds());
            seen.DangerSources.push_back(danger);
        }
    }
    for (const Collider* loot : physics.OverlapCircle(hero, LootRange, LayerHash::PickUpItem)) {
        if (IsInSight(view, loot->Position()) || loot->GetNode().GetInParent<ArrowDirectionComponent>()) {
            seen.Loot = loot->Position();
            break;
        }
    }

    if (const auto nearest = std::ranges::min_element(enemies, {}, distanceTo); nearest != enemies.end()) {
        const bool isFinishing = game.Resolve<ILevelModel>().WavePhase() == WavePhaseType::FinishThem;
        if (distanceTo(*nearest) > FightingDistance)
            seen.DistantEnemy = nearest->Model->Position();
        if (isFinishing && distanceTo(*nearest) > FinishingDistance)
            seen.Straggler = nearest->Model->Position();
    }

    // A player sees the warnings: where a leap will land, which way a dash or a shot will go, where a worm's boulders
    // and a storm's lightning will strike and a plague doctor's bottles break, what a dragon's heat wave will scorch,
    // and where a rider's charge will run and its sword sweep.
    Node& root = game.Resolve<SceneTree>().Root();
    const auto strike = [&](std::pair<Vec2, float> ground) {
        if (IsInSight(view, ground.first, ground.second))
            seen.Strikes.push_back(ground);
    };
    // A lane grows from the attacker towards the hero: a player who sees it coming reads it as reaching the hero.
    const auto aimed = [&](EnemyAimLineView::Lane lane) {
        const float length = Distance(lane.Start, lane.Tip);
        if (length > 0) {
            const Vec2 way = (lane.Tip - lane.Start) / length;
            lane.Tip = lane.Start + way * std::max(length, Dot(hero - lane.Start, way) + lane.Width);
        }
        if (IsInSight(view, lane))
            seen.Lanes.push_back(lane);
    };
    for (const JumpAttackWarningView* leap : root.GetAllInChildren<JumpAttackWarningView>()) {
        if (const auto ground = leap->WarnedGround())
            strike(*ground);
    }
    for (const EnemyAimLineView* aim : root.GetAllInChildren<EnemyAimLineView>()) {
        if (const auto lane = aim->WarnedLane())
            aimed(*lane);
    }
    if (isBossWave) {
        for (const EnemyBossWormBoulderView* boulder : root.GetAllInChildren<EnemyBossWormBoulderView>()) {
            if (const auto ground = boulder->WarnedGround())
                strike(*ground);
        }
        for (const EnemyBossDragonView* dragon : root.GetAllInChildren<EnemyBossDragonView>()) {
            if (const auto ground = dragon->WarnedGround())
                strike(*ground);
        }
        for (const auto* bolt : root.GetAllInChildren<EnemyBossStormElementalLightningStrikeView>()) {
            if (const auto ground = bolt->WarnedGround())
                strike(*ground);
        }
        for (const PlagueDoctorPoisonBottleView* bottle : root.GetAllInChildren<PlagueDoctorPoisonBottleView>()) {
            if (const auto ground = bottle->WarnedGround())
                strike(*ground);
        }
        for (const EnemyBossChargeSwingAttackView* rider : root.GetAllInChildren<EnemyBossChargeSwingAttackView>()) {
            if (const auto lane = rider->WarnedLane())
                aimed(*lane);
            if (const auto ground = rider->WarnedGround())
                strike(*ground);
        }
    }

    // Only the boss's death ends its wave. A player closes in on it past what it sends out, which would otherwise
    // draw every shot: a dragon's fireballs bounce until they are struck, and its fight went on for half an hour.
    if (isPressing)
        seen.Boss = boss->Model->Position();
    else if (isBossWave && boss != enemies.end() && distanceTo(*boss) > FightingDistance)
        seen.DistantEnemy = boss->Model->Position();

    if (const SingleRoomBackgroundView* room = game.Resolve<ILevelBackgroundPresenter>().GetSingleRoom())
        seen.Floor =
            Rect::FromCenter(room->Position() + room->Bounds().Center(), room->Bounds().Size()).Expanded(-WallMargin);
    return seen;
}

/// Ads, reshuffles, revives and explanations lead nowhere.
bool LeadsOn(const TapTarget& target) {
    static const std::vector<std::string_view> detours{"shuffle",   "info",  "toolTip", "inUse",  "stats",
                                                       "modifiers", "noAds", "Blocker", "Revive", "tile"};
    const std::string& name = target.Control->Name();
    return target.IsInteractable && !target.Control->Get<AdReactiveButton>() &&
           std::ranges::none_of(detours, [&](std::string_view part) { return name.find(part) != std::string::npos; });
}

enum class Worth { Plain, OwnedTome, NewWeapon, OwnedWeapon, EvolvingTome, Evolution };

/// Judges a card by the name on it, as a player does who is working towards an evolution.
Worth WorthOf(const Node& card, const IPowerUpsPool& pool) {
    const std::vector<Label*> labels = card.GetAllInChildren<Label>();
    const auto names = [&](const IPowerUpModel& powerUp) {
        return std::ranges::any_of(labels,
                                   [&](const Widget* label) { return label->ShownText() == powerUp.Data().Name(); });
    };
    for (const auto& [id, weapon] : pool.Weapons()) {
        const WeaponData& data = weapon->WeaponData();
        if (names(*weapon))
            return !data.CanEvolve() ? Worth::Evolution : weapon->IsActive() ? Worth::OwnedWeapon : Worth::NewWeapon;
    }
    for (const auto& [id, tome] : pool.Tomes()) {
        if (!names(*tome))
            continue;
        if (tome->IsActive())
            return Worth::OwnedTome;
        const auto evolvesWithIt = [tomeId = id](const auto& weapon) {
            const WeaponData& data = weapon->WeaponData();
            return weapon->Level().Value() > 1 && data.CanEvolve() && data.EvolutionRequirement == tomeId;
        };
        if (std::ranges::any_of(pool.Weapons().Values(), evolvesWithIt))
            return Worth::EvolvingTome;
    }
    return Worth::Plain;
}

const Registered<ScriptStep>
    Autoplay({"autoplay", "SECONDS", "lets the bot play the run",
              [](Harness& game, CommandLine& words) { Bot(game).Play(words.TakeNumber<float>("SECONDS")); }});
const Registered<ScriptStep> LevelUps({"level-ups", "", "takes the level-ups that are open or come within a second",
                                       [](Harness& game, CommandLine&) { Bot(game).TakeLevelUps(); }});
const Registered<ScriptStep> Results({"results", "", "after a win, takes the last level-ups until the results show",
                                      [](Harness& game, CommandLine&) { Bot(game).TakeLastLevelUps(); }});

} // namespace

Bot::Bot(Harness& game) : _game(game) {}

Bot::~Bot() = default;

void Bot::Play(float seconds) {
    // An answer to a panel may leave the run.
    const auto goesOn = [this] { return _game.TryResolve<ILevelModel>() && !HasWon() && !HasLost(); };
    for (int frame = 0; frame < seconds * FramesPerSecond && goesOn(); frame += FramesPerDecision) {
        const bool isFighting = _game.Resolve<ILevelModel>().WaveInProgress();
        const bool isAnswering = _game.Resolve<IPanelManagementService>().AnyPanelsOpen().Value();
        if (!isAnswering)
            _answering = nullptr;
        // A glance from before a panel or a break between waves tells nothing of the field after it.
        if (isAnswering || !isFighting)
            _glances.clear();
        int stepped = 0;
        if (isAnswering) {
            AnswerPanel();
        } else if (isFighting) {
            Steer(ChooseDirection());
            _game.Step(stepped = GlanceFrame);
            if (goesOn() && !_game.Resolve<IPanelManagementService>().AnyPanelsOpen().Value())
                _glances.push_back(LookAround(_game, _game.Resolve<PlayerHeroView>().Position(), _isPressing));
        } else { // Lifting the finger again and again also dismisses a lesson that waits for a tap. Bosses stand above.
            Steer(_direction.IsZero() ? -Vec2::Up() : Vec2{});
        }
        _game.Step(FramesPerDecision - stepped);
    }
    Steer({});
}

void Bot::TakeLastLevelUps() {
    for (int frame = 0; frame < ResultsPatienceSeconds * FramesPerSecond; frame += FramesPerDecision) {
        if (!_game.TryResolve<ILevelModel>() || !HasWon())
            return;
        const bool isPanelOpen = _game.Resolve<IPanelManagementService>().AnyPanelsOpen().Value();
        if (isPanelOpen && _game.Find("ChapterCompletePanel"))
            return;
        if (isPanelOpen)
            AnswerPanel();
        _game.Step(FramesPerDecision);
    }
}

void Bot::TakeLevelUps() {
    const auto& panels = _game.Resolve<IPanelManagementService>();
    int quietFrames = 0;
    for (int frame = 0; frame < ResultsPatienceSeconds * FramesPerSecond && quietFrames < FramesPerSecond;
         frame += FramesPerDecision) {
        if (panels.AnyPanelsOpen().Value()) {
            AnswerPanel();
            quietFrames = 0;
        } else {
            quietFrames += FramesPerDecision;
        }
        _game.Step(FramesPerDecision);
    }
}

void Bot::LeaveRun() {
    const auto& scenes = _game.Resolve<ISceneManagementService>();
    const Task<Unit> leaving = FirstValue(scenes.OnSceneSwitchStarted());
    for (int frame = 0; !leaving.IsCompleted(); frame += FramesPerDecision) {
        if (frame > ResultsPatienceSeconds * FramesPerSecond)
            throw PlaytestFailure("The results have no way out:\n" + _game.Tree());
        AnswerPanel();
        _game.Step(FramesPerDecision);
    }
    _game.WaitUntil([&] { return !scenes.Loading(); }, "the next scene");
}

bool Bot::HasWon() const {
    return _game.Resolve<ILevelModel>().IsLevelCompleted();
}

bool Bot::HasLost() const {
    return !HasWon() && _game.Resolve<IPlayerHealthModel>().IsDead().Value();
}

void Bot::AnswerPanel() {
    Steer({});
    _game.Step();
    PanelView* topmost = nullptr;
    for (const auto& [type, view] : _game.Resolve<IPanelManagementService>().OpenPanels())
        topmost = view;
    if (!topmost)
        return;
    std::vector<TapTarget> choices = ListTapTargets(_game.Resolve<CanvasSystem>());
    std::erase_if(choices, [&](const TapTarget& target) {
        return !target.Control->IsInside(topmost->GetNode()) || !LeadsOn(target);
    });
    const auto worth = [this](const TapTarget& target) {
        return WorthOf(*target.Control, _game.Resolve<IPowerUpsPool>());
    };
    if (choices.empty())
        return;
    _answers = topmost == _answering ? _answers + 1 : 0;
    _answering = topmost;
    const Worth best = worth(std::ranges::max(choices, {}, worth));
    std::erase_if(choices, [&](const TapTarget& target) { return worth(target) != best; });
    _game.TapAt(choices[static_cast<std::size_t>(_answers) % choices.size()].ScreenPoint);
}

Vec2 Bot::ChooseDirection() {
    const Vec2 hero = _game.Resolve<PlayerHeroView>().Position();
    _isPressing = JudgeBossFight();
    if (_glances.size() > ReactionGlances)
        _glances.erase(_glances.begin(), _glances.end() - ReactionGlances - 1);
    if (_glances.size() < ReactionGlances)
        return _direction;
    Surroundings seen = *(_glances.end() - ReactionGlances);
    if (_glances.size() > ReactionGlances)
        seen.Anticipate(_glances.front());
    if (seen.Straggler)
        return (*seen.Straggler - hero).Normalized();
    Vec2 best;
    float bestAppeal = seen.Appeal(hero);
    for (int index = 0; index < Directions; ++index) {
        const Vec2 direction = Vec2::FromAngle(360.0f * index / Directions);
        const float appeal =
            (seen.Appeal(hero + direction * LookAhead) + seen.Appeal(hero + direction * LookAhead / 2)) / 2 +
            SteadinessWeight * Dot(direction, _direction);
        if (appeal > bestAppeal) {
            best = direction;
            bestAppeal = appeal;
        }
    }
    return best;
}

bool Bot::JudgeBossFight() {
    if (_game.Resolve<ILevelModel>().WaveType() != WaveType::Boss) {
        _bossFight = {};
        return false;
    }
    const float bossHealth = _game.Resolve<IBossHealthModel>().Fraction().Value();
    if (++_bossFight.Decisions * FramesPerDecision >= StalledSeconds * FramesPerSecond) {
        _bossFight.HasStalled = _bossFight.HasStalled || _bossFight.HealthAtMark - bossHealth < StalledShare;
        _bossFight.HealthAtMark = bossHealth;
        _bossFight.Decisions = 0;
    }
    const auto& health = _game.Resolve<IPlayerHealthModel>();
    const float share = health.CurrentHealth().Value() / health.MaxHealth();
    _bossFight.IsRecovering = share < (_bossFight.IsRecovering ? RecoveredHealth : RetreatingHealth);
    return _bossFight.HasStalled && !_bossFight.IsRecovering;
}

void Bot::Steer(Vec2 direction) {
    auto& input = _game.Resolve<Input>();
    const Vec2 screen = _game.Resolve<Screen>().Size();
    const Vec2 rest = screen * ThumbRest;
    if (_direction.IsZero() && !direction.IsZero()) {
        input.PressPointer(rest);
        _game.Step();
    }
    if (!direction.IsZero())
        input.MovePointer(rest + direction * screen.X * ThumbReach);
    else if (!_direction.IsZero())
        input.ReleasePointer(rest);
    _direction = direction;
}

} // namespace brackwold
