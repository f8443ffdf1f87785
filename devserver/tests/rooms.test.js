import assert from "node:assert/strict";
import { EventEmitter } from "node:events";
import { test } from "node:test";
import { setTimeout as sleep } from "node:timers/promises";
import { Accounts } from "../accounts.js";
import { Bank } from "../rooms/bank.js";
import { buddyRequests } from "../rooms/buddyRequests.js";
import { roomRequests } from "../rooms/requests.js";
import { Rooms } from "../rooms/rooms.js";
import { TIERS } from "../rooms/tiers.js";
import { Sockets } from "../sockets.js";

const SPEED = 1000;
const FOREVER = 1e9;
const PATIENCE = 60_000;
const COINS = 5000;
const FEE = 100;
const PLAIN_ROLL = { withUndoOption: false, usedUndo: false, aDices: null };

const tierOf = (type, seats, fee = FEE) =>
    TIERS.find(({ eType, nMaxPlayer, nFee }) => eType === type && nMaxPlayer === seats && nFee === fee);

async function until(done) {
    const deadline = Date.now() + PATIENCE;
    while (!done()) {
        assert.ok(Date.now() < deadline, `still waiting for ${done}`);
        await sleep(1);
    }
}

// A player on a connection without a network.
class Client {
    heard = [];
    #incoming = new EventEmitter();

    constructor(account, sockets) {
        Object.assign(this, { account, profile: account.profile, id: account.profile._id });
        const socket = {
            data: { account },
            handshake: { headers: { host: "here" } },
            on: (event, handler) => this.#incoming.on(event, handler),
            emit: (event, data) => this.heard.push({ event, data }),
        };
        sockets.io.sockets.sockets.set(this.id, socket);
        for (const connect of sockets.io.listeners("connection")) connect(socket);
    }

    // The acknowledgement's data, or its error.
    ask(event, payload) {
        let answer;
        this.#incoming.emit(event, payload, (error, data) => {
            answer = error ? { error } : data;
            this.heard.push({ event: "ack" });
        });
        return answer;
    }

    join(room, reJoin = false) {
        return this.ask("reqJoinRoom", { iRoomId: room.id, reJoin }).oData;
    }

    roll(aDices, options = {}) {
        return this.ask("reqRollDice", { ...PLAIN_ROLL, aDices, ...options });
    }

    move(index, toMove, passTurn = false) {
        return this.ask("reqMakeMove", { index, toMove, passTurn });
    }

    all(name) {
        return this.heard.filter(({ event }) => event === name).map(({ data }) => data);
    }

    // Waits for such an event, and forgets all up to it.
    async next(name) {
        await until(() => this.all(name).length > 0);
        const index = this.heard.findIndex(({ event }) => event === name);
        return this.heard.splice(0, index + 1).at(-1).data;
    }
}

function start(context, count, { test: isTest = true, ...settings } = {}) {
    const store = { data: {}, save() {} };
    const accounts = new Accounts(store);
    const sockets = new Sockets(accounts);
    const rooms = new Rooms({ sockets, bank: new Bank(store, accounts), speed: SPEED });
    Object.assign(rooms.settings, { turnTime: FOREVER, botWait: FOREVER, seed: 1 }, settings);
    sockets.serve(roomRequests({ rooms, test: isTest }));
    sockets.serve(buddyRequests({ accounts, rooms, sockets }));
    context.after(() => rooms.close());

    const clients = Array.from({ length: count }, (_, device) => new Client(accounts.guest(device), sockets));
    return { accounts, rooms, clients, restart: () => new Bank(store, accounts) };
}

function gather(context, count, { fee, ...settings } = {}) {
    const server = start(context, count, settings);
    const room = server.rooms.createPrivate(server.clients[0].account, tierOf("private", 4, fee));
    for (const client of server.clients) client.join(server.rooms.joinPrivate(client.account, room.code));
    return { ...server, room };
}

// The first client has the turn.
async function startMatch(context, count, settings) {
    const table = gather(context, count, settings);
    table.clients[0].ask("reqStartGame");
    await Promise.all(table.clients.map((client) => client.next("resPlayerTurn")));
    return table;
}

const gains = (clients) => clients.map(({ profile }) => profile.nToken - COINS);
const sum = (numbers) => numbers.reduce((total, number) => total + number, 0);
const seats = ({ oData }) => oData.aPlayers.map(({ nSeat }) => nSeat);

