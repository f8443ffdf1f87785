// Lets the game's tests see what arrived and stage faults. Each control is POST /test/NAME, JSON in and out.

import express from "express";
import { roomView } from "./rooms/views.js";

// How a scripted reply is sent.
const DELIVERIES = {
    whole: (response, body) => response.end(body),
    // Clients repeat a request that got no byte back, so the line breaks after the first few.
    dropped: (response) => response.socket.end("HTTP/1.1 "),
    cut: (response, body) => {
        response.set("Content-Length", body.length);
        response.write(body.subarray(0, body.length / 2), () => response.socket.destroy());
    },
};

class Traffic {
    requests = [];
    scripts = [];
    held = [];
    socketRequests = [];
    socketScripts = [];
    socketRefusal = "";
    refusedSockets = 0;

    intercept(request, response, next) {
        const { method, path, headers } = request;
        // Ads load in the background, at no fixed place among the other requests.
        if (path !== "/vendor/ads")
            this.requests.push({
                method,
                path,
                headers,
                form: Object.entries(request.body),
            });

        const index = this.scripts.findIndex((script) => script.method === method && script.path === path);
        if (index < 0) return next();
        const [script] = this.scripts.splice(index, 1);
        if (script.hold) this.#holdBack(response);
        // Without a status, the route answers as ever.
        if (!script.status) return next();
        response.status(script.status).type("json").set(script.headers);
        return DELIVERIES[script.delivery](response, Buffer.from(script.body));
    }

    // A scripted request gets its script's answer and reaches no handler.
    interceptSocket([event, payload, acknowledge], next) {
        // The payload as it came too, keys in their order, for the tests that read it letter for letter.
        this.socketRequests.push({ event, payload, text: JSON.stringify(payload) });
        const index = this.socketScripts.findIndex((script) => script.event === event);
        if (index < 0) return next();
        return acknowledge(...this.socketScripts.splice(index, 1)[0].answer);
    }

    // After the server's own check of the credentials, as a limit or a passing fault would.
    admitSocket(next) {
        if (!this.socketRefusal) return next();
        this.refusedSockets += 1;
        return next(new Error(this.socketRefusal));
    }

    release() {
        for (const send of this.held.splice(0)) send();
    }

    #holdBack(response) {
        const end = response.end.bind(response);
        response.end = (...parts) => this.held.push(() => end(...parts));
    }
}

// A room as a rejoin would see it, with the totals of its players' mishaps and undo fees.
function inspect(room) {
    const total = (name) => room.players.reduce((sum, player) => sum + player[name], 0);
    const totals = {
        refusals: total("refusals"),
        timeouts: total("timeouts"),
        undoFees: total("undoFees"),
    };
    return { ...roomView(room, true), ...totals };
}

function controlsOf({ accounts, ads, sockets, rooms, push, configOverrides }, traffic) {
    // The newest account, unless `id` names another.
    const accountFor = (id) => (id ? accounts.byId(id) : accounts.all.at(-1));

    return {
        requests: () => traffic.requests,
        script: (script) => void traffic.scripts.push(script),
        release: () => traffic.release(),
        config: (values) => Object.assign(configOverrides, values),
        // `consentRequired`, `interstitial`, `rewarded` and `failToOpen`, for the loads to come.
        ads: (values) => Object.assign(ads, values),

        accounts: () => accounts.all,
        profile: ({ id, ...fields }) => accounts.change(accountFor(id).profile, fields),
        token: ({ id }) => accounts.signIn(id ? accounts.byId(id) : accounts.guest("test device")),
        revoke: () => accounts.all.forEach((account) => accounts.change(account, { logins: [] })),
        "add-buddy": ({ id, ...fields }) => {
            const account = accountFor(id);
            const buddy = accounts.guest(`buddy ${accounts.all.length}`);
            Object.assign(buddy.profile, fields);
            accounts.makeBuddies(account, buddy.profile._id);
            return buddy.profile;
        },

        sockets: () =>
            sockets.all.map(({ id, data, handshake }) => ({
                id,
                userId: data.account.profile._id,
                auth: handshake.auth,
            })),
        "socket-requests": () => traffic.socketRequests,
        "script-ack": (script) => void traffic.socketScripts.push(script),
        // Drops the scripts that no request has used.
        "forget-scripts": () => {
            traffic.scripts.length = 0;
            traffic.socketScripts.length = 0;
        },
        emit: ({ event, data }) => void sockets.io.emit(event, data),
        "raw-frame": ({ frame }) => sockets.all.forEach((socket) => socket.conn.transport.socket.send(frame)),
        // `pingInterval` and `pingTimeout`, for the connections to come.
        heartbeat: (times) => void Object.assign(sockets.io.engine.opts, times),
        "drop-sockets": () => sockets.all.forEach((socket) => socket.conn.close()),
        // Refuses the connections to come with `message`, until it is called without one. Answers how many it
        // has refused so far.
        "refuse-sockets": ({ message = "" }) => {
            traffic.socketRefusal = message;
            return traffic.refusedSockets;
        },

        // Sends any message, as `event` if named, to every device, and answers how many listen.
        push: ({ message, event = "push" }) => {
            if (message !== undefined) push.io.emit(event, message);
            return push.io.sockets.sockets.size;
        },

        // `turnTime`, `botWait` and `seed`, for the rooms to come.
        "rooms/config": (settings) => void Object.assign(rooms.settings, settings),
        room: ({ iUserId }) => {
            const room = rooms.of(accountFor(iUserId));
            return room && inspect(room);
        },
        // `tokens` gives seats their four positions, and `dice` lists the next rolls.
        "room/arrange": ({ iUserId, tokens = {}, dice = [] }) => {
            const { match } = rooms.of(accountFor(iUserId));
            for (const [seat, positions] of Object.entries(tokens))
                match.board.arrange(Number(seat), positions);
            match.presetRolls = dice;
        },
    };
}

export function testControls(services) {
    const traffic = new Traffic();
    const routes = express.Router();
    services.sockets.io.use((socket, next) => traffic.admitSocket(next));
    services.sockets.io.on("connection", (socket) => {
        socket.use((packet, next) => traffic.interceptSocket(packet, next));
        socket.on("test-echo", (values, ack) => ack(...values));
    });
    for (const [name, control] of Object.entries(controlsOf(services, traffic))) {
        routes.post(`/test/${name}`, express.json({ limit: Infinity }), (request, response) => {
            response.json(control(request.body) ?? null);
        });
    }
    return routes.use((request, response, next) => traffic.intercept(request, response, next));
}
