#pragma once

#include "base/json/json.h"

#include <optional>
#include <string>
#include <string_view>

namespace brackwold {
class IStoreTransaction;
}

// What a claim paid, kept for the account that made it under the id that its client gave the claim. A client whose
// answer was lost on the way (a node that died after the commit, a connection that dropped) sends the claim again
// with the same id, and gets the same answer while nothing changes a second time. Each account keeps the answers of
// its newest claims in one document of a collection that no client reads; only the functions that wrote them do, for
// the account of the caller. A claim without an id is answered as before.
namespace brackwold::ClaimAnswers {

/// How many of an account's claims keep their answers: a client sends a lost claim again within moments, or at its
/// next start, long before this many newer ones.
inline constexpr std::size_t Kept = 32;

inline std::string Collection(std::string_view environment) {
    return std::string(environment) + "-claim-answers";
}

/// An id that a client may give a claim: 1 to 64 letters, digits, `-` and `_`.
bool IsRequestId(std::string_view id);

/// The answer kept for the caller's claim of that function and id, if there is one. `claim` is what the claim named
/// (its messages, its mission): an id that comes again with another claim is no repeat, but a claim of its own. In a
/// write, the caller's document of answers is held to the transaction's end, so that the same claim arriving twice at
/// once is answered once.
std::optional<Json> Find(IStoreTransaction& transaction, std::string_view environment, std::string_view userId,
                         std::string_view function, std::string_view requestId, const Json& claim);

/// Keeps the answer in the same transaction as the claim's own writes, dropping the oldest beyond Kept.
void Keep(IStoreTransaction& transaction, std::string_view environment, std::string_view userId,
          std::string_view function, std::string_view requestId, const Json& claim, const Json& answer);

} // namespace brackwold::ClaimAnswers
