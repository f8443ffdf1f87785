import { createHash } from "node:crypto";

// The same labels give the same numbers.
export class Random {
    #label;
    #drawn = 0;

    constructor(...labels) {
        this.#label = labels.join("/");
    }

    below(limit) {
        return createHash("sha1").update(`${this.#label}/${this.#drawn++}`).digest().readUInt32BE() % limit;
    }

    between(least, most) {
        return least + this.below(most - least + 1);
    }

    oneIn(count) {
        return this.below(count) === 0;
    }

    pick(items) {
        return items[this.below(items.length)];
    }

    shuffled(items) {
        const left = [...items];
        return items.map(() => left.splice(this.below(left.length), 1)[0]);
    }
}
