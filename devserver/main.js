#!/usr/bin/env node
// A stand-in for the game server and the vendors' back ends. It is not made to face the internet.

import { parseArgs } from "node:util";
import { startServer } from "./server.js";

const USAGE = "usage: main.js --data FILE [--port N] [--host ADDRESS] [--speed N] [--test] [--attached]";
const OPTIONS = {
    data: { type: "string" },
    port: { type: "string", default: "0" },
    host: { type: "string", default: "127.0.0.1" },
    // Runs the rooms' timers this many times faster.
    speed: { type: "string", default: "1" },
    // Adds the controls under /test/, and accepts preset dice.
    test: { type: "boolean" },
    // Stops when standard input ends, which it does even if whoever holds it is killed.
    attached: { type: "boolean" },
};

try {
    const { data, port, host, speed, test, attached } = parseArgs({ options: OPTIONS }).values;
    if (!data || !(Number(speed) > 0)) throw new Error(USAGE);
    const server = await startServer({
        dataFile: data,
        port: Number(port),
        host,
        test,
        speed: Number(speed),
    });

    const stop = () => {
        server.close();
        process.exit();
    };
    process.on("SIGINT", stop).on("SIGTERM", stop);
    if (attached) process.stdin.on("end", stop).resume();
    console.log(`listening on ${server.url}`);
} catch (error) {
    console.error(`devserver: ${error.message}`);
    process.exit(1);
}