test("only a buddy request that was made can be approved, once, by the player it was made to", async (context) => {
    const { accounts, clients } = await startMatch(context, 3);
    const [asker, asked, third] = clients;
    const approve = (client, { id }, eStatus = "approved") =>
        client.ask("reqAddFriendRes", { iUserId: id, eStatus });

    for (const iUserId of [asker.id, accounts.guest("elsewhere").profile._id, undefined, {}])
        assert.ok(asker.ask("reqAddFriend", { iUserId }).error);
    assert.ok(approve(asked, asker).error);

    assert.deepEqual(asker.ask("reqAddFriend", { iUserId: asked.id, sName: "Forged" }), {});
    assert.match(asker.ask("reqAddFriend", { iUserId: asked.id }).error.message, /already asked/);
    assert.deepEqual(asked.all("resAddFriend"), [{ iUserId: asker.id, sName: asker.profile.sName }]);
    assert.deepEqual(third.all("resAddFriend"), []);
    for (const { error } of [approve(asker, asked), approve(third, asker), approve(asked, asker, "rejected")])
        assert.ok(error);

    assert.deepEqual(approve(asked, asker), {});
    assert.ok(approve(asked, asker).error);
    assert.deepEqual(asker.all("resAddFriendStatus"), [
        { iUserId: asked.id, sName: asked.profile.sName, eStatus: "approved" },
    ]);
    assert.deepEqual(
        clients.map(({ account }) => account.buddies),
        [[asked.id], [asker.id], []],
    );
    assert.match(asked.ask("reqAddFriend", { iUserId: asker.id }).error.message, /buddies already/);
});

test("a bot approves a buddy request, is listed, and can be removed", async (context) => {
    const { accounts, rooms, clients } = start(context, 1, { botWait: 0 });
    const [client] = clients;
    const room = rooms.joinPublic(client.account, tierOf("public", 2));
    client.join(room);
    await client.next("resInitializeGame");

    const bot = room.players[1];
    client.ask("reqAddFriend", { iUserId: bot.id });
    assert.equal((await client.next("resAddFriendStatus")).iUserId, bot.id);
    assert.deepEqual(accounts.buddyProfiles(client.account), [bot.profile]);
    accounts.partBuddies(client.account, bot.id);
    assert.deepEqual(client.account.buddies, []);
});

for (const [seatCount, people, fee] of [
    [2, 1, 250],
    [2, 2, 100],
    [4, 2, 100],
    [4, 4, 250],
]) {
    test(`${people} absent people finish a match of ${seatCount} for ${fee}, and the coins add up`, async (context) => {
        const { rooms, clients } = start(context, people, { turnTime: 0, botWait: 0 });
        const tier = tierOf("public", seatCount, fee);
        // All reserve before any socket joins, and still meet.
        const reserved = clients.map(({ account }) => rooms.joinPublic(account, tier));
        assert.equal(new Set(reserved).size, 1);
        for (const client of clients) client.join(reserved[0]);

        const { aWinner } = await clients[0].next("resDeclareResult");
        assert.equal(aWinner.length, seatCount);
        assert.equal(sum(aWinner.map(({ nTokenWon }) => nTokenWon)), fee * seatCount);
        for (const { id, profile } of clients) {
            const { nTokenWon, nRank } = aWinner.find(({ iUserId }) => iUserId === id);
            assert.equal(profile.nToken, COINS - fee + nTokenWon);
            assert.equal(profile[`n${seatCount}pPlayedGames`], 1);
            assert.equal(profile[`n${seatCount}pGamesWon`], nRank === 1 ? 1 : 0);
        }
        const { eState, aWinner: result } = clients[0].join(reserved[0], true);
        assert.deepEqual([eState, result.aWinner], ["finished", aWinner]);
    });
}

test("a waiting room renumbers its seats and hands on its admin", async (context) => {
    const { room, rooms, clients } = gather(context, 3);
    const [ada, bob, cy] = clients;
    assert.deepEqual(
        cy.heard.map(({ event }) => event),
        ["ack", "resUserJoined", "resGameState"],
    );
    assert.deepEqual(ada.all("resGameState").map(seats), [[0], [0, 2], [0, 1, 2]]);
    assert.ok(bob.ask("reqStartGame").error);

    assert.equal(ada.ask("reqLeave").eState, "waiting");
    assert.equal((await cy.next("resKickOut")).iUserId, ada.id);
    assert.deepEqual(seats(await cy.next("resGameState")), [0, 2]);
    await bob.next("resAdmin");
    assert.deepEqual(ada.join(room, true), { eState: "not found", reJoin: true });

    for (const client of [bob, cy]) client.ask("reqLeave");
    assert.throws(() => rooms.joinPrivate(ada.account, room.code), /badRoomCode/);
});

