/*
 * Keeps the counts of listeners by account and by socket under one lock, and names a socket that
 * can make room. An account's Sockets and the socket's entry in _sockets mirror each other and
 * change together, while _ranked and _unsignedOnly are kept in step so that Beyond has its
 * candidates at hand. Take adds to these tables, Give undoes one Take, and Release undoes all of a
 * socket's at once.
 */
#include "backend/server/listener_holds.h"

#include <limits>

namespace brackwold {

ListenerHolds::Refusal ListenerHolds::Take(const std::optional<std::string>& account, Holder socket) {
    const std::scoped_lock lock(_mutex);
    if (!account) {
        // Only the first such listener can change the socket's standing, and a socket that already
        // carries an account's listeners stays out of _unsignedOnly.
        if (++_unsigned[socket] == 1 && !_sockets.contains(socket))
            _unsignedOnly.insert(socket);
        return Refusal::None;
    }
    // Makes an empty entry for an unknown account, which a refusal below removes again. References
    // to the map's elements survive a rehash, so the pointer kept in _sockets holds until the
    // entry is erased.
    Account& held = _accounts[*account];
    const bool newSocket = !held.Sockets.contains(socket);
    // A socket beyond the account's share is refused for that, whatever its listeners number.
    const Refusal refusal = newSocket && static_cast<int>(held.Sockets.size()) >= _socketsPerAccount ? Refusal::Sockets
                            : held.Listeners >= _listenersPerAccount ? Refusal::Listeners
                                                                     : Refusal::None;
    if (refusal != Refusal::None) {
        if (held.Listeners == 0)
            _accounts.erase(*account);
        return refusal;
    }
    ++held.Listeners;
    ++held.Sockets[socket];
    if (newSocket) {
        _sockets[socket][*account] = &held;
        _unsignedOnly.erase(socket);
        // An account's first socket passes 0 and 1, which ranks nothing; its second passes 1 and
        // 2, which inserts {2, name}.
        Rank(*account, static_cast<int>(held.Sockets.size()) - 1, static_cast<int>(held.Sockets.size()));
    }
    return Refusal::None;
}

void ListenerHolds::Give(const std::optional<std::string>& account, Holder socket) {
    const std::scoped_lock lock(_mutex);
    if (!account) {
        const auto found = _unsigned.find(socket);
        if (found != _unsigned.end() && --found->second <= 0) {
            _unsigned.erase(found);
            _unsignedOnly.erase(socket);
        }
        return;
    }
    const auto found = _accounts.find(*account);
    if (found == _accounts.end())
        return;
    Account& held = found->second;
    const auto onSocket = held.Sockets.find(socket);
    if (onSocket == held.Sockets.end())
        return;
    --held.Listeners;
    if (--onSocket->second > 0)
        return;
    held.Sockets.erase(onSocket);
    Rank(*account, static_cast<int>(held.Sockets.size()) + 1, static_cast<int>(held.Sockets.size()));
    const auto accounts = _sockets.find(socket);
    accounts->second.erase(*account);
    if (accounts->second.empty()) {
        _sockets.erase(accounts);
        // The last account has left the socket, so listeners without one make it Beyond's first
        // choice again.
        if (_unsigned.contains(socket))
            _unsignedOnly.insert(socket);
    }
    if (held.Listeners == 0)
        _accounts.erase(found);
}

void ListenerHolds::Release(Holder socket) {
    const std::scoped_lock lock(_mutex);
    _unsigned.erase(socket);
    _unsignedOnly.erase(socket);
    const auto found = _sockets.find(socket);
    if (found == _sockets.end())
        return;
    // The names belong to the socket's own map, so erasing an account leaves them valid; that map
    // goes only after the loop.
    for (const auto& [name, account] : found->second) {
        const auto onSocket = account->Sockets.find(socket);
        account->Listeners -= onSocket->second;
        account->Sockets.erase(onSocket);
        Rank(name, static_cast<int>(account->Sockets.size()) + 1, static_cast<int>(account->Sockets.size()));
        if (account->Listeners == 0)
            _accounts.erase(name);
    }
    _sockets.erase(found);
}

ListenerHolds::Holder ListenerHolds::Beyond(const std::function<std::uint64_t(Holder)>& quietSince) const {
    const std::scoped_lock lock(_mutex);
    if (!_unsignedOnly.empty())
        return *_unsignedOnly.begin();
    // Sockets that carry several accounts are rare: the first account nearly always has one to give.
    for (auto ranked = _ranked.rbegin(); ranked != _ranked.rend(); ++ranked) {
        Holder quietest = nullptr;
        std::uint64_t since = std::numeric_limits<std::uint64_t>::max();
        // quietSince runs under the lock, so it must not call back into this object. On a tie the
        // first socket met stays.
        for (const auto& [socket, listeners] : _accounts.at(ranked->second).Sockets)
            if (const std::uint64_t at = quietSince(socket); at < since && EachHoldsAnother(socket)) {
                quietest = socket;
                since = at;
            }
        if (quietest)
            return quietest;
    }
    return nullptr;
}

void ListenerHolds::Rank(const std::string& name, int before, int after) {
    if (before >= 2)
        _ranked.erase({before, name});
    if (after >= 2)
        _ranked.insert({after, name});
}

bool ListenerHolds::EachHoldsAnother(Holder socket) const {
    // A single account with no other socket is enough to spare this one.
    for (const auto& [name, account] : _sockets.at(socket))
        if (account->Sockets.size() < 2)
            return false;
    return true;
}

} // namespace brackwold
