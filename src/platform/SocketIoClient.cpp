/*
 * Speaks Socket.IO over a web socket and keeps the link up by itself. One timer and one state
 * drive it: an attempt opens the socket, the server's handshake is answered with the credentials,
 * and once they are accepted events and answers flow until the link is lost. The different kinds
 * of loss meet in `Drop`, which hands back the unanswered requests and either schedules another
 * attempt or gives up. `SocketIoClient` is a thin handle on the connection behind it.
 */
#include "platform/SocketIoClient.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QWebSocket>
#include <map>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/QtText.h"
#include "platform/Reachability.h"
#include "platform/SocketIoFraming.h"

namespace tavolux {
namespace {

using socketio::Packet;
using socketio::PacketType;

// A longer message drops the link before it is buffered.
constexpr quint64 kMaxMessageBytes = 1 << 20;

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
constexpr auto kErrorSignal = &QWebSocket::errorOccurred;
#else
// Here `error` names both a getter and the signal, so the overload has to be picked by its
// argument type.
constexpr auto kErrorSignal = qOverload<QAbstractSocket::SocketError>(&QWebSocket::error);
#endif

}  // namespace

// Ended through `Close`, which silences the callbacks at once but leaves the deletion to the event
// loop. That way a callback may destroy the client and still return into an object that exists.
class SocketIoClient::Connection : public QObject {
public:
    Connection(std::string_view url, SocketOptions socketOptions);

    bool IsOpen() const { return state == State::open; }
    void Emit(std::string_view event, const Json& payload, Handler ack, std::function<void()> onLost);
    void Close();

    std::map<std::string, std::vector<Handler>> handlers;

private:
    // In order: between attempts, awaiting the handshake, awaiting the verdict on the credentials.
    enum class State { waiting, connecting, authorizing, open, givenUp, closed };

    struct Request {
        Handler ack;
        std::function<void()> onLost;
    };

    void OnTimer();
    void OnNetworkChange(bool up);
    void Attempt();
    void Receive(std::string_view frame);
    void Authorize(const Json& handshake);
    void Accept();
    void AnswerPing();
    void Dispatch(const Json& arguments);
    void Acknowledge(const Packet& packet);
    void Send(std::string_view frame);
    void Drop(std::string_view reason, bool refused = false);
    void ReleaseSocket();
    void Notify(ConnectionEvent event, std::string_view reason = {}) {
        Call(options.onConnectionEvent, event, reason);
    }

    // Every callback goes through here, since the one before it may have closed the connection.
    template <class Callback, class... Arguments>
    void Call(const Callback& callback, const Arguments&... arguments) {
        if (state != State::closed && callback) callback(arguments...);
    }

    const QUrl endpoint;
    const SocketOptions options;
    Reachability::Subscription network = Reachability::Listen([this](bool up) { OnNetworkChange(up); });
    State state = State::waiting;
    // A new one for each attempt, so that nothing of an old link reaches the next.
    QWebSocket* socket = nullptr;
    // The pause while waiting, then the limit on the attempt, then the limit on the server's silence.
    QTimer timer;
    std::chrono::milliseconds silenceLimit{};
    int attempts = 0;
    // Runs on across links, so a new link does not reuse the ids of an earlier one.
    int nextId = 0;
    std::map<int, Request> unanswered;
};

// The application is the parent, in case it ends before the deferred deletion.
SocketIoClient::Connection::Connection(std::string_view url, SocketOptions socketOptions)
    : QObject(QCoreApplication::instance()),
      endpoint(ToQt(socketio::EndpointUrl(url))),
      options(std::move(socketOptions)) {
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, &Connection::OnTimer);
    // The first attempt waits for the event loop, so the caller can add its handlers before
    // anything arrives.
    timer.start(0);
}

