import { Router } from "express";
import { Refusal, Status, field, optionalField, originOf, reply, replyWithProfile } from "../http.js";

function keepPushToken(accounts, account, request) {
    const pushToken = optionalField(request, "sPushToken");
    if (pushToken) accounts.setPushToken(account, pushToken);
}

// The only routes of the API that need no token.
export function signInRoutes({ accounts, google }) {
    const routes = Router();

    function signIn(request, response, account) {
        keepPushToken(accounts, account, request);
        replyWithProfile(response.set("Authorization", accounts.signIn(account)), account);
    }

    routes.post("/auth/guest-login", (request, response) => {
        signIn(request, response, accounts.guest(field(request, "sDeviceToken")));
    });

    routes.post("/auth/social-login", (request, response) => {
        const user = google.verify(field(request, "sSocialToken"));
        // Not 401, which tells the client to end the login that it has.
        if (user?.type !== field(request, "sSocialType"))
            throw new Refusal(Status.forbidden, "badSocialToken");
        signIn(request, response, accounts.social(user, field(request, "sDeviceToken")));
    });

    return routes;
}

export function accountRoutes({ accounts, sockets }) {
    const routes = Router();

    routes.get("/auth/token/refresh", (request, response) => {
        keepPushToken(accounts, request.account, request);
        response.set("Authorization", accounts.refresh(request.login, request.get("Authorization")));
        response.set("SocketUrl", originOf(request));
        replyWithProfile(response, request.account);
    });

    routes.put("/auth/push-token", (request, response) => {
        keepPushToken(accounts, request.account, request);
        reply(response);
    });

    routes.put("/auth/logout", ({ account, login }, response) => {
        accounts.signOut(account, login);
        sockets.disconnect([login]);
        reply(response);
    });

    routes.delete("/auth", ({ account }, response) => {
        accounts.remove(account);
        sockets.disconnect(account.logins);
        reply(response);
    });

    return routes;
}
