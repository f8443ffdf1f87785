import { newToken } from "./secrets.js";

export const GOOGLE = "GO";

// Stands in for Google's sign-in: there are no passwords, and the same name is always the same user.
export class Google {
    #users = new Map();

    issueToken(name) {
        const token = newToken();
        this.#users.set(token, { type: GOOGLE, id: name.toLowerCase(), name });
        return token;
    }

    // The user that the token was issued to, if any.
    verify(token) {
        return this.#users.get(token);
    }
}
