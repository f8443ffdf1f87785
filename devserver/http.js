// What every route shares: the reply's envelope, the login check and the reading of form fields.

import { adPeriodOf } from "./adRewards.js";
import { isBonusDue } from "./bonus.js";
import { translate } from "./texts.js";

export const Status = {
    ok: 200,
    badRequest: 400,
    unauthorized: 401,
    forbidden: 403,
    notFound: 404,
    serverError: 500,
};

const LONGEST_NAME = 30;

// Thrown by a route that turns a request down. The message is a key of the texts.
export class Refusal extends Error {
    constructor(status, textKey) {
        super(textKey);
        this.status = status;
    }
}

export const textFor = (request, key) => translate(key, request.get("Language"));

// As the client reached the server, so that addresses in a reply work from where it is.
export const originOf = (request) => `${request.protocol}://${request.get("Host")}`;

export const withPictureUrl = (request, player) => ({
    ...player,
    sProPic: originOf(request) + player.sProPic,
});

export function reply(response, members = {}, status = Status.ok, textKey = "done") {
    response.status(status).json({ status, message: textFor(response.req, textKey), ...members });
}

export function replyWithProfile(response, account) {
    const profile = {
        ...account.profile,
        bDailyBonus: isBonusDue(account),
        oAdsReward: adPeriodOf(account.profile),
    };
    reply(response, { data: withPictureUrl(response.req, profile) });
}

// --- Form fields ---

export function optionalField(request, name) {
    const value = request.body[name] ?? "";
    // A repeated field arrives as an array.
    if (typeof value !== "string") throw new Refusal(Status.badRequest, "badRequest");
    return value;
}

export function field(request, name) {
    const value = optionalField(request, name);
    if (!value) throw new Refusal(Status.badRequest, "badRequest");
    return value;
}

export function nameField(request, name) {
    const value = optionalField(request, name).trim();
    if (!value || [...value].length > LONGEST_NAME || /\p{Cc}/u.test(value)) {
        throw new Refusal(Status.badRequest, "badName");
    }
    return value;
}

// --- Middleware ---

// Gives the routes after it `request.account` and `request.login`.
export const requireLogin = (accounts) => (request, response, next) => {
    const caller = accounts.authenticate(request.get("Authorization"));
    if (!caller) throw new Refusal(Status.unauthorized, "signInAgain");
    Object.assign(request, caller);
    next();
};

export function refuseUnknownPath() {
    throw new Refusal(Status.notFound, "notFound");
}

// Express knows an error handler by its four parameters.
export function answerFailure(error, request, response, _next) {
    if (error instanceof Refusal) return reply(response, {}, error.status, error.message);
    if (error.status < Status.serverError) return reply(response, {}, error.status, "badRequest");
    console.error(error);
    return reply(response, {}, Status.serverError, "serverError");
}
