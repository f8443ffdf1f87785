// What buddies hear of each other by push message: that one has come online, and his invitations.

import { Router } from "express";
import { Refusal, Status, field, reply } from "./http.js";
import { holdsSeat } from "./rooms/rooms.js";
import { textForAccount } from "./texts.js";

function notify(push, sender, receiver, textKey, details = {}) {
    // A bot can be a buddy, but has no account.
    if (!receiver) return;
    const { _id, sName, sProPic } = sender.profile;
    // Isolated, or the name's script would decide which way the sentence reads.
    const body = `\u2068${sName}\u2069 ${textForAccount(receiver, textKey)}`;
    push.send(receiver.pushToken, body, { iUserId: _id, sName, sProPic, ...details });
}

export function announceArrivals({ accounts, sockets, push }) {
    sockets.io.on("connection", ({ data: { account } }) => {
        if (sockets.of(account).length > 1) return;
        for (const id of account.buddies) notify(push, account, accounts.byId(id), "isOnline");
    });
}

export function inviteRoutes({ accounts, rooms, push }) {
    const routes = Router();

    // The fee is the room's own, whatever the form says.
    routes.post("/menu/invite", (request, response) => {
        const { account } = request;
        const id = field(request, "iUserId");
        if (!account.buddies.includes(id)) throw new Refusal(Status.notFound, "notBuddy");

        const room = rooms.of(account);
        const isWaiting = room?.isPrivate && room.state === "waiting" && holdsSeat(room, account);
        if (!isWaiting || room.code !== field(request, "sRoomCode"))
            throw new Refusal(Status.notFound, "badRoomCode");

        const details = { sRoomCode: room.code, nFee: String(room.tier.nFee) };
        notify(push, account, accounts.byId(id), "invitesYou", details);
        reply(response);
    });

    return routes;
}
