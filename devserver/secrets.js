import { createHash, randomBytes } from "node:crypto";

const TOKEN_BYTES = 32;

export const newToken = () => randomBytes(TOKEN_BYTES).toString("hex");

// What is stored in a secret's place, so that the data file signs nobody in.
export const digest = (secret) => createHash("sha256").update(secret).digest("hex");
