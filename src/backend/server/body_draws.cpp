/*
 * Keeps a body in a waiting list first, then in up to three vectors. Add appends it to the waiting
 * list, Judge passes it on through Place when its time has come, and Remove takes it out from
 * wherever it is without a search through the vectors. For that, the body's Places hold its index
 * in each vector; they must stay where they are in memory while it is listed, as the entries point
 * to them.
 */
#include "backend/server/body_draws.h"

#include <utility>

namespace brackwold {
namespace HttpServerParts {

namespace {

/// Takes the entry at `at` off the list by moving the last into its place, which `moved` tells where it now is.
template <typename Moved>
void TakeOff(BodyDraws::List& list, std::size_t at, Moved moved) {
    // The last entry is simply dropped, as there is no other to fill its place.
    if (at + 1 != list.size()) {
        list[at] = std::move(list.back());
        moved(*list[at].At, at);
    }
    list.pop_back();
}

} // namespace

void BodyDraws::Add(const std::shared_ptr<Deadline>& body, Places& places, const std::optional<std::string>& address,
                    const std::optional<std::string>& account) {
    Remove(places);
    places.Waits =
        _young.insert(_young.end(), {{body, body.get(), &places}, std::chrono::steady_clock::now(), address, account});
}

void BodyDraws::Judge(std::chrono::steady_clock::time_point now, std::chrono::steady_clock::duration moment) {
    // In the order they began, so that the first whose moment has not passed is the last to look at.
    while (!_young.empty() && now - _young.front().Began >= moment) {
        Young& young = _young.front();
        Places& places = *young.Body.At;
        places.Waits.reset();
        // Must come before pop_front, which destroys the entry that these references point into.
        Place(young.Body, places, young.Address, young.Account);
        _young.pop_front();
    }
}

void BodyDraws::Place(const Entry& body, Places& places, const std::optional<std::string>& address,
                      const std::optional<std::string>& account) {
    places.Node = _node.size();
    _node.push_back(body);
    if (address) {
        // An unordered_map's elements stay put when it grows, so this pointer holds until Remove
        // erases the list.
        Keyed::value_type& list = *_byAddress.try_emplace(*address).first;
        places.Address = &list;
        places.InAddress = list.second.size();
        list.second.push_back(body);
    }
    if (account) {
        Keyed::value_type& list = *_byAccount.try_emplace(*account).first;
        places.Account = &list;
        places.InAccount = list.second.size();
        list.second.push_back(body);
    }
}

void BodyDraws::Remove(Places& places) {
    if (places.Waits) {
        // A waiting body is in none of the vectors, so nothing else is left to undo.
        _young.erase(*std::exchange(places.Waits, std::nullopt));
        return;
    }
    if (!places.Node)
        return;
    TakeOff(_node, *std::exchange(places.Node, std::nullopt), [](Places& moved, std::size_t at) { moved.Node = at; });
    if (Keyed::value_type* list = std::exchange(places.Address, nullptr)) {
        TakeOff(list->second, places.InAddress, [](Places& moved, std::size_t at) { moved.InAddress = at; });
        // An emptied list goes at once, so that addresses no longer in use do not pile up in the
        // map.
        if (list->second.empty())
            _byAddress.erase(_byAddress.find(list->first));
    }
    if (Keyed::value_type* list = std::exchange(places.Account, nullptr)) {
        TakeOff(list->second, places.InAccount, [](Places& moved, std::size_t at) { moved.InAccount = at; });
        if (list->second.empty())
            _byAccount.erase(_byAccount.find(list->first));
    }
}

void BodyDraws::Weigh(std::span<const List* const> lists, const std::function<void(const Entry&)>& weigh) {
    std::size_t count = 0;
    for (const List* list : lists)
        count += list ? list->size() : 0;
    if (count <= Weighed) {
        for (const List* list : lists)
            if (list)
                for (const Entry& entry : *list)
                    weigh(entry);
        return;
    }
    std::uniform_int_distribution<std::size_t> draw(0, count - 1);
    for (std::size_t drawn = 0; drawn < Weighed; ++drawn) {
        // One number runs through the lists end to end: with 40 and 60 entries, 70 passes the
        // first and takes entry 30 of the second.
        std::size_t at = draw(_random);
        for (const List* list : lists) {
            const std::size_t size = list ? list->size() : 0;
            if (at < size) {
                weigh((*list)[at]);
                break;
            }
            at -= size;
        }
    }
}

} // namespace HttpServerParts
} // namespace brackwold
