# shellcheck shell=bash
# One development server for all the windows of ./play. Source it after setup.sh.
# File locks do the counting, since they are let go however their holder ends.

readonly SERVER_FOLDER=${XDG_DATA_HOME:-$HOME/.local/share}/tavolux/server

# The server's input ends when no window is left. It keeps that lock as it stops, so a new window waits for it.
run_server() {
    exec 7>"$SERVER_FOLDER/windows.lock" 2>"$SERVER_FOLDER/errors.log" </dev/null
    # Out of reach of this terminal's Ctrl-C, for the other windows' sake.
    exec setsid node devserver/main.js --data "$SERVER_FOLDER/data.json" --attached < <(exec setsid flock 7 6>&-)
}

start_server_unless_running() (
    exec 5>"$SERVER_FOLDER/starting.lock" 6>"$SERVER_FOLDER/running.lock"
    flock 5
    flock --nonblock 6 || return 0
    read -r _ _ url < <(exec 5>&- 8>&- && run_server) ||
        fail "cannot start the development server: $(<"$SERVER_FOLDER/errors.log")"
    echo "$url" >"$SERVER_FOLDER/url"
)

# Sets `server_url`, and keeps the server running for as long as this process lives.
join_server() {
    mkdir -p "$SERVER_FOLDER"
    {
        flock --shared 8
        # The game must not hold the lock itself: a browser that it opens would inherit it.
        tail --pid=$$ --follow /dev/null &>/dev/null &
        start_server_unless_running
    } 8>"$SERVER_FOLDER/windows.lock"
    # shellcheck disable=SC2034 # Read by the script that sources this one.
    server_url=$(<"$SERVER_FOLDER/url")
}
