// The push service. A device listens on a socket of its own, whoever is signed in on it.

import { Server } from "socket.io";
import { digest } from "./secrets.js";
import { addressedTo } from "./sockets.js";

export class Push {
    io = new Server({ path: "/vendor/push/", transports: ["websocket"], serveClient: false });

    constructor() {
        this.io.on("connection", (socket) => {
            const { device } = socket.handshake.auth;
            if (typeof device !== "string" || !device) return socket.disconnect(true);
            // Derived, so that it outlasts a restart and is of no use for listening in.
            socket.data.token = digest(`push:${device}`);
            return socket.emit("token", socket.data.token);
        });
    }

    // Nothing is kept for a device that is not listening.
    send(token, body, record) {
        for (const socket of this.io.sockets.sockets.values()) {
            if (socket.data.token !== token) continue;
            const payload = JSON.stringify(addressedTo(socket, record));
            socket.emit("push", { notification: { body }, data: { payload } });
        }
    }
}
