import { spawn } from "node:child_process";
import { createInterface } from "node:readline";

const LOG_LINES_KEPT = 80;
// What the scene, the engine and the sanitizers write when something is wrong.
const COMPLAINT = /qrc:|^No (node|child) |^Node .* has no|Sanitizer|runtime error/;

// One `tavolux-driver` process.
export class Driver {
    log = [];
    #complaint;
    #process;
    #exit;
    #answers;

    constructor(program, options) {
        this.#process = spawn(program, options);
        this.#exit = new Promise((resolve) => {
            this.#process.on("close", (code, signal) => resolve(signal ?? code));
            this.#process.on("error", (error) => resolve(error.message));
        });
        // A broken pipe shows as the end of the answers.
        this.#process.stdin.on("error", () => {});
        this.#answers = createInterface(this.#process.stdout)[Symbol.asyncIterator]();
        createInterface(this.#process.stderr).on("line", (line) => this.#note(line));
    }

    async ask(request) {
        this.#process.stdin.write(`${JSON.stringify(request)}\n`);
        const { value, done } = await this.#answers.next();
        if (done) throw new Error(`the game ended with ${await this.#exit}`);
        if (this.#complaint) throw new Error(`the game complained: ${this.#complaint}`);
        return JSON.parse(value);
    }

    async close() {
        this.#process.stdin.end();
        const status = await this.#exit;
        if (status !== 0) throw new Error(`the game ended with ${status}:\n${this.log.join("\n")}`);
    }

    async kill() {
        this.#process.kill("SIGKILL");
        await this.#exit;
    }

    #note(line) {
        if (COMPLAINT.test(line)) this.#complaint ??= line;
        if (this.log.push(line) > LOG_LINES_KEPT) this.log.shift();
    }
}
