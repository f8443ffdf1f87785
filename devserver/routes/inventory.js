import { Router } from "express";
import { Refusal, Status, field, originOf, reply } from "../http.js";
import { PLAIN_DICE, SKINS, Unlock, findSkin, wearing } from "../skins/catalogue.js";
import { PICTURES } from "../skins/pictures.js";
import { inLanguage } from "../texts.js";

const MATCHES_PER_LEVEL = 3;

const CURRENCIES = {
    [Unlock.coins]: { balance: "nToken", lacking: "tooFewCoins" },
    [Unlock.diamonds]: { balance: "nDiamond", lacking: "tooFewDiamonds" },
};

const picturePath = (id, kind) => `/static/skins/${id}/${kind}.svg`;

const levelOf = (profile) =>
    1 + Math.floor((profile.n2pPlayedGames + profile.n4pPlayedGames) / MATCHES_PER_LEVEL);

function progressOf(account, skin) {
    const { owned = skin.id === PLAIN_DICE, collected = 0 } = account.skins?.[skin.id] ?? {};
    const reached = skin.unlock === Unlock.level ? levelOf(account.profile) : collected;
    return { iInventoryId: skin.id, bEquipped: owned, nAmountCollected: Math.min(reached, skin.amount) };
}

function productView(request, skin) {
    const { bEquipped, nAmountCollected } = progressOf(request.account, skin);
    const language = request.get("Language");
    return {
        _id: skin.id,
        eType: skin.unlock,
        bLocked: skin.unlock === Unlock.level && !bEquipped && nAmountCollected < skin.amount,
        bEquipped,
        nEquipAmount: skin.amount,
        nAmountCollected,
        sTitle: inLanguage(skin.title, language),
        sMessage: inLanguage(skin.about, language),
        sSymbolicName: skin.id,
        s2dImageUrl: originOf(request) + picturePath(skin.id, "tile"),
        s3dImageUrl: originOf(request) + picturePath(skin.id, "texture"),
        eModelType: skin.model,
    };
}

function chosenSkin(request) {
    const skin = findSkin(field(request, "iInventoryId"));
    if (!skin) throw new Refusal(Status.notFound, "notFound");
    return skin;
}

// Takes the skin's price, or checks that its videos or its level have been reached.
function settle(account, skin) {
    const { bEquipped, nAmountCollected } = progressOf(account, skin);
    // Not a success: the game would take the price off its balance once more.
    if (bEquipped) throw new Refusal(Status.badRequest, "skinOwned");

    const currency = CURRENCIES[skin.unlock];
    if (currency) {
        if (account.profile[currency.balance] < skin.amount) {
            throw new Refusal(Status.badRequest, currency.lacking);
        }
        account.profile[currency.balance] -= skin.amount;
    } else if (nAmountCollected < skin.amount) {
        throw new Refusal(Status.badRequest, "skinLocked");
    }
}

export function skinPictureRoutes() {
    const routes = Router();
    for (const skin of SKINS) {
        for (const [kind, draw] of Object.entries(PICTURES)) {
            const picture = draw(skin);
            routes.get(picturePath(skin.id, kind), (request, response) => response.type("svg").send(picture));
        }
    }
    return routes;
}

export function inventoryRoutes({ accounts }) {
    const routes = Router();

    function record(account, skin, progress) {
        accounts.change(account, { skins: { ...account.skins, [skin.id]: progress } });
        return progressOf(account, skin);
    }

    routes.get("/inventory", (request, response) => {
        const dices = SKINS.map((skin) => productView(request, skin));
        reply(response, { data: { dices, frames: [], tokens: [] } });
    });

    routes.post("/inventory/adswatch", (request, response) => {
        const skin = chosenSkin(request);
        if (skin.unlock !== Unlock.ads) throw new Refusal(Status.badRequest, "badRequest");
        const { bEquipped, nAmountCollected } = progressOf(request.account, skin);
        const userInv = record(request.account, skin, { owned: bEquipped, collected: nAmountCollected + 1 });
        reply(response, { data: { ...userInv, userInv } });
    });

    routes.post("/inventory/equip", (request, response) => {
        const skin = chosenSkin(request);
        settle(request.account, skin);
        const userInv = record(request.account, skin, { owned: true, collected: skin.amount });
        reply(response, { data: { userInv } }, Status.ok, "skinUnlocked");
    });

    routes.post("/inventory/use", (request, response) => {
        const skin = chosenSkin(request);
        if (!progressOf(request.account, skin).bEquipped) throw new Refusal(Status.badRequest, "skinLocked");
        const data = { oInverntory: wearing(skin.id) };
        accounts.change(request.account.profile, data);
        reply(response, { data });
    });

    return routes;
}
