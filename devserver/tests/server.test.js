import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { request } from "node:http";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { json } from "node:stream/consumers";
import { test } from "node:test";
import { startServer } from "../server.js";

const REFRESH = "/api/auth/token/refresh";

async function start(context) {
    const folder = mkdtempSync(join(tmpdir(), "tavolux-"));
    const dataFile = join(folder, "server.json");
    let server = await startServer({ dataFile });
    context.after(() => {
        server.close();
        rmSync(folder, { recursive: true });
    });

    // Not fetch, which refuses to send a body with GET.
    async function call(method, path, { token = "", form = {}, language = "English" } = {}) {
        const body = new URLSearchParams(form).toString();
        const headers = {
            Authorization: token,
            Language: language,
            "Content-Type": "application/x-www-form-urlencoded",
            "Content-Length": body.length,
        };
        const reply = await new Promise((resolve, reject) => {
            request(server.url + path, { method, headers }, resolve)
                .on("error", reject)
                .end(body);
        });
        return { ...(await json(reply)), token: reply.headers.authorization };
    }

    return {
        dataFile,
        call,
        guest: (sDeviceToken) => call("POST", "/api/auth/guest-login", { form: { sDeviceToken } }),
        social: (sSocialToken, sDeviceToken) =>
            call("POST", "/api/auth/social-login", {
                form: { sSocialType: "GO", sSocialToken, sDeviceToken },
            }),
        accepts: async (token) => (await call("GET", "/api/profile/", { token })).status === 200,
        async restart() {
            server.close();
            server = await startServer({ dataFile });
        },
    };
}

test("a device keeps its guest across restarts, and the file holds neither credential", async (context) => {
    const server = await start(context);
    const { data, token } = await server.guest("first-device");
    await server.restart();

    assert.ok(await server.accepts(token));
    assert.equal((await server.guest("first-device")).data._id, data._id);
    assert.notEqual((await server.guest("second-device")).data._id, data._id);
    assert.doesNotMatch(readFileSync(server.dataFile, "utf8"), new RegExp(`${token}|first-device`));
});

test("videos pay the ladder from its foot, once a day", async (context) => {
    const server = await start(context);
    const { data: player, token } = await server.guest("device");
    const get = (path) => server.call("GET", path, { token });
    const ladder = (await get("/api/settings")).oSetting.rewardVideoAds.reverse();

    const balances = { COIN: player.nToken, DIAMOND: player.nDiamond };
    for (const reward of ladder) {
        const { data } = await get("/api/profile/adsrewards");
        balances[reward.type] += reward.rewardValue;
        assert.deepEqual(data.oReward, reward);
        assert.deepEqual({ COIN: data.nToken, DIAMOND: data.nDiamond }, balances);
    }
    await server.restart();
    assert.equal((await get("/api/profile/adsrewards")).status, 403);

    context.mock.method(Date, "now", () => player.oAdsReward.dEndTime);
    assert.equal((await get("/api/profile/")).data.oAdsReward.nRemainCount, ladder.length);
});

async function shopper(context) {
    const server = await start(context);
    const { token } = await server.guest("device");
    const get = async (path, language) => (await server.call("GET", path, { token, language })).data;
    return {
        server,
        profile: () => get("/api/profile"),
        dices: async (language) => (await get("/api/inventory", language)).dices,
        act: (action, iInventoryId) =>
            server.call("POST", `/api/inventory/${action}`, { token, form: { iInventoryId } }),
    };
}