test("a seat takes room and coins, also at the start", async (context) => {
    const { rooms, clients } = start(context, 5);
    const [ada, bob, ...others] = clients;
    assert.throws(() => rooms.joinPublic(ada.account, tierOf("public", 2, 10_000)), /tooFewCoins/);
    const room = rooms.createPrivate(ada.account, tierOf("private", 4));
    for (const { account } of clients.slice(1, 4)) rooms.joinPrivate(account, room.code);
    assert.throws(() => rooms.joinPrivate(others.at(-1).account, room.code), /roomFull/);
    assert.equal(others.at(-1).join(room).eState, "not found");

    for (const client of [ada, bob]) client.join(room);
    bob.profile.nToken = FEE - 1;
    assert.match(ada.ask("reqStartGame").error.message, /two players/);
    assert.match((await bob.next("resEliminate")).oData.message, /coins/);
    assert.deepEqual([ada.profile.nToken, bob.profile.nToken], [COINS, FEE - 1]);
});

test("bad requests are refused and change nothing", async (context) => {
    const { room, clients } = await startMatch(context, 2);
    const [ada, bob] = clients;
    room.match.board.arrange(0, [10, -1, -1, -1]);
    assert.ok(ada.move(0, 2).error);
    assert.ok(bob.roll([1, 2], { iUserId: ada.id }).error);
    for (const dice of [[0, 7], [1], "12", [1.5, 2]]) assert.ok(ada.roll(dice).error);
    ada.roll([2, 3]);

    const before = ada.join(room, true);
    for (const payload of [undefined, null, 7, "text", [], { index: "1", toMove: 1, passTurn: true }]) {
        for (const event of ["reqJoinRoom", "reqRollDice", "reqMakeMove", "reqStartGame"])
            assert.ok(ada.ask(event, payload).error, event);
    }
    for (const { error } of [
        ada.roll(),
        ada.move(0, 2),
        ada.move(4, 1),
        ada.move(1, 1),
        bob.move(1, 1, true),
    ])
        assert.ok(error);
    assert.deepEqual(ada.join(room, true), before);

    ada.move(1, 1, true);
    const { tokenIndex, removeElem, passTurn } = await bob.next("resMoveToken");
    assert.deepEqual([tokenIndex, removeElem, passTurn], [1, 5, true]);
});

test("only a test server takes a client's dice", async (context) => {
    const { room, clients } = await startMatch(context, 2, { test: false });
    room.match.presetRolls = [[1, 2]];
    assert.deepEqual(clients[0].roll([6, 6]).aDices, [1, 2]);
});

test("a double rolls again, and the third is punished", async (context) => {
    const { room, clients } = await startMatch(context, 2);
    const [ada, bob] = clients;
    room.match.board.arrange(0, [69, -1, -1, -1]);
    for (let repeat = 0; repeat < 2; ++repeat) {
        ada.roll([6, 6]);
        assert.equal((await bob.next("resPlayerTurn")).iUserId, ada.id);
    }
    ada.roll([1, 1]);
    assert.ok(ada.move(0, 1).error);
    await bob.next("resPunishment");
    assert.equal((await bob.next("resPlayerTurn")).iUserId, bob.id);
    assert.equal(bob.join(room, true).aPlayers[0].aTokens[0].l, -1);
});

test("an undone roll stays private, and each undo costs more until none is left", async (context) => {
    const { room, clients } = await startMatch(context, 2);
    const [ada, bob] = clients;
    const offer = (dice) => ada.roll(dice, { withUndoOption: true });
    const undo = (dice) => ada.roll(dice, { withUndoOption: true, usedUndo: true });

    for (const diamonds of [95, 85, 70]) {
        offer([5, 5]);
        assert.ok(ada.move(0, 1).error);
        undo([1, 2]);
        assert.deepEqual((await bob.next("rollDice")).aDices, [1, 2]);
        assert.equal(ada.profile.nDiamond, diamonds);
        await bob.next("resPlayerTurn");
        bob.roll([1, 2]);
        await bob.next("resPlayerTurn");
    }
    offer([5, 6]);
    assert.ok(undo([1, 2]).error);
    assert.deepEqual(ada.join(room, true).aDices, [5, 6]);
    assert.deepEqual((await bob.next("rollDice")).aDices, [5, 6]);
});

