/*
 * Shows a sheet that asks for a name, then posts the name to the server and reports the token it
 * returns. Cancelling, a failed request and a reply without a token all end in a result with an
 * empty `idToken` and a `reason`.
 */
#include "platform/GoogleSignInStandIn.h"

#include "platform/HttpClient.h"
#include "platform/Json.h"

namespace tavolux {

GoogleSignInStandIn::GoogleSignInStandIn(const std::string& server) : url(server + "/vendor/google/token") {}

void GoogleSignInStandIn::SignIn(std::string_view /*webClientId*/, Callback onResult) {
    sheet.Show();
    const Node nameField = sheet.Child("BG/Name_Input");
    const Node confirm = sheet.Child("BG/Continue_Button");
    const auto proceed = [this, nameField, confirm, onResult] {
        // The field's "accepted" signal also leads here, so the button's state has to be checked
        // for the keyboard as well.
        if (!confirm.IsInteractable()) return;
        sheet.Hide();
        RequestToken(nameField.Text(), onResult);
    };
    confirm.OnTap(proceed);
    nameField.On("accepted", proceed);
    sheet.Child("BG/Cancel_Button").OnTap([this, onResult] {
        sheet.Hide();
        onResult({.reason = "cancelled"});
    });
    // Clears what an earlier sign-in left in the field.
    nameField.SetText("");
    // A tap gives the field the keyboard.
    nameField.Call("clicked");
}

void GoogleSignInStandIn::RequestToken(const std::string& name, const Callback& onResult) {
    const auto onReply = [name, onResult](const HttpResult& reply) {
        const std::string token = Json::Parse(reply.body)["idToken"].Text();
        // A successful status alone is not enough, since callers take an empty token for a
        // failure.
        if (reply.IsSuccess() && !token.empty()) return onResult({.idToken = token, .displayName = name});
        onResult({.reason = "no token, " + std::to_string(reply.status) + ' ' + reply.error});
    };
    HttpClient::instance->Send({.method = "POST", .url = url, .form = {{"name", name}}}, Guarded(onReply));
}

}  // namespace tavolux
