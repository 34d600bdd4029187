#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace brackwold {

/// What each account holds of one node's listeners: how many, and on how many WebSockets. A game holds some fifteen
/// listeners on one WebSocket and a player has a device or two, so the bounds (MaxListenersPerAccount,
/// MaxWebSocketsPerAccount) are far above what a player reaches, and keep one free account from costing every other
/// client its share of the node: each listener is a frame at every change that it hears. Listeners that carry no
/// sign-in count under no account. Counted by each node on its own; safe from many threads.
class ListenerHolds {
public:
    /// Whatever holds listeners, named by its address: a WebSocket.
    using Holder = const void*;

    ListenerHolds(int socketsPerAccount, int listenersPerAccount)
        : _socketsPerAccount(socketsPerAccount), _listenersPerAccount(listenersPerAccount) {}

    /// Why Take gave no place: the account held as many sockets as it may and this was not one of them, or as many
    /// listeners.
    enum class Refusal { None, Sockets, Listeners };

    /// Takes a place for one more of the account's listeners on the socket; else takes none and says which bound the
    /// account held. A listener without an account always has its place.
    Refusal Take(const std::optional<std::string>& account, Holder socket);
    /// Gives back a place that Take gave, unless Release gave it already.
    void Give(const std::optional<std::string>& account, Holder socket);
    /// Gives back every place of a socket that is made to go, at once: until it has gone, its accounts would seem to
    /// hold it still, and their last socket to be one beyond their share.
    void Release(Holder socket);

    /// A socket that may go to make room for another client: one whose listeners all carry no sign-in, which is no
    /// player's, else one of the account that holds the most sockets, the quietest by `quietSince` among those whose
    /// every account holds another. None when there is none, so that a player keeps a WebSocket whatever another
    /// account opens. Costs no look at every socket, as it is asked whenever a full node meets a new client.
    Holder Beyond(const std::function<std::uint64_t(Holder)>& quietSince) const;

private:
    struct Account {
        int Listeners = 0;
        /// The account's listeners on each of its sockets.
        std::unordered_map<Holder, int> Sockets;
    };

    /// Under the lock, as the account's sockets change: its place in _ranked.
    void Rank(const std::string& name, int before, int after);
    bool EachHoldsAnother(Holder socket) const;

    const int _socketsPerAccount;
    const int _listenersPerAccount;
    mutable std::mutex _mutex;
    std::unordered_map<std::string, Account> _accounts;
    /// The accounts with listeners on each socket.
    std::unordered_map<Holder, std::unordered_map<std::string, Account*>> _sockets;
    /// The accounts that hold two sockets or more, by how many.
    std::set<std::pair<int, std::string>> _ranked;
    /// Listeners without an account on each socket, and the sockets that hold no other.
    std::unordered_map<Holder, int> _unsigned;
    std::unordered_set<Holder> _unsignedOnly;
};

} // namespace brackwold
