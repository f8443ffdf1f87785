import { spawn } from "node:child_process";
import { once } from "node:events";
import { Agent, request } from "node:http";
import { createInterface } from "node:readline";
import { text } from "node:stream/consumers";
import { fileURLToPath } from "node:url";

const PROGRAM = fileURLToPath(new URL("../../devserver/main.js", import.meta.url));
const OK = 200;
// Shorter than the server's, so that no request meets a connection that is just closing.
const IDLE_CONNECTION_TIME = 1000;

// A development server with its test controls. It never outlives this process.
export class Server {
    url;
    #process;
    #agent = new Agent({ keepAlive: true, timeout: IDLE_CONNECTION_TIME });

    async start(dataFile, speed) {
        const options = ["--data", dataFile, "--test", "--attached", "--speed", speed];
        this.#process = spawn(process.execPath, [PROGRAM, ...options], {
            stdio: ["pipe", "pipe", "inherit"],
        });
        const { value } = await createInterface(this.#process.stdout)[Symbol.asyncIterator]().next();
        if (!value) throw new Error("the server did not start");
        this.url = value.split(" ").at(-1);
    }

    stop() {
        this.#agent.destroy();
        this.#process?.kill("SIGKILL");
    }

    async control(name, body = {}) {
        const options = {
            method: "POST",
            agent: this.#agent,
            headers: { "Content-Type": "application/json" },
        };
        const sent = request(`${this.url}/test/${name}`, options).end(JSON.stringify(body));
        const [response] = await once(sent, "response");
        const answer = await text(response);
        if (response.statusCode !== OK) throw new Error(`the control "${name}" failed: ${answer}`);
        return JSON.parse(answer);
    }

    async profiles() {
        return (await this.control("accounts")).map((account) => account.profile);
    }

    async profile({ userId }) {
        return (await this.profiles()).find(({ _id }) => _id === userId);
    }

    // The player's latest room, if he has had one.
    async room({ userId }) {
        const { oData, ...totals } = (await this.control("room", { iUserId: userId })) ?? {};
        return oData && { ...oData, ...totals };
    }

    // The cheapest room of a kind, with its `place` in the game's fee chooser.
    async offer({ type, variant, seats }) {
        const headers = { Authorization: await this.control("token") };
        const { response } = await (
            await fetch(`${this.url}/api/game/showRooms/${type}`, { headers })
        ).json();
        return response
            .filter(({ nMaxPlayer }) => type === "private" || nMaxPlayer === seats)
            .sort((a, b) => a.nFee - b.nFee)
            .map((offer, place) => ({ ...offer, place }))
            .find(({ eVariation }) => eVariation === variant);
    }
}