test("a skin is paid for once, in its own currency, and stays in use across a restart", async (context) => {
    const { server, profile, act } = await shopper(context);
    const refused = [
        ["equip", "royal"],
        ["equip", "galaxy"],
        ["equip", "frost"],
        ["use", "lagoon"],
        ["adswatch", "lagoon"],
    ];
    for (const [action, id] of refused) assert.equal((await act(action, id)).status, 400, `${action} ${id}`);
    assert.equal((await act("equip", "__proto__")).status, 404);

    const { userInv } = (await act("equip", "lagoon")).data;
    assert.deepEqual(userInv, { iInventoryId: "lagoon", bEquipped: true, nAmountCollected: 1000 });
    assert.equal((await act("equip", "lagoon")).status, 400);
    await act("equip", "ruby");
    assert.equal((await act("use", "ruby")).data.oInverntory.iDiceInventoryId, "ruby");
    await server.restart();

    const { nToken, nDiamond, oInverntory } = await profile();
    assert.deepEqual([nToken, nDiamond, oInverntory.iDiceInventoryId], [4000, 60, "ruby"]);
    assert.equal((await act("use", "1_DICE")).status, 200);
});

test("videos and levels let a skin be claimed for nothing", async (context) => {
    const { server, profile, dices, act } = await shopper(context);
    await act("adswatch", "candy");
    assert.equal((await act("equip", "candy")).status, 400);
    await act("adswatch", "candy");
    const { data } = await act("adswatch", "candy");
    assert.deepEqual([data.iInventoryId, data.nAmountCollected, data.userInv.bEquipped], ["candy", 2, false]);

    const locked = async () => (await dices()).filter(({ bLocked }) => bLocked).map(({ _id }) => _id);
    assert.deepEqual(await locked(), ["frost", "ember"]);
    const saved = JSON.parse(readFileSync(server.dataFile, "utf8"));
    Object.assign(saved.accounts[0].profile, { n2pPlayedGames: 2, n4pPlayedGames: 1 });
    writeFileSync(server.dataFile, JSON.stringify(saved));
    await server.restart();
    assert.deepEqual(await locked(), ["ember"]);

    for (const id of ["candy", "frost"]) assert.ok((await act("equip", id)).data.userInv.bEquipped);
    const { nToken, nDiamond } = await profile();
    assert.deepEqual([nToken, nDiamond], [5000, 100]);
});

test("every skin has translated texts and two pictures that need no login", async (context) => {
    const { dices } = await shopper(context);
    for (const { sTitle, sMessage, s2dImageUrl, s3dImageUrl } of await dices("Arabic")) {
        for (const text of [sTitle, sMessage]) assert.match(text, /\p{Script=Arabic}/u);
        for (const url of [s2dImageUrl, s3dImageUrl]) {
            const picture = await (await fetch(url)).text();
            assert.match(picture, /^<svg/);
            assert.doesNotMatch(picture, /undefined|NaN/);
        }
    }
});

test("a damaged data file stops the server and is left alone", async (context) => {
    const server = await start(context);
    writeFileSync(server.dataFile, '{"accounts": [');
    await assert.rejects(server.restart(), /cannot read/);
    assert.equal(readFileSync(server.dataFile, "utf8"), '{"accounts": [');
});

test("a token survives lost refresh replies, and expires once its successors are in use", async (context) => {
    const server = await start(context);
    const { token: first } = await server.guest("device");
    for (let lost = 0; lost < 10; ++lost) await server.call("GET", REFRESH, { token: first });
    assert.ok(await server.accepts(first));

    let token = first;
    for (let turn = 0; turn < 10; ++turn) ({ token } = await server.call("GET", REFRESH, { token }));
    assert.ok(await server.accepts(token));
    assert.ok(!(await server.accepts(first)));
});

test("a logout ends one login, and a deletion the whole account", async (context) => {
    const server = await start(context);
    const [one, two] = [await server.guest("device"), await server.guest("device")];
    const refreshed = await server.call("GET", REFRESH, { token: one.token });
    await server.call("PUT", "/api/auth/logout", refreshed);
    assert.deepEqual(await Promise.all([one, refreshed, two].map(({ token }) => server.accepts(token))), [
        false,
        false,
        true,
    ]);

    await server.call("DELETE", "/api/auth/", two);
    assert.ok(!(await server.accepts(two.token)));
    assert.notEqual((await server.guest("device")).data._id, two.data._id);
});

