#pragma once

#include <atomic>

#include <boost/system/error_code.hpp>

namespace brackwold {

/// Says in the server's log, the first time a socket refuses to keep little of what it has yet to send
/// (`TCP_NOTSENT_LOWAT`), what the node then cannot see; `said` holds that it has been said, and later refusals, of
/// any connection, say nothing more. A socket that takes the option says nothing.
void SayIfUnsentHoldRefused(const boost::system::error_code& refused, std::atomic<bool>& said);

} // namespace brackwold