void SocketIoClient::Connection::Emit(std::string_view event, const Json& payload, Handler ack,
                                      std::function<void()> onLost) {
    // Nothing is kept for a later link: the request counts as lost, and the caller hears so only
    // after this call has returned.
    if (!IsOpen()) return QTimer::singleShot(0, this, [this, onLost = std::move(onLost)] { Call(onLost); });

    const int id = nextId++;
    unanswered[id] = {std::move(ack), std::move(onLost)};
    Send(socketio::EventFrame(event, payload, id));
}

void SocketIoClient::Connection::Close() {
    // From here on `Call` lets nothing through, so requests still unanswered end without `onLost`.
    const bool wasOpen = std::exchange(state, State::closed) == State::open;
    timer.stop();
    network.reset();
    if (wasOpen) {
        Send(socketio::kDisconnectFrame);
        socket->close();
    }
    ReleaseSocket();
    deleteLater();
}

void SocketIoClient::Connection::OnTimer() {
    if (state != State::waiting) return Drop(IsOpen() ? "ping timeout" : "connect timeout");
    // No timer is left running here; `OnNetworkChange` starts it again when the network returns.
    if (!Reachability::IsReachable()) return;

    if (attempts > 0) Notify(ConnectionEvent::reconnectAttempt);
    // The listener may have closed the connection during the notice.
    if (state == State::waiting) Attempt();
}

void SocketIoClient::Connection::OnNetworkChange(bool up) {
    if (!up) {
        Drop("network down");
    } else if (state == State::waiting) {
        // This also cuts short a pause between attempts. After giving up, a returning network
        // starts nothing.
        timer.start(0);
    }
}

void SocketIoClient::Connection::Attempt() {
    state = State::connecting;
    // `Authorize` does not restart this timer, so the one limit covers the handshake and the
    // verdict together.
    timer.start(options.connectTimeout);

    socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    socket->setMaxAllowedIncomingFrameSize(kMaxMessageBytes);
    socket->setMaxAllowedIncomingMessageSize(kMaxMessageBytes);
    connect(socket, &QWebSocket::textMessageReceived, this,
            [this](const QString& frame) { Receive(frame.toStdString()); });
    // Queued, because a write can fail on the spot, and because the reason is only known afterwards.
    const auto onFailure = [this, failed = QPointer(socket)] {
        // One failure can raise both signals. The first call drops the socket, and the second then
        // finds that `failed` is no longer the current one.
        if (failed && failed == socket) Drop(socket->errorString().toStdString());
    };
    connect(socket, kErrorSignal, this, onFailure, Qt::QueuedConnection);
    connect(socket, &QWebSocket::disconnected, this, onFailure, Qt::QueuedConnection);
    socket->open(endpoint);
}

void SocketIoClient::Connection::Receive(std::string_view frame) {
    const std::optional<Packet> packet = socketio::ParseFrame(frame);
    if (!packet) {
        Log("Socket skipped an unreadable frame of ", frame.size(), " bytes");
        // Its request would otherwise wait for ever: the answer is lost as if the link had dropped.
        if (const auto id = socketio::AnsweredId(frame))
            if (const auto request = unanswered.extract(*id)) Call(request.mapped().onLost);
        return;
    }

    switch (packet->type) {
        case PacketType::open:
            return Authorize(packet->data);
        case PacketType::connect:
            return Accept();
        case PacketType::ping:
            return AnswerPing();
        case PacketType::event:
            return Dispatch(packet->data);
        case PacketType::ack:
            return Acknowledge(*packet);
        case PacketType::connectError:
            // Only the answer to the credentials is a verdict on them.
            return Drop(packet->data["message"].Text(), state == State::authorizing);
        case PacketType::close:
        case PacketType::disconnect:
            return Drop("closed by the server");
    }
}

void SocketIoClient::Connection::Authorize(const Json& handshake) {
    // A repeated handshake must not take an open link back to authorizing.
    if (state != State::connecting) return;
    state = State::authorizing;
    silenceLimit = socketio::SilenceLimit(handshake);
    // The credentials are asked for anew on each attempt, so they may change in between.
    Send(socketio::ConnectFrame(options.auth ? options.auth() : Json()));
}

