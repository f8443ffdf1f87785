// The one thing that its owner is waiting for. Times are in milliseconds at normal speed.
export class Alarm {
    #speed;
    #timer;

    constructor(speed) {
        this.#speed = speed;
    }

    set(delay, action) {
        this.clear();
        this.#timer = setTimeout(action, delay / this.#speed).unref();
    }

    clear() {
        clearTimeout(this.#timer);
    }
}
