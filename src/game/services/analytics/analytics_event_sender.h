#pragma once

#include "backend/protocol/telemetry_messages.h"
#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "base/tasks/task.h"

#include <deque>
#include <string>
#include <string_view>

namespace brackwold {

class AnalyticsEventLog;
class IAuthenticationService;
class IBackendService;
class IDispatcher;
class IFileSystem;
struct GameOptions;

/// Joined to a shared server, sends the device's analytics log there in batches, each event once. The log is the
/// record of what is owed: `analytics/sent.json` names the last event that the server took, and everything after it
/// in the log waits, in memory too. A batch that fails stays and goes again later; a crash between the server's
/// answer and the mark leaves the mark behind, and the events sent again are kept once, by their ids. Sending is a
/// call that answers on a later frame, and marking writes one small file, so no frame and no save waits for it.
/// Going to the background sends what is owed without the pause between batches, and quitting sends the next batch,
/// whose answer the game does not wait for: a short session's last events go with it, not at the next launch.
///
/// The game's own service gets no events: the log in the data folder is already where they are.
class AnalyticsEventSender final : public IInitializable, public TaskOwner {
public:
    static constexpr std::string_view SentPath = "analytics/sent.json";
    /// A batch's most events and bytes, below the service's limits.
    static constexpr int MaxBatchEvents = 200;
    static constexpr std::size_t MaxBatchBytes = 48 * 1024;
    /// The wait after a batch while fewer than a batch's worth are owed, so that events travel in batches, two a
    /// minute at most, well below the server's rate (20 a minute).
    static constexpr float BatchSeconds = 30;
    /// Events held in memory at most; past them, the rest are read from the log once those have gone.
    static constexpr std::size_t MaxOwedInMemory = 20000;

    void Initialize() override;

    /// The event of a line of the log (AnalyticsEventLog::EventPart), which is all that is sent: a line that does not
    /// read gives none.
    static std::optional<AnalyticsEventDto> EventOf(std::string_view wholeLine);

private:
    void ReadOwed();
    void Owe(std::string line);
    void Wake();
    Task<> SendOwed();
    /// The events at the front of what is owed, as many as a batch takes.
    LogAnalyticsEventsRequest NextBatch() const;
    void GoAway(bool isAway);
    /// Sends the next batch as the game quits, unless one is on its way: nothing is left to hear the answer.
    void SendOnQuit();
    void MarkSent(const std::string& id);

    AnalyticsEventLog& _log = Inject();
    IFileSystem& _files = Inject();
    IBackendService& _backend = Inject();
    IAuthenticationService& _authentication = Inject();
    IDisposer& _disposer = Inject();
    const IDispatcher& _dispatcher = Inject();
    const GameOptions* _options = InjectOptional();
    std::deque<AnalyticsEventDto> _owed;
    /// Cancelled to end the pause between batches early.
    CancellationTokenSource _pause;
    bool _isAway = false;
    /// A batch is on its way and its answer awaited.
    bool _isCalling = false;
    /// More are owed than memory holds: the log is read again once the memory is empty.
    bool _overflowed = false;
    bool _isSending = false;
    bool _isMarkFailing = false;
    int _failures = 0;
};

} // namespace brackwold