void SocketIoClient::Connection::Accept() {
    if (state != State::authorizing) return;
    state = State::open;
    timer.start(silenceLimit);
    // The reset gives a later loss the full number of retries again; the old count tells whether
    // this link is a reconnection.
    const bool retried = std::exchange(attempts, 0) > 0;
    Notify(ConnectionEvent::connect);
    if (retried) Notify(ConnectionEvent::reconnect);
}

void SocketIoClient::Connection::AnswerPing() {
    // Pings alone must not keep an attempt alive that the server never accepts.
    if (IsOpen()) timer.start(silenceLimit);
    Send(socketio::kPongFrame);
}

void SocketIoClient::Connection::Dispatch(const Json& arguments) {
    const auto entry = handlers.find(arguments[0].Text());
    if (!IsOpen() || entry == handlers.end()) return;
    // A copy, since a handler may add and remove handlers.
    for (const Handler& handler : std::vector(entry->second)) Call(handler, arguments[1]);
}

void SocketIoClient::Connection::Acknowledge(const Packet& packet) {
    // Taking the request out first means that an id answered twice, or never sent, does nothing.
    if (const auto request = unanswered.extract(*packet.id)) Call(request.mapped().ack, packet.data);
}

void SocketIoClient::Connection::Send(std::string_view frame) {
    if (socket) socket->sendTextMessage(ToQt(frame));
}

// A refusal is retried like any other loss: the next attempt may carry better credentials.
void SocketIoClient::Connection::Drop(std::string_view reason, bool refused) {
    // Without a socket there is nothing to lose, as when the network goes down between attempts;
    // the retry count stays as it is.
    if (!socket) return;
    ReleaseSocket();
    const bool wasOpen = IsOpen();
    // With a limit of 3, the first three losses raise the count from 0 to 3 and schedule a retry
    // each; the fourth finds 3 < 3 false and gives up, unless a link opened in between.
    const bool retry = attempts < options.reconnectionAttempts;
    if (retry) {
        ++attempts;
        state = State::waiting;
        timer.start(options.reconnectionDelay);
    } else {
        state = State::givenUp;
        timer.stop();
    }

    // The state is settled and the table emptied before the callbacks run, so one that emits again
    // gets a loss notice of its own and does not disturb the loop below.
    const auto lost = std::exchange(unanswered, {});
    const ConnectionEvent event = wasOpen   ? ConnectionEvent::disconnect
                                  : refused ? ConnectionEvent::refused
                                            : ConnectionEvent::error;
    Notify(event, reason);
    for (const auto& [id, request] : lost) Call(request.onLost);
    Notify(retry ? ConnectionEvent::reconnecting : ConnectionEvent::reconnectFailed);
}

void SocketIoClient::Connection::ReleaseSocket() {
    QWebSocket* const old = std::exchange(socket, nullptr);
    if (!old) return;
    // Cut off first, because `abort` can emit `disconnected`. The deletion is deferred, since this
    // may run inside one of the socket's own signals.
    old->disconnect(this);
    old->abort();
    old->deleteLater();
}

SocketIoClient::SocketIoClient(std::string_view url, SocketOptions options)
    : connection(new Connection(url, std::move(options))) {}

SocketIoClient::~SocketIoClient() {
    connection->Close();
}

bool SocketIoClient::IsOpen() const {
    return connection->IsOpen();
}

void SocketIoClient::Emit(std::string_view event, const Json& payload, Handler ack,
                          std::function<void()> onLost) {
    connection->Emit(event, payload, std::move(ack), std::move(onLost));
}

// Handlers outlast a lost link, as they belong to the connection and not to one socket. Several
// for one event run in the order they were added.
void SocketIoClient::On(std::string_view event, Handler handler) {
    connection->handlers[std::string(event)].push_back(std::move(handler));
}

void SocketIoClient::Off(std::string_view event) {
    connection->handlers.erase(std::string(event));
}

}  // namespace tavolux
