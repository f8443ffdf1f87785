import { Router } from "express";
import { VIDEO_REWARDS, payForVideo } from "../adRewards.js";
import { AVATARS } from "../avatars.js";
import { DAILY_BONUS, payBonusIfDue } from "../bonus.js";
import {
    Refusal,
    Status,
    field,
    nameField,
    optionalField,
    originOf,
    reply,
    replyWithProfile,
    textFor,
} from "../http.js";

const SWITCHES = ["bSound", "bVibration", "bChat"];

function chosenAvatar(request) {
    const url = optionalField(request, "sProPic");
    if (!url) return request.account.profile.sProPic;
    const avatar = AVATARS.find((path) => url === originOf(request) + path);
    if (!avatar) throw new Refusal(Status.badRequest, "badAvatar");
    return avatar;
}

export function profileRoutes({ accounts }) {
    const routes = Router();

    routes.get("/profile", ({ account }, response) => replyWithProfile(response, account));

    routes.put("/profile", (request, response) => {
        accounts.change(request.account.profile, {
            sName: nameField(request, "sName"),
            sProPic: chosenAvatar(request),
        });
        reply(response);
    });

    // A repeat pays nothing but still tells the total: the first reply may have been lost.
    routes.get("/profile/daily-bonus", ({ account }, response) => {
        payBonusIfDue(accounts, account);
        reply(response, { data: { nToken: account.profile.nToken } });
    });

    routes.get("/profile/adsrewards", ({ account }, response) => {
        const oReward = payForVideo(accounts, account);
        if (!oReward) throw new Refusal(Status.forbidden, "noVideosLeft");
        const { oAdsReward, nToken, nDiamond } = account.profile;
        reply(response, { data: { oAdsReward, oReward, nToken, nDiamond } });
    });

    routes.get("/settings", (request, response) => {
        const aAvatar = AVATARS.map((path) => originOf(request) + path);
        const aMessage = textFor(request, "quickChat");
        const oSetting = { aAvatar, aMessage, nDailyBonus: DAILY_BONUS, rewardVideoAds: VIDEO_REWARDS };
        reply(response, { oSetting });
    });

    routes.get("/preferences", ({ account }, response) => reply(response, { data: account.preferences }));

    routes.put("/preferences", (request, response) => {
        const { preferences } = request.account;
        const switches = Object.fromEntries(SWITCHES.map((name) => [name, field(request, name) === "true"]));
        accounts.change(preferences, { ...switches, sLanguage: field(request, "sLanguage") });
        reply(response, { data: preferences });
    });

    return routes;
}