test("a time-out plays for a player until he takes his seat back", async (context) => {
    const { room, clients } = await startMatch(context, 2);
    const [ada, bob] = clients;
    room.turnTime = 0;
    ada.roll([5, 6], { withUndoOption: true });
    room.turnTime = FOREVER;
    await ada.next("resAutoMode");
    assert.deepEqual(await ada.next("rollDice"), { iUserId: ada.id, aDices: [5, 6], bIsAuto: true });
    await ada.next("resPlayerTurn");

    bob.roll([1, 2]);
    ada.ask("reqChangeMode");
    assert.equal((await ada.next("resPlayerTurn")).iUserId, ada.id);
    await sleep(20);
    assert.ok(!ada.roll([1, 2]).error);
});

test("a finisher keeps his prize, and leavers' prizes go to the last who stays", async (context) => {
    const { room, clients } = await startMatch(context, 4);
    const [ada, bob, cy, dee] = clients;
    room.match.board.arrange(0, [70, 71, 71, 71]);
    ada.roll([1, 1]);
    ada.move(0, 1);
    assert.equal(ada.ask("reqLeave").eState, "winner");
    assert.equal((await cy.next("resPlayerTurn")).iUserId, bob.id);
    assert.equal(bob.ask("reqLeave").eState, "playing");
    assert.equal((await cy.next("resPlayerTurn")).iUserId, cy.id);
    dee.ask("reqLeave");

    const { aWinner } = await cy.next("resDeclareResult");
    assert.deepEqual(
        aWinner.map(({ iUserId }) => iUserId),
        [ada.id, cy.id, dee.id, bob.id],
    );
    assert.deepEqual(gains(clients), [2 * FEE, -FEE, 0, -FEE]);

    const deserted = await startMatch(context, 3);
    for (const client of deserted.clients.slice(0, 2)) client.ask("reqLeave");
    assert.deepEqual(gains(deserted.clients), [-FEE, -FEE, 2 * FEE]);
});

test("bots do not play on alone", async (context) => {
    const { rooms, clients } = start(context, 1, { botWait: 0 });
    const [ada] = clients;
    const room = rooms.joinPublic(ada.account, tierOf("public", 4));
    ada.join(room);
    await ada.next("resPlayerTurn");
    assert.equal(rooms.joinPublic(ada.account, tierOf("public", 2)), room);
    ada.ask("reqLeave");
    assert.equal(room.state, "finished");
});

test("a restart gives back, once, the coins that nobody has won", async (context) => {
    const running = await startMatch(context, 3);
    assert.deepEqual(gains(running.clients), [-FEE, -FEE, -FEE]);
    running.restart();
    running.restart();
    assert.deepEqual(gains(running.clients), [0, 0, 0]);

    const { room, clients, restart } = await startMatch(context, 4);
    room.match.board.arrange(0, [70, 71, 71, 71]);
    clients[0].roll([1, 2]);
    clients[0].move(0, 1);
    await clients[0].next("resDeclareWinner");
    restart();
    assert.equal(sum(gains(clients)), 0);
});

test("chat reaches the whole room under the sender's own id, and is cut to length", async (context) => {
    const [sender, other, leaver] = (await startMatch(context, 3)).clients;
    leaver.ask("reqLeave");
    const item = { uMessage: "", uEmojiId: -1, isGiftSend: false, rUserId: "", giftId: -1 };
    const gift = { isGiftSend: true, rUserId: other.id, giftId: 3 };
    const cases = [
        [{ iUserId: other.id, uMessage: "Hi" }, { uMessage: "Hi" }],
        [{ uMessage: `a${"🎲".repeat(5000)}` }, { uMessage: `a${"🎲".repeat(159)}` }],
        [{ uMessage: "a\ud800" }, { uMessage: "a\uFFFD" }],
        [{ uEmojiId: [1], rUserId: "nobody", extra: 1 }, {}],
        [gift, gift],
    ];
    for (const [sent] of cases) sender.ask("reqPublicChat", { ...item, ...sent });
    assert.ok(sender.ask("reqPublicChat", { ...item, uMessage: 7 }).error);
    assert.ok(leaver.ask("reqPublicChat", item).error);

    const relayed = cases.map(([, heard]) => ({ ...item, iUserId: sender.id, ...heard }));
    for (const client of [sender, other]) assert.deepEqual(client.all("resPublicChat"), relayed);
    assert.deepEqual(leaver.all("resPublicChat"), []);
});
