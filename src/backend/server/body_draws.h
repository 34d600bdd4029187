#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace brackwold {
namespace HttpServerParts {

class Deadline;

/// The bodies being read that have had their moment (BodyMoment), listed by the node, by client address and by
/// account, so that those under one bound can be weighed to choose which gives way: all of them where they are few,
/// else a fixed number drawn at random, so that the choice costs the same whether 20 bodies are under way or 20,000.
/// A body waits out its moment in a list of its own, in the order they began, and is listed once it has passed (Judge):
/// where clients connect again and again, most bodies under way may be younger, and draws among them all would
/// often weigh none that may give way. Each is added, judged and removed in constant time. Under the server's
/// IdleMutex, as the lists of connections that wait are.
class BodyDraws {
public:
    /// How many bodies are weighed at most for one choice. Where a tenth of those under a bound have done less than
    /// the one that grows, a draw misses them all once in some 850.
    static constexpr std::size_t Weighed = 64;

    struct Places;

    /// A body's entry in a list: its connection, which may be going (its last owner gone) until its end takes it off,
    /// and where it is listed.
    struct Entry {
        std::weak_ptr<Deadline> Live;
        const Deadline* Body = nullptr;
        Places* At = nullptr;
    };
    using List = std::vector<Entry>;
    using Keyed = std::unordered_map<std::string, List>;

    /// A body that waits out its moment: from when, and where it is to be listed then.
    struct Young {
        Entry Body;
        std::chrono::steady_clock::time_point Began;
        std::optional<std::string> Address;
        std::optional<std::string> Account;
    };

    /// Where a body is listed, kept by the body itself: among the young, or in the node's list and in its address's
    /// and its account's where it has them.
    struct Places {
        std::optional<std::list<Young>::iterator> Waits;
        std::optional<std::size_t> Node;
        Keyed::value_type* Address = nullptr;
        std::size_t InAddress = 0;
        Keyed::value_type* Account = nullptr;
        std::size_t InAccount = 0;
    };

    /// Adds the body, once, whose moment begins now: it is listed under its client address and its account, where it
    /// has them, once Judge finds its moment passed.
    void Add(const std::shared_ptr<Deadline>& body, Places& places, const std::optional<std::string>& address,
             const std::optional<std::string>& account);
    /// Takes it off every list, if it is listed or waits.
    void Remove(Places& places);
    /// Lists the bodies whose moment, `moment` long, has passed by `now`.
    void Judge(std::chrono::steady_clock::time_point now, std::chrono::steady_clock::duration moment);

    /// The bodies listed, of an address and of an account: none where there are none.
    const List* OfNode() const { return _node.empty() ? nullptr : &_node; }
    const List* OfAddress(const std::string& address) const { return Find(_byAddress, address); }
    const List* OfAccount(const std::string& account) const { return Find(_byAccount, account); }

    /// Calls `weigh` with each body of the lists (a null list holds none), where they hold at most Weighed together;
    /// else with Weighed of them, each drawn at random from all of them alike (one may come twice).
    void Weigh(std::span<const List* const> lists, const std::function<void(const Entry&)>& weigh);

private:
    static const List* Find(const Keyed& lists, const std::string& key) {
        const auto found = lists.find(key);
        return found == lists.end() ? nullptr : &found->second;
    }

    void Place(const Entry& body, Places& places, const std::optional<std::string>& address,
               const std::optional<std::string>& account);

    std::list<Young> _young;
    List _node;
    Keyed _byAddress;
    Keyed _byAccount;
    std::minstd_rand _random;
};

} // namespace HttpServerParts
} // namespace brackwold
