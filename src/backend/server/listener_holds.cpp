#include "backend/server/listener_holds.h"

#include <algorithm>
#include <limits>

namespace brackwold {

bool ListenerHolds::Take(const std::string& account, Holder socket) {
    const std::scoped_lock lock(_mutex);
    Account& held = _accounts[account];
    const bool newSocket = !held.Sockets.contains(socket);
    if (held.Listeners >= _listenersPerAccount ||
        (newSocket && static_cast<int>(held.Sockets.size()) >= _socketsPerAccount)) {
        if (held.Listeners == 0)
            _accounts.erase(account);
        return false;
    }
    ++held.Listeners;
    ++held.Sockets[socket];
    if (newSocket)
        _sockets[socket][account] = &held;
    return true;
}

void ListenerHolds::Give(const std::string& account, Holder socket) {
    const std::scoped_lock lock(_mutex);
    const auto found = _accounts.find(account);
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
    const auto accounts = _sockets.find(socket);
    accounts->second.erase(account);
    if (accounts->second.empty())
        _sockets.erase(accounts);
    if (held.Listeners == 0)
        _accounts.erase(found);
}

void ListenerHolds::Release(Holder socket) {
    const std::scoped_lock lock(_mutex);
    const auto found = _sockets.find(socket);
    if (found == _sockets.end())
        return;
    for (const auto& [name, account] : found->second) {
        const auto onSocket = account->Sockets.find(socket);
        account->Listeners -= onSocket->second;
        account->Sockets.erase(onSocket);
        if (account->Listeners == 0)
            _accounts.erase(name);
    }
    _sockets.erase(found);
}

int ListenerHolds::Surplus(Holder socket) const {
    const std::scoped_lock lock(_mutex);
    const auto found = _sockets.find(socket);
    if (found == _sockets.end())
        return MostSurplus();
    int fewest = std::numeric_limits<int>::max();
    for (const auto& [name, account] : found->second)
        fewest = std::min(fewest, static_cast<int>(account->Sockets.size()) - 1);
    return fewest;
}

} // namespace brackwold
