// The one place that creates the server's parts and wires them together.

import { once } from "node:events";
import { createServer } from "node:http";
import { fileURLToPath } from "node:url";
import express from "express";
import { Accounts } from "./accounts.js";
import { Google } from "./google.js";
import { answerFailure, refuseUnknownPath, requireLogin } from "./http.js";
import { announceArrivals, inviteRoutes } from "./notices.js";
import { Push } from "./push.js";
import { Bank } from "./rooms/bank.js";
import { buddyRequests } from "./rooms/buddyRequests.js";
import { roomRequests } from "./rooms/requests.js";
import { Rooms } from "./rooms/rooms.js";
import { accountRoutes, signInRoutes } from "./routes/auth.js";
import { gameRoutes } from "./routes/game.js";
import { inventoryRoutes, skinPictureRoutes } from "./routes/inventory.js";
import { menuRoutes } from "./routes/menu.js";
import { packRoutes, priceRoutes } from "./routes/packs.js";
import { profileRoutes } from "./routes/profile.js";
import { adInventory, vendorRoutes } from "./routes/vendor.js";
import { Sockets } from "./sockets.js";
import { Store } from "./store.js";
import { testControls } from "./testControls.js";

const STATIC_FOLDER = fileURLToPath(new URL("static", import.meta.url));
const PLAYER_ROUTES = [
    accountRoutes,
    profileRoutes,
    menuRoutes,
    packRoutes,
    gameRoutes,
    inventoryRoutes,
    inviteRoutes,
];

function createApp(services, test) {
    const app = express();
    // A 304 has no body, and every reply of the API is read.
    app.disable("etag");
    app.use(express.urlencoded({ extended: false }));
    if (test) app.use(testControls(services));
    app.use("/static", express.static(STATIC_FOLDER));
    app.use(skinPictureRoutes());
    app.use("/vendor", vendorRoutes(services), priceRoutes());
    app.use("/api", signInRoutes(services), requireLogin(services.accounts));
    for (const routes of PLAYER_ROUTES) app.use("/api", routes(services));
    return app.use(refuseUnknownPath, answerFailure);
}

export async function startServer({ dataFile, port = 0, host = "127.0.0.1", test = false, speed = 1 }) {
    const store = new Store(dataFile);
    const accounts = new Accounts(store);
    const sockets = new Sockets(accounts);
    const rooms = new Rooms({ sockets, bank: new Bank(store, accounts), speed });
    const push = new Push();
    const ads = adInventory(test);
    const google = new Google();
    const services = { store, accounts, ads, sockets, rooms, push, google, configOverrides: {} };
    sockets.serve(buddyRequests(services));
    sockets.serve(roomRequests({ rooms, test }));
    announceArrivals(services);

    const http = createServer(createApp(services, test));
    // Node would close idle connections, used or not, and a request sent at that very moment would be lost.
    Object.assign(http, { keepAliveTimeout: 0, headersTimeout: 0, requestTimeout: 0 });
    sockets.io.attach(http);
    push.io.attach(http);
    await once(http.listen(port, host), "listening");

    return {
        url: `http://${host}:${http.address().port}`,
        close() {
            rooms.close();
            sockets.io.close();
            push.io.close();
            http.closeAllConnections();
        },
    };
}
