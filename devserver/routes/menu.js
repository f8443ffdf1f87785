import { Router } from "express";
import { BOTS } from "../bots.js";
import { Refusal, Status, field, reply, withPictureUrl } from "../http.js";

const LEADERBOARD_LENGTH = 50;

// What other players may see of each profile.
function listed(request, profiles) {
    return profiles.map(({ _id, sName, nToken, sProPic }) =>
        withPictureUrl(request, { _id, sName, nToken, sProPic }),
    );
}

export function menuRoutes({ accounts }) {
    const routes = Router();

    routes.get("/menu/leaderboard", (request, response) => {
        const players = [...accounts.all.map((account) => account.profile), ...BOTS];
        players.sort((a, b) => b.nToken - a.nToken);
        reply(response, { response: listed(request, players.slice(0, LEADERBOARD_LENGTH)) });
    });

    routes.get("/menu/gamebuddy", (request, response) => {
        const buddies = accounts.buddyProfiles(request.account);
        reply(response, { response: { friends: listed(request, buddies) } });
    });

    // Nobody signs in with Facebook here.
    routes.get("/menu/fb-friends", (request, response) => reply(response, { friends: [] }));

    routes.post("/menu/remove/buddy", (request, response) => {
        const id = field(request, "iUserId");
        if (!request.account.buddies.includes(id)) throw new Refusal(Status.notFound, "notBuddy");
        accounts.partBuddies(request.account, id);
        reply(response);
    });

    return routes;
}
