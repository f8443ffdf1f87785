import { randomBytes, randomInt } from "node:crypto";
import { AVATARS } from "./avatars.js";
import { BOTS } from "./bots.js";
import { digest, newToken } from "./secrets.js";
import { PLAIN_DICE, wearing } from "./skins/catalogue.js";

const STARTING_COINS = 5000;
const STARTING_DIAMONDS = 100;
const ID_BYTES = 12;
const REFER_CODE_LENGTH = 6;
const GUEST_NUMBERS = [1000, 10000];
const LOGINS_PER_ACCOUNT = 10;
// A refresh leaves the latest tokens valid: its reply may be lost, and other requests may be under way.
const TOKENS_PER_LOGIN = 4;

export const GUEST = "G";

function newProfile() {
    const id = randomBytes(ID_BYTES).toString("hex");
    return {
        _id: id,
        sName: `Guest${randomInt(...GUEST_NUMBERS)}`,
        sProPic: AVATARS[randomInt(AVATARS.length)],
        sReferCode: id.slice(-REFER_CODE_LENGTH).toUpperCase(),
        oSocial: { sType: GUEST },
        oInverntory: wearing(PLAIN_DICE),
        nToken: STARTING_COINS,
        nDiamond: STARTING_DIAMONDS,
        n2pGamesWon: 0,
        n2pPlayedGames: 0,
        n4pGamesWon: 0,
        n4pPlayedGames: 0,
    };
}

// An account's `profile` is what its player is sent; the rest stays here. Every change is saved at once.
export class Accounts {
    #store;

    constructor(store) {
        this.#store = store;
        store.data.accounts ??= [];
    }

    get all() {
        return this.#store.data.accounts;
    }

    byId(id) {
        return this.all.find((account) => account.profile._id === id);
    }

    // Sets fields of an account, or of one of its parts.
    change(record, fields) {
        Object.assign(record, fields);
        this.#store.save();
    }

    remove(account) {
        this.all.splice(this.all.indexOf(account), 1);
        for (const other of this.all)
            other.buddies = other.buddies.filter((id) => id !== account.profile._id);
        this.#store.save();
    }

    // --- Finding a player's account ---

    guest(deviceToken) {
        return this.#findOrCreate(digest(`${GUEST}:${deviceToken}`));
    }

    // A provider's user who is new here takes over the device's guest, with all that it has won.
    social({ type, id, name }, deviceToken) {
        const identity = digest(`${type}:${id}`);
        const known = this.#byIdentity(identity);
        if (known) return known;

        const account = this.guest(deviceToken);
        account.identity = identity;
        this.change(account.profile, { sName: name, oSocial: { sType: type } });
        return account;
    }

    #byIdentity(identity) {
        return this.all.find((account) => account.identity === identity);
    }

    #findOrCreate(identity) {
        const known = this.#byIdentity(identity);
        if (known) return known;

        const preferences = { bSound: true, bVibration: true, bChat: true, sLanguage: "English" };
        const account = {
            identity,
            profile: newProfile(),
            preferences,
            pushToken: "",
            buddies: [],
            logins: [],
        };
        this.all.push(account);
        this.#store.save();
        return account;
    }

    // --- Logins: one for each sign-in, with the digests of its tokens ---

    signIn(account) {
        const token = newToken();
        this.change(account, {
            logins: [...account.logins, { tokens: [digest(token)] }].slice(-LOGINS_PER_ACCOUNT),
        });
        return token;
    }

    // The `account` and `login` that a token belongs to, if any.
    authenticate(token) {
        if (typeof token !== "string") return undefined;
        const wanted = digest(token);
        for (const account of this.all) {
            const login = account.logins.find(({ tokens }) => tokens.includes(wanted));
            if (login) return { account, login };
        }
        return undefined;
    }

    refresh(login, presentedToken) {
        const token = newToken();
        const presented = digest(presentedToken);
        const others = login.tokens.filter((other) => other !== presented);
        this.change(login, { tokens: [...others, presented, digest(token)].slice(-TOKENS_PER_LOGIN) });
        return token;
    }

    signOut(account, login) {
        this.change(account, { logins: account.logins.filter((other) => other !== login), pushToken: "" });
    }

    // A device gets the messages of one account only: the last that was signed in on it.
    setPushToken(account, pushToken) {
        for (const other of this.all) if (other.pushToken === pushToken) other.pushToken = "";
        this.change(account, { pushToken });
    }

    // --- Buddies: a player's are ids, of other players and of bots ---

    buddyProfiles(account) {
        return account.buddies.map((id) => this.byId(id)?.profile ?? BOTS.find(({ _id }) => _id === id));
    }

    makeBuddies(account, id) {
        this.#changeBuddies(account, id, (ids, buddy) => [...new Set(ids).add(buddy)]);
    }

    partBuddies(account, id) {
        this.#changeBuddies(account, id, (ids, buddy) => ids.filter((other) => other !== buddy));
    }

    #changeBuddies(account, id, changed) {
        const other = this.byId(id);
        if (other) other.buddies = changed(other.buddies, account.profile._id);
        this.change(account, { buddies: changed(account.buddies, id) });
    }
}
