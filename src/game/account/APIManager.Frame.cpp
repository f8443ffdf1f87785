/*
 * Carries API requests from sending to the callbacks of their callers. SendDataRequestToServer
 * adds the common headers and hands the result to HandleResult, which picks success or failure by
 * the transport state, the HTTP status, the body's own status and the caller's `isComplete`.
 * Failures go to RequestPerform when no reply was finished and to ResponsePerform when one was;
 * both end by hiding the busy sign.
 */
#include "game/account/APIManager.h"

#include "engine/Log.h"
#include "game/account/LoginManager.h"
#include "game/screens/LocalizationManager.h"
#include "game/screens/LocalizationUIController.h"
#include "game/screens/ProgressbarManager.h"
#include "game/screens/UiManager.h"
#include "platform/PreferenceStore.h"

namespace tavolux {
namespace {

constexpr std::string_view kCallerTag = "Check Api Request Status";

}  // namespace

APIManager::~APIManager() {
    ConstanKeys::API_BASE_URL.clear();
    ConstanKeys::SOCKET_URL.clear();
}

HttpCall APIManager::SendDataRequestToServer(Request request) {
    HttpRequest http{.method = std::string(request.method),
                     .url = ConstanKeys::API_BASE_URL + std::string(request.path),
                     .headers = {{"Language", LocalizationUIController::GetLanguageFromPrefs()},
                                 {"Version", std::string(ConstanKeys::API_VERSION)},
                                 {"platform", std::string(LoginManager::GetPlatform())}},
                     .form = std::move(request.form)};
    if (request.bWithToken)
        http.headers.emplace_back("Authorization", PreferenceStore::GetString(ConstanKeys::PREF_AUTH_TOKEN));
    // Forms, headers and bodies carry tokens and device ids, so they stay out of the log.
    Log("Request => ", request.method, ' ', request.path);
    // The form has already been moved into `http`, so HandleResult must not rely on
    // `request.form`. The log line above reads `request` before it is moved into the callback.
    return HttpClient::instance->Send(http,
                                      Guarded([this, request = std::move(request)](const HttpResult& result) {
                                          HandleResult(request, result);
                                      }));
}

void APIManager::HandleResult(const Request& request, const HttpResult& result) {
    Log("Reply => ", request.path, ' ', result.status, ' ', result.error);
    // Runs for any finished reply, even one that reports an error, and before `heed` can end the
    // handling.
    if (request.onAnswer && result.state == RequestState::finished) request.onAnswer();
    // Leaves before success, failure and `finally`, so such a request can only use `onAnswer`.
    if (request.heed == Heed::nothing) return;

    // Expires when this reply logs the user out, after which nothing more may be done for him.
    const auto ifStillSignedIn = Guarded([](const std::function<void()>& step) {
        // Callers may leave a step unset, and calling an empty std::function throws.
        if (step) step();
    });
    const Reply reply{result, Json::Parse(result.body)};
    const bool finished = result.state == RequestState::finished;
    // `isComplete` comes last, so it sees only replies that passed CheckResponse.
    if (finished && CheckResponse(reply) && (!request.isComplete || request.isComplete(reply))) {
        // Called without a check, so a request that heeds its reply must set it.
        request.onSuccess(reply);
    } else if (request.heed == Heed::everything || (finished && RejectsToken(reply))) {
        // A rejected token comes here even when the request doesn't heed everything, because it
        // has to log the user out. That may happen inside this call, so `onFailure` is skipped
        // afterwards, while `onAnyFailure` still runs.
        finished ? ResponsePerform(reply) : RequestPerform(result);
        ifStillSignedIn(request.onFailure);
        if (request.onAnyFailure) request.onAnyFailure();
    }
    // Follows success and failure alike, including a failure that was passed over in silence.
    ifStillSignedIn(request.finally);
}

bool APIManager::CheckResponse(const Reply& reply) {
    // A reply with the Deleted status may come without a JSON object; any other must have one.
    const bool readable = reply.body.IsObject() || reply.http.status == ConstanKeys::Deleted;
    // Both statuses must be good: an HTTP success whose body holds BadRequest or more is a
    // failure.
    return reply.http.IsSuccess() && readable && reply.body["status"].Int() < ConstanKeys::BadRequest;
}

bool APIManager::RejectsToken(const Reply& reply) {
    // Goes by the status in the body, not by the HTTP status.
    return FromJson<BaseClass>(reply.body).status == ConstanKeys::Unauthorized;
}

void APIManager::RequestPerform(const HttpResult& result) {
    if (result.state == RequestState::connectionTimedOut) {
        ShowError(Localized("STR_MSG_Connetion_Time_Out"), kCallerTag);
        if (!UiManager::instance->gamePlayScreen.IsShown()) UiManager::instance->OpenMenuMenu(true);
    } else if (result.state == RequestState::timedOut) {
        // Whatever it asked may have been done all the same, so the player is told rather than left waiting.
        ShowError(Localized("STR_MSG_Reply_Time_Out"), kCallerTag);
    }
    // Other failures of the connection show no error and only end the busy sign.
    HideBusy();
}

void APIManager::ResponsePerform(const Reply& reply) {
    const auto envelope = FromJson<BaseClass>(reply.body);
    if (RejectsToken(reply)) {
        // Tested first, so that a rejected token leads to the login panel rather than to an error
        // message.
        LogOutToLoginPanel();
    } else if (!reply.http.IsSuccess() && envelope.status == ConstanKeys::OK) {
        Log("Failed reply without an error => ", reply.http.status);
    } else {
        // A reply that claims success but is unusable has no message worth showing.
        const bool explained = !CheckResponse(reply) && !envelope.message.empty();
        ShowError(explained ? envelope.message : Localized("STR_MSG_Bad_Reply"), kCallerTag);
    }
    HideBusy();
}

}  // namespace tavolux
