/*
 * Flies items to their collector and applies them on arrival. Requests from the magnet or a direct
 * PickUpItem() call add a flight, Tick() moves the flights, and Apply() hands the item to the
 * breakable or the drop handler. A flight ends by having its View set to null, whether it arrived
 * or its item was removed or switched off, and Tick() erases such entries after its loop.
 */
#include "game/run/pickups/pick_up_item_handler.h"

#include "base/frame/frame_loop.h"
#include "engine/physics/collider.h"
#include "game/app/audio/i_audio_service.h"
#include "game/run/pickups/drops/enemy_drop_item_handler.h"
#include "game/run/pickups/drops/enemy_drop_item_view.h"
#include "game/run/pickups/i_breakable_item_handler.h"
#include "game/run/pickups/i_enemy_drop_item_spawner.h"
#include "game/run/pickups/i_magnet_item_effect.h"
#include "game/run/player/player_config.h"
#include "game/run/player/player_hero_view.h"

namespace brackwold {

namespace {

/// Beyond this squared distance, the speed grows with it.
constexpr float FarDistanceSquared = 100;
/// Units a second, gained in each second of flight.
constexpr float Acceleration = 60;
constexpr float ArrivalDistanceSquared = 0.1f;

} // namespace

void PickUpItemHandler::Initialize() {
    _magnet.PickUpItem()
        .Subscribe([this](const PickUpRequest& request) {
            if (request.IsInstant)
                Apply(*request.View);
            else
                PickUpItem(*request.View, _hero.GetNode());
        })
        .AddTo(_disposer);
    _spawner.SpawnedItems()
        .ObserveRemove()
        .Subscribe([this](const CollectionEvent<EnemyDropItemView*>& removed) { EndFlightsOf(*removed.Value); })
        .AddTo(_disposer);
}

void PickUpItemHandler::PickUpItem(IPickUpItemView& view, Node& target) {
    if (!view.PickUpCollider().IsActiveAndEnabled())
        return;

    view.SetPickedUpState(true);
    if (view.PickUpItemType() == PickUpItemType::Breakable && _breakableHandler->IsAppliedOnContact(view)) {
        Apply(view);
        return;
    }
    _audio.PlaySfx(SfxClipType::AttractItem);
    // AttractorDeflectRange serves as a time here: it starts the Timer, the seconds for which the
    // item shies away.
    _flights.push_back({&view, target, _config.AttractorDeflectRange});
}

void PickUpItemHandler::Tick() {
    const float deltaTime = FrameLoop::Current().DeltaTime();
    // Without this, an item already close enough would arrive even while time stands still.
    if (deltaTime == 0)
        return;

    // By index, because an arrival may start further flights.
    for (std::size_t index = 0; index < _flights.size(); ++index) {
        Flight& flight = _flights[index];
        if (flight.View && !flight.View->Transform().IsActive())
            flight.View = nullptr;
        // The View is cleared before Apply() runs, as that may remove the item or add flights; the
        // latter can reallocate the vector and leave the flight reference dangling.
        if (flight.View && Advance(flight, deltaTime))
            Apply(*std::exchange(flight.View, nullptr));
    }
    std::erase_if(_flights, [](const Flight& flight) { return !flight.View; });
}

bool PickUpItemHandler::Advance(Flight& flight, float deltaTime) const {
    Node& item = flight.View->Transform();
    const Vec2 target = flight.Target ? flight.Target->Position() : _hero.Position();
    const Vec2 toTarget = target - item.Position();

    if (!flight.IsDeflected) {
        item.Translate(-toTarget.Normalized() * deltaTime * _config.AttractorDeflectRangeSpeed);
        flight.Timer -= deltaTime;
        flight.IsDeflected = flight.Timer <= 0;
        return false;
    }

    const float distanceSquared = toTarget.LengthSquared();
    // Up to 10 units away the factor is 1; at 20 it is 400 / 100 = 4. Half a second of closing in
    // adds another 30 units a second.
    const float speed = std::max(distanceSquared / FarDistanceSquared, 1.0f) * _config.AttractorSpeed;
    const float step = (speed + flight.Timer * Acceleration) * deltaTime;
    item.SetPosition(MoveTowards(item.Position(), target, step));
    flight.Timer += deltaTime;
    // Compares the distance from before the move. Long steps widen the radius: a step of 1 gives a
    // squared limit of 0.5, about 0.7 units.
    return distanceSquared < std::max(step / 2, ArrivalDistanceSquared);
}

void PickUpItemHandler::EndFlightsOf(const IPickUpItemView& view) {
    for (Flight& flight : _flights) {
        if (flight.View == &view)
            flight.View = nullptr;
    }
}

void PickUpItemHandler::Apply(IPickUpItemView& view) {
    if (view.PickUpItemType() == PickUpItemType::Breakable)
        _breakableHandler->PickUpItem(view);
    else
        _dropHandler.PickUpItem(static_cast<EnemyDropItemView&>(view));
}

} // namespace brackwold
