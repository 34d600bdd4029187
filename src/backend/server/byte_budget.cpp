#include "backend/server/byte_budget.h"

#include <utility>

namespace brackwold {

ByteBudget::Hold::Hold(Hold&& other) noexcept
    : _budget(other._budget.exchange(nullptr)),
      _account(std::move(other._account)),
      _bytes(std::exchange(other._bytes, 0)) {}

ByteBudget::Hold& ByteBudget::Hold::operator=(Hold&& other) noexcept {
    if (this != &other) {
        Give();
        _budget = other._budget.exchange(nullptr);
        _account = std::move(other._account);
        _bytes = std::exchange(other._bytes, 0);
    }
    return *this;
}

void ByteBudget::Hold::Give() {
    // Whoever takes the budget gives the bytes: the owner and one closing it may each give at once.
    if (ByteBudget* budget = _budget.exchange(nullptr))
        budget->Give(_account, std::exchange(_bytes, 0));
}

ByteBudget::NoRoom ByteBudget::Take(const std::optional<std::string>& account, std::size_t bytes, Hold& hold) {
    hold.Give();
    const std::scoped_lock lock(_mutex);
    const auto held = static_cast<std::size_t>(_held.load(std::memory_order_relaxed));
    if (held > 0 && held + bytes > _nodeBytes)
        return NoRoom::Node;
    if (account) {
        Held& accountHeld = _byAccount[*account];
        if (accountHeld.Bytes > 0 && accountHeld.Bytes + bytes > _accountBytes) {
            if (accountHeld.Refused == 0)
                _refused.fetch_add(1, std::memory_order_relaxed);
            accountHeld.Refused = bytes;
            return NoRoom::Account;
        }
        accountHeld.Bytes += bytes;
    }
    _held.fetch_add(static_cast<std::int64_t>(bytes), std::memory_order_relaxed);
    hold._account = account;
    hold._bytes = bytes;
    hold._budget = this;
    return NoRoom::None;
}

void ByteBudget::Give(const std::optional<std::string>& account, std::size_t bytes) {
    const std::scoped_lock lock(_mutex);
    _held.fetch_sub(static_cast<std::int64_t>(bytes), std::memory_order_relaxed);
    if (!account)
        return;
    const auto found = _byAccount.find(*account);
    found->second.Bytes -= bytes;
    if (found->second.Bytes > 0)
        return;
    if (found->second.Refused > 0)
        _refused.fetch_sub(1, std::memory_order_relaxed);
    _byAccount.erase(found);
}

bool ByteBudget::Refuses(const std::string& account) {
    const std::scoped_lock lock(_mutex);
    const auto found = _byAccount.find(account);
    return found != _byAccount.end() && found->second.Refused > 0 &&
           found->second.Bytes + found->second.Refused > _accountBytes;
}

} // namespace brackwold
