import { Server } from "socket.io";
import { Refusal } from "./http.js";
import { textForAccount } from "./texts.js";

// Pictures are kept as paths, and sent as addresses that work from where this client is.
export function addressedTo(socket, data) {
    const origin = `http://${socket.handshake.headers.host}`;
    return JSON.parse(JSON.stringify(data, (key, value) => (key === "sProPic" ? origin + value : value)));
}

// An acknowledgement is [error, data].
function handle(socket, handler, values) {
    const { account } = socket.data;
    const acknowledge = typeof values.at(-1) === "function" ? values.pop() : () => {};
    try {
        handler(account, values[0] ?? {}, (data) => acknowledge(null, addressedTo(socket, data)));
    } catch (error) {
        const isRefusal = error instanceof Refusal;
        if (!isRefusal) console.error(error);
        acknowledge({ message: textForAccount(account, isRefusal ? error.message : "serverError") }, null);
    }
}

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

    of(account) {
        return this.all.filter((socket) => socket.data.account === account);
    }

    send(account, event, data) {
        for (const socket of this.of(account)) socket.emit(event, addressedTo(socket, data));
    }

    // By event, `handler(account, payload, answer)`, which either answers or throws a refusal.
    serve(handlers) {
        this.io.on("connection", (socket) => {
            for (const [event, handler] of Object.entries(handlers))
                socket.on(event, (...values) => handle(socket, handler, values));
        });
    }

    // A connection does not outlive the login that opened it.
    disconnect(logins) {
        for (const socket of this.all) {
            if (logins.includes(socket.data.login)) socket.disconnect(true);
        }
    }
}
