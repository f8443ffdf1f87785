#include "platform/HttpTransfer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <algorithm>

#include "engine/QtText.h"
#include "platform/WebAddress.h"

namespace tavolux {
namespace {

constexpr int kMaxRedirects = 5;
constexpr int kFirstFailureStatus = 400;

// When a connection breaks before its reply, Qt sends the request again, which could spend coins twice. It
// gives up instead if it cannot rewind the body.
class OneWayBody final : public QIODevice {
public:
    explicit OneWayBody(QByteArray content) : bytes(std::move(content)) { open(ReadOnly | Unbuffered); }

    qint64 size() const override { return bytes.size(); }
    bool reset() override { return false; }

private:
    qint64 readData(char* data, qint64 maxSize) override {
        const qint64 count = std::min(maxSize, size() - pos());
        std::copy_n(bytes.constData() + pos(), count, data);
        return count;
    }
    qint64 writeData(const char* /*data*/, qint64 /*size*/) override { return -1; }

    QByteArray bytes;
};

QByteArray Encode(const HttpFields& form) {
    QByteArrayList fields;
    for (const auto& [name, value] : form) {
        fields += QUrl::toPercentEncoding(ToQt(name)) + '=' + QUrl::toPercentEncoding(ToQt(value));
    }
    return fields.join('&');
}

QNetworkReply* SendOnce(QNetworkAccessManager& network, QNetworkRequest message, const HttpRequest& request) {
    message.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // With no second try, the request cannot risk a kept connection that has died meanwhile.
    message.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    message.setRawHeader("Connection", "close");
    message.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    for (const auto& [name, value] : request.headers) message.setRawHeader(name.c_str(), value.c_str());

    // Qt never tells that a request with an empty body has gone out, and so it would be timed as one that
    // never connected; without a body it is told like any other.
    if (request.form.empty()) return network.sendCustomRequest(message, request.method.c_str());
    auto* form = new OneWayBody(Encode(request.form));
    QNetworkReply* reply = network.sendCustomRequest(message, request.method.c_str(), form);
    form->setParent(reply);
    return reply;
}

QNetworkReply* Send(QNetworkAccessManager& network, const QUrl& url, const HttpRequest& request) {
    QNetworkRequest message(url);
    message.setMaximumRedirectsAllowed(kMaxRedirects);
    message.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    const bool isBare = request.method == "GET" && request.headers.empty() && request.form.empty();
    return isBare ? network.get(message) : SendOnce(network, message, request);
}

// Qt counts a failure status as an error too, though the reply has arrived whole.
bool IsWhole(QNetworkReply::NetworkError error, int status) {
    if (status == 0) return false;
    return error == QNetworkReply::NoError ||
           (status >= kFirstFailureStatus && error >= QNetworkReply::ContentAccessDenied &&
            error != QNetworkReply::ProtocolFailure);
}

}  // namespace

HttpTransfer::HttpTransfer() {
    deadline.callOnTimeout([this] {
        if (sent) return Fail(RequestState::timedOut, "The reply took too long");
        Fail(RequestState::connectionTimedOut, "Connecting took too long");
    });
}

HttpTransfer::~HttpTransfer() = default;

void HttpTransfer::Start(QNetworkAccessManager& network, const HttpRequest& request,
                         std::chrono::milliseconds connectTimeout, std::chrono::milliseconds requestTimeout) {
    const QUrl url(ToQt(request.url));
    if (!IsWebAddress(url)) return Fail(RequestState::error, "Not an http or https address");

    maxBytes = request.maxBytes;
    reply.reset(Send(network, url, request));
    deadline.start(connectTimeout);
    QObject::connect(reply.get(), &QNetworkReply::requestSent, &deadline, [this, requestTimeout] {
        if (!std::exchange(sent, true)) deadline.start(requestTimeout);
    });
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &deadline, [this] { Receive(); });
    QObject::connect(reply.get(), &QNetworkReply::finished, &deadline, [this] { Complete(); });
}

void HttpTransfer::Fail(RequestState state, std::string_view reason) {
    End({.state = state, .error = std::string(reason)});
}

void HttpTransfer::Abort() {
    const HttpResult aborted{.state = RequestState::aborted, .error = "Aborted"};
    End(aborted);
    result = aborted;
}

void HttpTransfer::Receive() {
    // One byte more than fits is enough to tell, however far a compressed body would unfold.
    while (body.size() <= maxBytes) {
        const QByteArray piece = reply->read(static_cast<qint64>(maxBytes - body.size()) + 1);
        if (piece.isEmpty()) return;
        body.append(piece.constData(), piece.size());
    }
    Fail(RequestState::error, "The reply is too large");
}

void HttpTransfer::Complete() {
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (!IsWhole(reply->error(), status))
        return Fail(RequestState::error, reply->errorString().toStdString());

    Receive();
    HttpFields headers;
    for (const auto& [name, value] : reply->rawHeaderPairs()) {
        headers.emplace_back(name.toStdString(), value.toStdString());
    }
    End({.state = RequestState::finished,
         .status = status,
         .body = std::move(body),
         .headers = std::move(headers)});
}

void HttpTransfer::End(HttpResult outcome) {
    if (result) return;
    result = std::move(outcome);
    onEnd();
}

}  // namespace tavolux
