#!/usr/bin/env node
// Writes a picture of every screen and popup in each language, to be looked over by eye.
//     node tools/screenshots/main.js [--size WxH] [--notch PIXELS] [--out FOLDER] [--only PATTERN] [--language en|es|ar]
//         [--driver FILE]

import { mkdirSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { parseArgs } from "node:util";
import { Photographer } from "./photographer.js";
import { SCREENS } from "./screens.js";
import { Server } from "../soak/server.js";

const LANGUAGES = { en: "English", es: "Spanish", ar: "Arabic" };
const OPTIONS = {
    size: { type: "string", default: "480x854" },
    notch: { type: "string", default: "0" },
    out: { type: "string", default: "build/screenshots" },
    only: { type: "string", default: "" },
    language: { type: "string" },
    driver: { type: "string", default: "build/tavolux-driver" },
};

// Each language has a server of its own, since some screens need the server's settings changed.
async function photographLanguage(code, options, folder) {
    const server = new Server();
    const missed = [];
    try {
        await server.start(join(folder, `${code}.json`), 1);
        const photographer = new Photographer({
            server,
            folder: join(folder, code),
            language: LANGUAGES[code],
            out: (name) => join(options.out, `${name}.${code}.png`),
            size: options.size,
            notch: options.notch,
            program: options.driver,
        });
        const only = new RegExp(options.only);
        for (const [name, stage] of SCREENS.filter(([screen]) => only.test(screen))) {
            const failure = await photographer.take(name, stage);
            if (failure) missed.push(`${name}.${code}: ${failure}`);
            console.log(`${failure ? "missed" : "took"} ${name}.${code}`);
        }
        await photographer.dismiss();
    } finally {
        server.stop();
    }
    return missed;
}

const { values: options } = parseArgs({ options: OPTIONS });
const languages = options.language ? [options.language] : Object.keys(LANGUAGES);
mkdirSync(options.out, { recursive: true });
const folder = mkdtempSync(join(tmpdir(), "tavolux-screenshots-"));
try {
    const missed = (
        await Promise.all(languages.map((code) => photographLanguage(code, options, folder)))
    ).flat();
    for (const line of missed) console.error(`missed ${line}`);
    console.log(`wrote the screenshots to ${options.out}`);
    process.exitCode = missed.length > 0 ? 1 : 0;
} finally {
    rmSync(folder, { recursive: true, force: true });
}
