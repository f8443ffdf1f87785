import { Server } from "socket.io";

// The players' Socket.IO connections. Each has its `account` and `login` in `socket.data`.
export class Sockets {
    io = new Server({ transports: ["websocket"], serveClient: false });

    constructor(accounts) {
        this.io.use((socket, next) => {
            const caller = accounts.authenticate(socket.handshake.auth.token);
            if (!caller) return next(new Error("unauthorized"));
            socket.data = caller;
            return next();
        });
    }

    get all() {
        return [...this.io.sockets.sockets.values()];
    }

    // A connection does not outlive the login that opened it.
    disconnect(logins) {
        for (const socket of this.all) {
            if (logins.includes(socket.data.login)) socket.disconnect(true);
        }
    }
}
