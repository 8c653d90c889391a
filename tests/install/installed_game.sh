#!/usr/bin/env bash
# Installs the game into a new prefix and runs it from there, away from the checkout, as a player who installed it
# would. Usage: installed_game.sh BUILD_FOLDER ICON_SIDE...
set -euo pipefail
build=$1
shift
icon_sides=("$@")
prefix=$(mktemp -d)
server=
cleanup() {
    [ -z "$server" ] || kill "$server" 2>/dev/null || true
    rm -rf "$prefix"
}
trap cleanup EXIT
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null
checkout=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cd /

# The programs hold no path of a checkout, this one's or one whose objects the compiler cache handed over. A sanitized
# build, which is never installed for players, keeps lambdas' places in its type names, where the prefix map does not
# reach.
for program in "$prefix"/bin/*; do
    [ -z "${QUILLO_SANITIZED:-}" ] || break
    if grep -qaF "$checkout" "$program" || grep -qaE '/src/(base|engine|platform|programs|quillo|server|tamsel)/' "$program"; then
        fail "$program holds a checkout's path: $(grep -aoE "[^[:space:]]*($checkout|/src/)[[:alnum:]_./-]*" "$program" | head -3)"
    fi
done

# The version comes from the installed settings file.
version=$("$prefix/bin/quillo" --version) || fail "--version: $version"
[[ $version =~ ^Quillo\ [0-9]+\.[0-9]+\.[0-9]+\ \(build\ [0-9]+\)$ ]] || fail "--version said: $version"

# Without a display the game gets as far as the window: its bundled server has read its data by then.
set +e
said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$prefix/bin/quillo" --data "$prefix/player" 2>&1)
status=$?
set -e
[ "$status" -eq 1 ] || fail "without a display the game ended with $status: $said"
[[ $said == *"There is no display to open a window on."* ]] || fail "without a display the game said: $said"
[ -d "$prefix/player/server" ] || fail "the bundled server kept nothing in the data folder"

# Without a home folder the player's data needs --data, which the game says and then honours.
set +e
said=$(env -u HOME -u XDG_DATA_HOME -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/quillo" 2>&1)
status=$?
set -e
[ "$status" -eq 1 ] && [[ $said == "Quillo cannot run: "*"--data"* ]] || fail "without a home folder the game said: $said"
said=$(env -u HOME -u XDG_DATA_HOME -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/quillo" --data "$prefix/homeless" 2>&1) &&
    fail "without a display the game went on"
[[ $said == *"There is no display to open a window on."* ]] || fail "with --data and no home the game said: $said"

# The server by itself serves from the installed data too.
"$prefix/bin/quillo_server" --port 0 >"$prefix/server.log" 2>&1 &
server=$!
for _ in $(seq 100); do
    grep -q '^Serving at http://127.0.0.1:' "$prefix/server.log" && break
    kill -0 "$server" 2>/dev/null || fail "the server stopped: $(cat "$prefix/server.log")"
    sleep 0.1
done
grep -q '^Serving at ' "$prefix/server.log" || fail "the server did not start: $(cat "$prefix/server.log")"
kill "$server"
wait "$server" || fail "the server did not end cleanly on SIGTERM"
server=

# The desktop's entry starts the installed program, with an icon at every size.
entry=$prefix/share/applications/quillo.desktop
grep -qxF "Exec=\"$prefix/bin/quillo\"" "$entry" || fail "the entry does not start the installed game: $(cat "$entry")"
# The desktop tells which entry a window belongs to by its class on X11 and its application id on Wayland, which SDL
# takes from the program's file name.
grep -qxF "StartupWMClass=quillo" "$entry" || fail "the entry names another window class: $(grep StartupWMClass "$entry")"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$entry" || fail "the desktop entry is not valid"
fi
[ -s "$prefix/share/icons/hicolor/scalable/apps/quillo.svg" ] || fail "no scalable icon"
for side in "${icon_sides[@]}"; do
    icon=$prefix/share/icons/hicolor/${side}x${side}/apps/quillo.png
    [ "$(head -c 4 "$icon" 2>/dev/null | od -An -c | tr -d ' ')" = '211PNG' ] || fail "no PNG icon of $side pixels"
done

# The installed game reads its own files, not the checkout's: without them it says so.
rm "$prefix/share/quillo/tamsel/appsettings.json"
if said=$("$prefix/bin/quillo" --version 2>&1); then fail "--version without the settings file said: $said"; fi
[[ $said == "Quillo cannot run: "*appsettings.json* ]] || fail "without the settings file the game said: $said"
