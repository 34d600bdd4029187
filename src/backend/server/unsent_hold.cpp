/*
 * Logs a single warning for a refused socket option, however many connections meet the refusal.
 */
#include "backend/server/unsent_hold.h"

#include "backend/server/server_log.h"

namespace brackwold {

void SayIfUnsentHoldRefused(const boost::system::error_code& refused, std::atomic<bool>& said) {
    // Success returns before the exchange, so it never uses up the warning; of several threads
    // refused together, just one sees false.
    if (!refused || said.exchange(true))
        return;
    ServerLog("warning: the kernel refused to keep little of what the node's sockets have yet to send "
              "(TCP_NOTSENT_LOWAT: {}): the node still serves, but answers and messages that clients do not read may "
              "wait in the kernel's buffers, beyond the answers' budget (MaxAnswerMegabytes) and unseen by the least "
              "rate of reading; this is said once, for the first connection refused",
              refused.message());
}

} // namespace brackwold
