/*
 * Counts bytes against one bound for the whole node and one for each account, and notes which
 * client addresses pass a share of their own, which refuses nothing here. Take and Grow ask Check
 * under the mutex, then Add raises the counts; the hold remembers what was added, so that Release
 * takes the same off again. The exchange in Give settles who releases before the lock is taken. A
 * take refused for the account's share is remembered for Refuses until the account holds nothing.
 */
#include "backend/server/byte_budget.h"

#include <utility>

namespace brackwold {

ByteBudget::Hold::Hold(Hold&& other) noexcept
    : _budget(other._budget.exchange(nullptr)),
      _account(std::move(other._account)),
      _address(std::move(other._address)),
      _bytes(std::exchange(other._bytes, 0)) {}

ByteBudget::Hold& ByteBudget::Hold::operator=(Hold&& other) noexcept {
    if (this != &other) {
        Give();
        _budget = other._budget.exchange(nullptr);
        _account = std::move(other._account);
        _address = std::move(other._address);
        _bytes = std::exchange(other._bytes, 0);
    }
    return *this;
}

void ByteBudget::Hold::Give() {
    // Whoever takes the budget gives the bytes: the owner and one closing it may each give at once.
    if (ByteBudget* budget = _budget.exchange(nullptr))
        budget->Release(*this);
}

ByteBudget::NoRoom ByteBudget::Check(std::size_t bytes, std::size_t alreadyHeld,
                                     std::optional<std::size_t> accountBytes) const {
    // A bound is held only where something besides the one that asks holds of it.
    const auto held = static_cast<std::size_t>(_held.load(std::memory_order_relaxed));
    // With a bound of 100, a first body of 150 fits while nothing is held; once 10 are held, 95
    // more would make 105 and are refused.
    if (held > alreadyHeld && held + bytes > _nodeBytes)
        return NoRoom::Node;
    if (accountBytes && *accountBytes > alreadyHeld && *accountBytes + bytes > _accountBytes)
        return NoRoom::Account;
    return NoRoom::None;
}

ByteBudget::NoRoom ByteBudget::Take(const std::optional<std::string>& account,
                                    const std::optional<std::string>& address, std::size_t bytes, Hold& hold,
                                    bool beyond) {
    // Done before the lock, as Release takes the same mutex, which is not recursive. The old bytes
    // so do not count against the new take, and are gone even if it is refused.
    hold.Give();
    const std::scoped_lock lock(_mutex);
    if (!beyond) {
        std::optional<std::size_t> accountBytes;
        if (account)
            if (const auto found = _byAccount.find(*account); found != _byAccount.end())
                accountBytes = found->second.Bytes;
        const NoRoom refusal = Check(bytes, 0, accountBytes);
        if (refusal == NoRoom::Account) {
            Held& accountHeld = _byAccount[*account];
            // Counts an account once however often it is refused, as Release takes one off when
            // the account's entry goes.
            if (accountHeld.Refused == 0)
                _refused.fetch_add(1, std::memory_order_relaxed);
            accountHeld.Refused = bytes;
        }
        if (refusal != NoRoom::None)
            return refusal;
    }
    Add(account, address, bytes);
    hold._account = account;
    hold._address = address;
    hold._bytes = bytes;
    hold._budget = this;
    return NoRoom::None;
}

ByteBudget::NoRoom ByteBudget::Grow(Hold& hold, std::size_t bytes) {
    const std::scoped_lock lock(_mutex);
    // A Give that has emptied the pointer but still waits for the lock is seen here, so nothing is
    // added to a hold on its way out. One that comes later waits, and Release then gives back the
    // grown size.
    if (hold._budget.load() != this)
        return NoRoom::Node;
    if (bytes <= hold._bytes)
        return NoRoom::None;
    const std::size_t more = bytes - hold._bytes;
    const NoRoom refusal =
        Check(more, hold._bytes,
              hold._account ? std::optional<std::size_t>(_byAccount.at(*hold._account).Bytes) : std::nullopt);
    if (refusal != NoRoom::None)
        return refusal;
    Add(hold._account, hold._address, more);
    hold._bytes = bytes;
    return NoRoom::None;
}

void ByteBudget::Add(const std::optional<std::string>& account, const std::optional<std::string>& address,
                     std::size_t bytes) {
    _held.fetch_add(static_cast<std::int64_t>(bytes), std::memory_order_relaxed);
    if (account)
        _byAccount[*account].Bytes += bytes;
    if (!address)
        return;
    std::size_t& ofAddress = _byAddress[*address];
    // Only the step across the share inserts: with a share of 100, going from 90 to 110 does, and
    // from 110 to 120 does not.
    const bool within = ofAddress <= _addressBytes;
    ofAddress += bytes;
    if (_addressBytes > 0 && within && ofAddress > _addressBytes)
        _beyond.insert(*address);
}

void ByteBudget::Release(Hold& hold) {
    const std::scoped_lock lock(_mutex);
    const std::size_t bytes = std::exchange(hold._bytes, 0);
    _held.fetch_sub(static_cast<std::int64_t>(bytes), std::memory_order_relaxed);
    if (hold._address) {
        const auto found = _byAddress.find(*hold._address);
        const bool beyond = found->second > _addressBytes;
        found->second -= bytes;
        // Erased from the set first, as the key passed here belongs to the map entry that may go
        // next.
        if (_addressBytes > 0 && beyond && found->second <= _addressBytes)
            _beyond.erase(found->first);
        if (found->second == 0)
            _byAddress.erase(found);
    }
    if (!hold._account)
        return;
    const auto found = _byAccount.find(*hold._account);
    found->second.Bytes -= bytes;
    if (found->second.Bytes > 0)
        return;
    if (found->second.Refused > 0)
        _refused.fetch_sub(1, std::memory_order_relaxed);
    _byAccount.erase(found);
}

std::size_t ByteBudget::OfAddress(const std::string& address) {
    const std::scoped_lock lock(_mutex);
    const auto found = _byAddress.find(address);
    return found == _byAddress.end() ? 0 : found->second;
}

std::vector<std::string> ByteBudget::AddressesBeyond() {
    const std::scoped_lock lock(_mutex);
    return {_beyond.begin(), _beyond.end()};
}

bool ByteBudget::Refuses(const std::string& account) {
    const std::scoped_lock lock(_mutex);
    const auto found = _byAccount.find(account);
    // With a share of 100 and a refused take of 30, an account that holds 80 is refused, as 110
    // passes the share; once it holds 70, the sum is 100 and fits.
    return found != _byAccount.end() && found->second.Refused > 0 &&
           found->second.Bytes + found->second.Refused > _accountBytes;
}

} // namespace brackwold
