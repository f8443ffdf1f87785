import { Router } from "express";
import { Refusal, Status, field, reply } from "../http.js";
import { TIERS } from "../rooms/tiers.js";

const TIER_FIELDS = ["nMaxPlayer", "nFee", "eVariation", "eType"];

const tiersOf = (type) => TIERS.filter(({ eType }) => eType === type);

function chosenTier(request, type) {
    const isChosen = (tier) => TIER_FIELDS.every((name) => String(tier[name]) === field(request, name));
    const tier = tiersOf(type).find(isChosen);
    if (!tier) throw new Refusal(Status.badRequest, "badRequest");
    return tier;
}

const replyWithRoom = (response, { id, code }) =>
    reply(response, { response: { iRoomId: id, sRoomId: code } });

export function gameRoutes({ rooms }) {
    const routes = Router();

    routes.get("/game/showRooms/:type(public|private)", (request, response) => {
        const nTurnTime = rooms.settings.turnTime;
        reply(response, { response: tiersOf(request.params.type).map((tier) => ({ ...tier, nTurnTime })) });
    });

    routes.post("/game/joinPublicRoom", (request, response) => {
        replyWithRoom(response, rooms.joinPublic(request.account, chosenTier(request, "public")));
    });

    routes.post("/game/createRoom", (request, response) => {
        replyWithRoom(response, rooms.createPrivate(request.account, chosenTier(request, "private")));
    });

    routes.post("/game/joinRoom", (request, response) => {
        replyWithRoom(response, rooms.joinPrivate(request.account, field(request, "sRoomId").trim()));
    });

    return routes;
}
