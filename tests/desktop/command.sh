#!/usr/bin/env bash
# The game as a command, on a display of its own: how it refuses to start, and how it ends.
set -euo pipefail
game=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
cd "$scratch"

# refuses WORDS COMMAND...: the command ends with status 1 and a message that has those words. On a display it would
# also show the message in a box and wait for that to be closed; with a video driver that shows nothing it must not.
refuses() {
    local words=$1 status=0
    shift
    timeout 60 env SDL_VIDEODRIVER=offscreen "$@" 2>message || status=$?
    [[ $status == 1 ]] && grep -q "^railway: .*$words" message && return
    echo "expected '$words' and status 1, got $status from: $*"
    cat message
    exit 1
}

"$game" --version | grep -q "Orvane Railway [0-9]"
refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER "$game" --data-dir untouched
[[ ! -e untouched ]]
refuses "screen size" "$game" --size large
touch file
refuses "file/data" "$game" --data-dir file/data
cp "$game" without-assets
refuses "assets" ./without-assets --data-dir data

for signal in INT TERM; do
    "$game" --data-dir "$signal" --size 270x480 &
    timeout 60 bash -c "until compgen -G '$signal/*' >/dev/null; do sleep 0.1; done"
    refuses "$signal" "$game" --data-dir "$signal"
    kill "-$signal" $!
    wait $!
done

# Without a window manager, unmapping the window is what minimising comes to. The game must then sleep, and still quit.
"$game" --data-dir hidden --size 270x480 &
window=$(timeout 60 xdotool search --sync --onlyvisible --name "Orvane Railway")
# The store is opened only once the window is complete. One that is unmapped while it is being made counts as shown.
timeout 60 bash -c "until [[ -e hidden/player.db ]]; do sleep 0.1; done"
xdotool windowsize --sync "$window" 300 400 windowunmap --sync "$window"
# Asleep, none of its threads wakes at all, however busy the machine is; awake they switch thousands of times a second.
# A thread may end between the listing and the reading.
wakes() { { cat /proc/$!/task/*/status 2>/dev/null || true; } | awk '/ctxt_switches/ {sum += $2} END {print sum}'; }
is_asleep() { ((after == before)); }
for _ in {1..30}; do
    before=$(wakes)
    sleep 1
    after=$(wakes)
    is_asleep && break
done
is_asleep || { echo "the hidden game did not go to sleep"; exit 1; }
kill $!
wait $!
