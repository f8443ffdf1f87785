/*
 * Serves canned HTTP or HTTPS replies on a loopback port. Serve gathers a request, records it, and
 * looks up its target among the replies. All of this hangs on Qt signals, so it moves only while
 * an event loop runs, which RunUntil provides.
 */
#include "platform/WebServer.h"

#include <QRegularExpression>
#include <QSslServer>
#include <QTest>

#include <gtest/gtest.h>

namespace tavolux {
namespace {

constexpr int kPatienceMs = 20'000;

std::unique_ptr<QTcpServer> MakeListener(const std::optional<QSslConfiguration>& tls) {
    if (!tls) return std::make_unique<QTcpServer>();
    auto listener = std::make_unique<QSslServer>();
    listener->setSslConfiguration(*tls);
    return listener;
}

// Complete means that the blank line and the announced body bytes after it are there. With the
// blank line at offset 60 and a length of 5, that takes 60 + 4 + 5 = 69 bytes. Without the header
// the capture is empty and counts as 0.
bool IsComplete(const QByteArray& request) {
    static const QRegularExpression kLength("Content-Length: (\\d+)",
                                            QRegularExpression::CaseInsensitiveOption);
    const qsizetype headEnd = request.indexOf("\r\n\r\n");
    return headEnd >= 0 && request.size() >= headEnd + 4 + kLength.match(request).captured(1).toInt();
}

}  // namespace

WebServer::WebServer(const std::optional<QSslConfiguration>& tls)
    : scheme(tls ? "https" : "http"), listener(MakeListener(tls)) {
    // No port is given, so the system picks a free one; Url reads it back.
    EXPECT_TRUE(listener->listen(QHostAddress::LocalHost));
    QObject::connect(listener.get(), &QTcpServer::pendingConnectionAvailable,
                     [this] { Serve(listener->nextPendingConnection()); });
}

std::string WebServer::Url(std::string_view path) const {
    return scheme + "://127.0.0.1:" + std::to_string(listener->serverPort()) + std::string(path);
}

// Each line in `headers` must bring its own "\r\n", since the blank line that ends the head
// follows at once.
std::string WebServer::Reply(int status, std::string_view body, std::string_view headers) {
    return "HTTP/1.1 " + std::to_string(status) +
           " Any\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" +
           std::string(headers) + "\r\n" + std::string(body);
}

void WebServer::Serve(QTcpSocket* socket) {
    ++openConnections;
    QObject::connect(socket, &QTcpSocket::disconnected, listener.get(), [this] { --openConnections; });
    QObject::connect(socket, &QTcpSocket::readyRead, listener.get(), [this, socket] {
        // Peeking leaves the bytes in the socket, so a request that comes in pieces is looked at
        // again from its start.
        if (!IsComplete(socket->peek(socket->bytesAvailable()))) return;
        const QByteArray request = socket->readAll();
        requests.push_back(request.toStdString());
        const auto reply = replies.find(request.split(' ').value(1).toStdString());
        // The request is already recorded by now. With no reply set the connection stays open and
        // the client keeps waiting.
        if (reply == replies.end()) return;
        socket->write(QByteArray::fromStdString(reply->second));
        // Closes once the written reply has gone out.
        socket->disconnectFromHost();
    });
}

// Running out of time records a failure but does not end the test.
void RunUntil(const std::function<bool()>& done) {
    EXPECT_TRUE(QTest::qWaitFor(done, kPatienceMs)) << "gave up waiting";
}

}  // namespace tavolux
