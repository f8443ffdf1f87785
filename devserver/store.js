import { existsSync, mkdirSync, readFileSync, renameSync, writeFileSync } from "node:fs";
import { dirname } from "node:path";

const OWNER_ONLY = 0o600;

function read(file) {
    try {
        return JSON.parse(readFileSync(file, "utf8"));
    } catch (error) {
        // Starting empty would overwrite what may still be rescued.
        throw new Error(`cannot read ${file}: ${error.message}`);
    }
}

// All that outlives the process, in one JSON file.
export class Store {
    #file;

    constructor(file) {
        this.#file = file;
        this.data = existsSync(file) ? read(file) : {};
        mkdirSync(dirname(file), { recursive: true });
    }

    // However the process ends, the file is either the old one or the new one.
    save() {
        const draft = `${this.#file}.new`;
        writeFileSync(draft, JSON.stringify(this.data, null, 2), { mode: OWNER_ONLY });
        renameSync(draft, this.#file);
    }
}
