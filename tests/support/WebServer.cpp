/*
 * Provides a loopback web server with canned replies, and the certificates to try TLS with. A
 * WebServer takes one of these configurations, or none for plain HTTP, then records each complete
 * request and answers it by its target. TestCertificates changes the default TLS configuration of
 * the whole process, so it has to exist before the client connections that should rely on it.
 * Everything runs on Qt signals and needs a turning event loop, such as RunUntil's.
 */
#include "support/WebServer.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSslKey>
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

// The body is measured from behind the four bytes of the blank line. A request without a length
// header, such as a plain GET, is complete as soon as its head is.
bool IsComplete(const QByteArray& request) {
    static const QRegularExpression kLength("Content-Length: (\\d+)",
                                            QRegularExpression::CaseInsensitiveOption);
    const qsizetype headEnd = request.indexOf("\r\n\r\n");
    return headEnd >= 0 && request.size() >= headEnd + 4 + kLength.match(request).captured(1).toInt();
}

// A server's side of TLS, with a new self-signed certificate for that address.
QSslConfiguration SelfSigned(const QString& address) {
    QProcess openssl;
    // Key and certificate both go to standard output, so one PEM text holds the two. The key is
    // left unencrypted and loads without a passphrase.
    openssl.startCommand(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -noenc -keyout - "
        "-subj /CN=" +
        address + " -addext subjectAltName=IP:" + address);
    EXPECT_TRUE(openssl.waitForFinished());
    const QByteArray pem = openssl.readAllStandardOutput();
    QSslConfiguration tls;
    // The server asks its clients for no certificate.
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    tls.setLocalCertificate(QSslCertificate(pem));
    // The algorithm must match the "ec" key requested above, or the key comes out null.
    tls.setPrivateKey(QSslKey(pem, QSsl::Ec));
    return tls;
}

}  // namespace

TestCertificates::TestCertificates()
    : trusted(SelfSigned("127.0.0.1")),
      otherHost(SelfSigned("127.0.0.2")),
      stranger(SelfSigned("127.0.0.1")) {
    QSslConfiguration trust = usualTrust;
    // A self-signed certificate is its own issuer, so listing it here is enough for a client to
    // accept it.
    trust.setCaCertificates({trusted.localCertificate(), otherHost.localCertificate()});
    QSslConfiguration::setDefaultConfiguration(trust);
}

WebServer::WebServer(const std::optional<QSslConfiguration>& tls)
    : scheme(tls ? "https" : "http"), listener(MakeListener(tls)) {
    // Listens on a port of the system's choosing, so several servers can run side by side.
    EXPECT_TRUE(listener->listen(QHostAddress::LocalHost));
    QObject::connect(listener.get(), &QTcpServer::pendingConnectionAvailable,
                     [this] { Serve(listener->nextPendingConnection()); });
}

std::string WebServer::Url(std::string_view path) const {
    return scheme + "://127.0.0.1:" + std::to_string(listener->serverPort()) + std::string(path);
}

// `headers` is either empty or whole lines that end in "\r\n"; the length is counted from the body
// in bytes.
std::string WebServer::Reply(int status, std::string_view body, std::string_view headers) {
    return "HTTP/1.1 " + std::to_string(status) +
           " Any\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" +
           std::string(headers) + "\r\n" + std::string(body);
}

void WebServer::Serve(QTcpSocket* socket) {
    ++openConnections;
    // With the listener as context, the handlers are cut off when it is destroyed.
    QObject::connect(socket, &QTcpSocket::disconnected, listener.get(), [this] { --openConnections; });
    QObject::connect(socket, &QTcpSocket::readyRead, listener.get(), [this, socket] {
        // Nothing is consumed until the request is whole; later data triggers another look.
        if (!IsComplete(socket->peek(socket->bytesAvailable()))) return;
        const QByteArray request = socket->readAll();
        requests.push_back(request.toStdString());
        // "GET /a HTTP/1.1" is looked up as "/a", with any query still attached.
        const auto reply = replies.find(request.split(' ').value(1).toStdString());
        // A target without a reply is left hanging, which lets a test watch a client wait.
        if (reply == replies.end()) return;
        socket->write(QByteArray::fromStdString(reply->second));
        socket->disconnectFromHost();
    });
}

// Returns as soon as the condition holds; after 20 seconds it notes a failure and lets the test go
// on.
void RunUntil(const std::function<bool()>& done) {
    EXPECT_TRUE(QTest::qWaitFor(done, kPatienceMs)) << "gave up waiting";
}

}  // namespace tavolux
