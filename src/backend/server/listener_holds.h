#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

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

    /// Takes a place for one more of the account's listeners on the socket; false, taking none, when the account holds
    /// as many listeners as it may, or as many sockets and this is not one of them.
    bool Take(const std::string& account, Holder socket);
    /// Gives back a place that Take gave, unless Release gave it already.
    void Give(const std::string& account, Holder socket);
    /// Gives back every place of a socket that is made to go, at once: until it has gone, its accounts would seem to
    /// hold it still, and their last socket to be one beyond their share.
    void Release(Holder socket);

    /// How many sockets beyond this one each account that holds listeners on it holds, the fewest of them: 0 when the
    /// socket is the only one of one of its accounts; MostSurplus when it holds no signed-in listener, which is no
    /// player's. A socket may go to make room for another client only when this is above 0, so that a player keeps a
    /// WebSocket whatever another account opens.
    int Surplus(Holder socket) const;

    /// The most that Surplus gives.
    int MostSurplus() const { return _socketsPerAccount - 1; }

private:
    struct Account {
        int Listeners = 0;
        /// The account's listeners on each of its sockets.
        std::unordered_map<Holder, int> Sockets;
    };

    const int _socketsPerAccount;
    const int _listenersPerAccount;
    mutable std::mutex _mutex;
    std::unordered_map<std::string, Account> _accounts;
    /// The accounts with listeners on each socket.
    std::unordered_map<Holder, std::unordered_map<std::string, Account*>> _sockets;
};

} // namespace brackwold