test("a Google user takes over the device's guest and finds it again from another device", async (context) => {
    const server = await start(context);
    const { data: guest } = await server.guest("phone");
    assert.equal((await server.social("forged", "phone")).status, 403);

    const { idToken } = await server.call("POST", "/vendor/google/token", { form: { name: "Ada" } });
    for (const device of ["phone", "tablet"]) {
        const { data } = await server.social(idToken, device);
        assert.deepEqual([data._id, data.sName, data.oSocial.sType], [guest._id, "Ada", "GO"]);
    }
    assert.notEqual((await server.guest("phone")).data._id, guest._id);
});

test("a bad profile is refused in the request's language and changes nothing", async (context) => {
    const server = await start(context);
    const { token, data } = await server.guest("device");
    const forms = [
        "sName=+",
        `sName=${"x".repeat(31)}`,
        "sName=a%0Ab",
        "sName=a&sName=b",
        "sName=Ada&sProPic=http://example.com/a.png",
    ];
    for (const form of forms) {
        const { status, message } = await server.call("PUT", "/api/profile/", {
            token,
            form,
            language: "Arabic",
        });
        assert.equal(status, 400, form);
        assert.match(message, /\p{Script=Arabic}/u);
    }
    assert.deepEqual((await server.call("GET", "/api/profile/", { token })).data, data);
});

test("someone who is not a buddy cannot be removed", async (context) => {
    const api = await start(context);
    const [me, stranger] = [await api.guest("phone"), await api.guest("tablet")];
    for (const iUserId of [stranger.data._id, me.data._id, "nobody"]) {
        const reply = await api.call("POST", "/api/menu/remove/buddy", {
            token: me.token,
            form: { iUserId },
        });
        assert.equal(reply.status, 404);
    }
});

test("the bonus is paid once a day, however often it is asked for", async (context) => {
    const { server, profile } = await shopper(context);
    const { token, data: before } = await server.guest("device");
    const collect = async () => (await server.call("GET", "/api/profile/daily-bonus", { token })).data.nToken;
    const { nDailyBonus } = (await server.call("GET", "/api/settings", { token })).oSetting;
    assert.equal(before.bDailyBonus, true);

    assert.equal(await collect(), before.nToken + nDailyBonus);
    await server.restart();
    assert.equal(await collect(), before.nToken + nDailyBonus);
    assert.equal((await profile()).bDailyBonus, false);

    const saved = JSON.parse(readFileSync(server.dataFile, "utf8"));
    saved.accounts[0].lastBonusDay = new Date(0).toDateString();
    writeFileSync(server.dataFile, JSON.stringify(saved));
    await server.restart();
    assert.equal((await profile()).bDailyBonus, true);
    assert.equal(await collect(), before.nToken + 2 * nDailyBonus);
});

test("a receipt is credited once, whoever sends it, and only for its own pack", async (context) => {
    const server = await start(context);
    const [buyer, other] = [await server.guest("buyer"), await server.guest("other")];
    const [pack, dearer] = (await server.call("GET", "/api/store", buyer)).data;
    const receipt = JSON.stringify({ productId: pack.sName, transactionId: "1" });
    const post = ({ token }, form) =>
        server.call("POST", "/api/in-app/purchase", {
            token,
            form: { receipt, iStoreId: pack._id, ...form },
        });

    for (const forged of [
        { iStoreId: dearer._id },
        { iStoreId: "x" },
        { receipt: "{" },
        { receipt: "null" },
    ]) {
        assert.equal((await post(buyer, forged)).status, 400);
    }
    const credited = buyer.data.nToken + pack.nValue;
    assert.equal((await post(buyer)).data.nToken, credited);
    await server.restart();
    assert.equal((await post(buyer)).data.nToken, credited);
    assert.equal((await post(other)).data.nToken, other.data.nToken);
});
