/*
 * Runs the development server as a child process and steers it over its HTTP test routes. Start
 * launches it and learns its port from the first line it prints; Post then sends each command as
 * JSON over a fresh blocking connection and turns a refusal into an exception. Stop, Kill, Freeze
 * and Thaw act on the process itself, so they need no answer from the server.
 */
#include "driver/DevServer.h"

#include <QTcpSocket>
#include <QUrl>
#include <algorithm>
#include <array>
#include <csignal>
#include <stdexcept>

#include "engine/QtText.h"

namespace tavolux {

// Lets Requests convert the server's JSON straight into records. A record that lacks one of these
// four keys makes the conversion throw.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ArrivedRequest, method, path, headers, form)

namespace {

constexpr const char* kHost = "127.0.0.1";
// Applies to each wait separately, so an exchange that keeps receiving data can last longer.
constexpr int kPatienceMs = 60'000;
constexpr std::string_view kSuccessLine = "HTTP/1.1 200";
constexpr std::string_view kEndOfHeaders = "\r\n\r\n";
// Script indexes this with the delivery option, so the order must match that enumeration.
constexpr std::array kDeliveryNames{"whole", "dropped", "cut"};

// The first match wins. A missing name and an empty value both give an empty string.
template <class Pairs>
std::string ValueOf(const Pairs& pairs, std::string_view name) {
    const auto found = std::ranges::find_if(pairs, [&](const auto& pair) { return pair.first == name; });
    return found == pairs.end() ? "" : found->second;
}

// A blocking socket, since an event loop would let the game's own traffic move on meanwhile.
std::string Exchange(quint16 port, const std::string& request) {
    QTcpSocket socket;
    socket.connectToHost(kHost, port);
    if (!socket.waitForConnected(kPatienceMs))
        throw std::runtime_error("The development server is not running");
    socket.write(QByteArray::fromStdString(request));
    // Collects until the server closes the connection or stays silent for the whole wait. The
    // HTTP/1.0 request in Post asks for no lasting connection, so the close marks the end.
    std::string reply;
    while (socket.waitForReadyRead(kPatienceMs)) reply += socket.readAll().toStdString();
    return reply;
}

}  // namespace

std::string ArrivedRequest::Header(std::string_view name) const {
    // Lowers the name asked for but not the stored ones, so it finds headers recorded in lower
    // case. Field compares names exactly.
    return ValueOf(headers, ToQt(name).toLower().toStdString());
}

std::string ArrivedRequest::Field(std::string_view name) const {
    return ValueOf(form, name);
}

DevServer::DevServer(double timerSpeed) : speed(timerSpeed) {
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    Start();
}

DevServer::~DevServer() {
    Kill();
}

std::string DevServer::Url() const {
    return std::string("http://") + kHost + ':' + std::to_string(port);
}

void DevServer::Start() {
    // Passes the port and data file that this object already holds, so a Start after Stop or Kill
    // asks for the same port and the same file.
    process.start(
        "node", {TAVOLUX_DEV_SERVER, "--port", QString::number(port), "--data",
                 folder.filePath("server.json"), "--speed", QString::number(speed), "--test", "--attached"});
    // Output may arrive in pieces, so it waits for a whole line. A server that exits early ends
    // the wait as well and throws.
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(kPatienceMs))
            throw std::runtime_error("The development server did not start");
    }
    // The line ends with the server's address.
    port = static_cast<quint16>(QUrl(process.readLine().trimmed().split(' ').last()).port());
}

void DevServer::Stop() {
    // A frozen process does not act on this signal until it is thawed, so call Thaw first or the
    // wait runs its full length. Kill works on a frozen one.
    process.terminate();
    process.waitForFinished(kPatienceMs);
}

void DevServer::Kill() {
    process.kill();
    process.waitForFinished(kPatienceMs);
}

void DevServer::Freeze() const {
    // Without a running process the id is 0, and kill with 0 would signal this program's whole
    // process group.
    if (process.state() == QProcess::Running) kill(static_cast<pid_t>(process.processId()), SIGSTOP);
}

void DevServer::Thaw() const {
    if (process.state() == QProcess::Running) kill(static_cast<pid_t>(process.processId()), SIGCONT);
}

std::vector<ArrivedRequest> DevServer::Requests() const {
    return Post("/test/requests").get<std::vector<ArrivedRequest>>();
}

std::vector<ArrivedRequest> DevServer::Requests(std::string_view method, std::string_view path) const {
    std::vector<ArrivedRequest> requests = Requests();
    std::erase_if(requests,
                  [&](const auto& request) { return request.method != method || request.path != path; });
    return requests;
}

void DevServer::Script(std::string_view method, std::string_view path, int status, std::string_view body,
                       const ScriptOptions& options) const {
    Post("/test/script", {{"method", method},
                          {"path", path},
                          {"status", status},
                          {"body", body},
                          {"headers", options.headers},
                          {"delivery", kDeliveryNames.at(static_cast<std::size_t>(options.delivery))},
                          {"hold", options.hold}});
}

void DevServer::Hold(std::string_view method, std::string_view path) const {
    // Gives no status or body, unlike Script, which sends the hold flag together with a complete
    // answer.
    Post("/test/script", {{"method", method}, {"path", path}, {"hold", true}});
}

void DevServer::Release() const {
    Post("/test/release");
}

void DevServer::SetConfig(const nlohmann::json& values) const {
    Post("/test/config", values);
}

void DevServer::RevokeTokens() const {
    Post("/test/revoke");
}

nlohmann::json DevServer::Post(std::string_view path, const nlohmann::json& body) const {
    const std::string text = body.dump();
    const std::string reply =
        Exchange(port, "POST " + std::string(path) +
                           " HTTP/1.0\r\nContent-Type: application/json\r\nContent-Length: " +
                           std::to_string(text.size()) + std::string(kEndOfHeaders) + text);
    // The match covers version and status, so any code other than 200 throws, as does the empty
    // reply left by a timeout.
    if (!reply.starts_with(kSuccessLine)) throw std::runtime_error(std::string(path) + " failed: " + reply);
    // The text still begins with the blank line that ends the headers, which the JSON parser skips
    // as white space.
    return nlohmann::json::parse(reply.substr(reply.find(kEndOfHeaders)));
}

}  // namespace tavolux
