#!/usr/bin/env bash
# Plays play_on.drive in a window that stays open after the script, and sees that the phone still takes the server's
# messages there, then closes the window as a player does. Run under a display: DRIVER [OUT_FOLDER]
set -euo pipefail
driver=$1
out=${2:-build/drive}
data=$(mktemp -d)
game=
cleanup() {
    if [ -n "$game" ]; then
        kill "$game" 2>/dev/null || true
        wait "$game" 2>/dev/null || true
    fi
    rm -rf "$data"
}
trap cleanup EXIT
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

script=$(dirname "${BASH_SOURCE[0]}")/play_on.drive
"$driver" --window --data "$data" --out "$out" "$script" &
game=$!
# The phone polls every 3 s; a script's boot takes a few, and many more for a sanitized build on a busy machine. Only a
# hang comes near the limit.
record=$data/phone/record.log
for _ in $(seq 3000); do
    grep -q ' push .*challenged you' "$record" 2>/dev/null && break
    kill -0 "$game" 2>/dev/null || fail "the driver ended before its window was closed"
    sleep 0.1
done
grep -q ' push .*challenged you' "$record" || fail "the phone never took the challenge after the script"
# A window closes on SIGTERM as on its close button, and the driver then reports as after any script.
kill -TERM "$game"
status=0
wait "$game" || status=$?
game=
[ "$status" -eq 0 ] || fail "the driver ended with $status after its window was closed"
