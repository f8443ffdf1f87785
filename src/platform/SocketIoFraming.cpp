/*
 * Builds outgoing Socket.IO text frames and reads incoming ones, with no state of its own. A
 * received frame is matched by its prefix, gives up an optional id, and leaves the rest to be
 * parsed as JSON, after which a check for its kind decides whether the packet is whole. Builders
 * and reader share their prefix constants, so a change to one holds for both directions.
 */
#include "platform/SocketIoFraming.h"

#include <QUrl>
#include <QUrlQuery>
#include <algorithm>
#include <array>
#include <charconv>

#include "engine/QtText.h"

namespace tavolux::socketio {
namespace {

using std::chrono::milliseconds;

constexpr std::string_view kConnectPrefix = "40";
constexpr std::string_view kEventPrefix = "42";
constexpr std::string_view kAckPrefix = "43";
constexpr const char* kDefaultPath = "/socket.io/";

constexpr milliseconds kDefaultPingInterval = std::chrono::seconds(25);
constexpr milliseconds kDefaultPingTimeout = std::chrono::seconds(20);
// Applied to the interval and the timeout separately, so a handshake can ask for two hours of
// silence at the most.
constexpr milliseconds kLongestPingTime = std::chrono::hours(1);

struct FrameKind {
    std::string_view prefix;
    PacketType type;
    bool (*isWhole)(const Packet&);
};

bool CarriesAnything(const Packet&) {
    return true;
}
bool CarriesObject(const Packet& packet) {
    return packet.data.IsObject();
}
bool CarriesEvent(const Packet& packet) {
    return packet.data[0].IsText();
}
// Without an id the answer could not be paired with a request.
bool CarriesAnswer(const Packet& packet) {
    return packet.id && packet.data.IsArray();
}

// The first match wins. No prefix here begins another, so the order is free; a bare "4" would have
// to come after all the longer ones.
constexpr auto kFrameKinds = std::to_array<FrameKind>({
    {"0", PacketType::open, CarriesObject},
    {"1", PacketType::close, CarriesAnything},
    {"2", PacketType::ping, CarriesAnything},
    {kConnectPrefix, PacketType::connect, CarriesObject},
    {kDisconnectFrame, PacketType::disconnect, CarriesAnything},
    {kEventPrefix, PacketType::event, CarriesEvent},
    {kAckPrefix, PacketType::ack, CarriesAnswer},
    {"44", PacketType::connectError, CarriesAnything},
});

// Digits that overflow are left in place, where they spoil the JSON that follows.
std::optional<int> TakeId(std::string_view& text) {
    int id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // `from_chars` would accept a minus sign. Without leading digits the text stays whole and
    // there is simply no id.
    if (error != std::errc() || text.starts_with('-')) return std::nullopt;
    text.remove_prefix(end - text.data());
    return id;
}

milliseconds PingTime(const Json& value, milliseconds fallback) {
    return value.Long() > 0 ? std::min(milliseconds(value.Long()), kLongestPingTime) : fallback;
}

}  // namespace

std::string EndpointUrl(std::string_view url) {
    QUrl endpoint(ToQt(url));
    // Turns "https" into "wss" as well; ws and wss pass through unchanged.
    const QString scheme = endpoint.scheme().replace("http", "ws");
    if ((scheme != "ws" && scheme != "wss") || endpoint.host().isEmpty()) return {};
    endpoint.setScheme(scheme);

    // "/live" becomes "/live/", while an empty path or a lone slash gives way to the default one.
    const QString path = endpoint.path().endsWith('/') ? endpoint.path() : endpoint.path() + '/';
    endpoint.setPath(path == "/" ? kDefaultPath : path);

    // Starts from the address's own query, so its items are kept ahead of the two added here.
    QUrlQuery query(endpoint);
    query.addQueryItem("EIO", "4");
    query.addQueryItem("transport", "websocket");
    endpoint.setQuery(query);
    return endpoint.toEncoded(QUrl::RemoveFragment).toStdString();
}

std::string ConnectFrame(const Json& auth) {
    return std::string(kConnectPrefix) + (auth.IsObject() ? auth.Dump() : "");
}

// With id 7 the frame starts with 427, followed by the array of name and payload.
std::string EventFrame(std::string_view event, const Json& payload, int id) {
    return std::string(kEventPrefix) + std::to_string(id) + Json::Array({event, payload}).Dump();
}

std::optional<Packet> ParseFrame(std::string_view frame) {
    const auto kind = std::ranges::find_if(
        kFrameKinds, [&](const FrameKind& each) { return frame.starts_with(each.prefix); });
    if (kind == kFrameKinds.end()) return std::nullopt;
    frame.remove_prefix(kind->prefix.size());

    const std::optional<int> id = TakeId(frame);
    Packet packet{kind->type, id, Json::Parse(frame)};
    // An empty rest is legitimate, as in a bare "2"; a rest that yields null is not.
    const bool garbled = !frame.empty() && packet.data.IsNull();
    if (garbled || !kind->isWhole(packet)) return std::nullopt;
    return packet;
}

// Stops before the JSON, so "4312[" still gives 12.
std::optional<int> AnsweredId(std::string_view frame) {
    if (!frame.starts_with(kAckPrefix)) return std::nullopt;
    frame.remove_prefix(kAckPrefix.size());
    return TakeId(frame);
}

milliseconds SilenceLimit(const Json& handshake) {
    return PingTime(handshake["pingInterval"], kDefaultPingInterval) +
           PingTime(handshake["pingTimeout"], kDefaultPingTimeout);
}

}  // namespace tavolux::socketio
