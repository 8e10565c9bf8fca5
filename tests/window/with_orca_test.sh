#!/usr/bin/env bash
# Plays a short game by keys with the screen reader Orca listening, and checks what Orca
# says, in order: the focus reaching the text boxes by name, puzzle 1 set, a piece placed
# without leaving its cell, a miss, the answer shown and hidden, the count and the clock
# read as the focus reaches them, the rest of the solve and the win with its time, and
# never the clock's tick; then puzzle 2 solved from Orca's words alone, by the lines key.
#
# Usage: with_orca_test.sh PROGRAM
# Everything runs apart from the machine's own desktop: a session bus and an accessibility
# bus of the test's own, a private X screen, and Orca with its settings in a temporary
# home. Nothing is heard: Orca logs each utterance before it hands it to a speech server,
# and here it finds none to start. Exits 77 (skipped, for CTest) where Orca is not
# installed.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 PROGRAM" >&2; exit 2; }

if ! command -v orca >/dev/null 2>&1; then
    echo "SKIP: Orca is not installed (Debian package orca)"
    exit 77
fi
for tool in xdotool dbus-run-session Xvfb; do
    command -v "$tool" >/dev/null 2>&1 || { echo "FAIL: $tool is missing" >&2; exit 1; }
done

# Every program started here, Orca's speech server and settings included, finds its home,
# its settings and its runtime files in a temporary folder; the buses are the test's own.
if [ "${ORCA_TEST_INSIDE:-}" != 1 ]; then
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    mkdir -p "$work/home" "$work/config" "$work/data" "$work/cache" "$work/runtime" "$work/orca"
    chmod 700 "$work/runtime"
    status=0
    env -u AT_SPI_BUS_ADDRESS -u DBUS_SESSION_BUS_ADDRESS -u DISPLAY -u WAYLAND_DISPLAY \
        ORCA_TEST_INSIDE=1 ORCA_TEST_WORK="$work" \
        HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
        XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/runtime" \
        GSETTINGS_BACKEND=memory LANG=C.UTF-8 LANGUAGE= LC_ALL= \
        dbus-run-session -- bash "$0" "$@" || status=$?
    exit "$status"
fi

program=$1
work=$ORCA_TEST_WORK
log=$work/speech.log
source "$(dirname "$0")/../../scripts/xvfb.sh"

launcher="" orca_pid="" game=""
# Whether a process started here still runs: one that has ended is a zombie until reaped.
running() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    stat=${stat##*) }
    [ "${stat:0:1}" != Z ]
}
# Asked to stop, a program has a few seconds; Orca blocked on a bus does not heed it.
stop() {
    [ -n "$1" ] || return 0
    kill "$1" 2>/dev/null || true
    local waited=0
    while running "$1" && [ "$waited" -lt 50 ]; do
        sleep 0.1
        waited=$((waited + 1))
    done
    kill -9 "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}
cleanup() {
    stop "$game"
    stop "$orca_pid"
    stop "$launcher"
    stop_xvfb
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    echo "--- what Orca said:" >&2
    spoken >&2 || true
    cat "$work/orca.out" >&2 || true
    echo "--- the end of Orca's debug log:" >&2
    tail -n 60 "$work/orca-debug.log" >&2 || true
    # On a heavily loaded machine a healthy bus may greet too late, and the game then starts
    # without screen readers: that, not Orca, is the cause.
    if [ -n "$game" ] && grep "does not answer" "$work/game.log" >/dev/null 2>&1; then
        echo "FAIL: the game switched screen readers off, its bus having not greeted in time:" >&2
        grep "does not answer" "$work/game.log" >&2
    fi
    if [ -n "$game" ] && [ -s "$work/game.log" ]; then
        echo "--- what the game printed:" >&2
        cat "$work/game.log" >&2
    fi
    exit 1
}

# Each utterance, one a line, in the order Orca spoke them; a key's echo ends with its voice.
spoken() {
    sed -n "s/^SPEECH OUTPUT: '\(.*\)'\( voice=[a-z]*\| {.*}\)\?$/\1/p" "$log" 2>/dev/null
}

# The utterances are read in order: `heard` waits until an utterance after the last one
# matched so far matches the extended regular expression, and moves past it.
heard_so_far=0
heard() {
    local pattern=$1 deadline=$((SECONDS + 20)) line
    while [ "$SECONDS" -lt "$deadline" ]; do
        line=$(spoken | tail -n +"$((heard_so_far + 1))" | grep -n -m 1 -E -- "$pattern" || true)
        if [ -n "$line" ]; then
            heard_so_far=$((heard_so_far + ${line%%:*}))
            return 0
        fi
        [ -z "$game" ] || running "$game" || fail "the game stopped"
        running "$orca_pid" || fail "Orca stopped"
        sleep 0.1
    done
    fail "Orca did not say /$pattern/ after utterance $heard_so_far"
}

# Waits until an utterance after the first `since` ones matches, read in any order with
# those `heard` moves past.
said_since() {
    local since=$1 pattern=$2 deadline=$((SECONDS + 20))
    until spoken | tail -n +"$((since + 1))" | grep -E -- "$pattern" >/dev/null; do
        [ "$SECONDS" -lt "$deadline" ] || fail "Orca did not say /$pattern/ after utterance $since"
        sleep 0.1
    done
}

# A notification is spoken as its role and its text: "notification ヤマセミ。". Each one
# the game tells is expected in turn: none may come that the test does not await.
notifications=0
told() {
    heard "^notification $1\$"
    notifications=$((notifications + 1))
}

key() {
    xdotool key --delay 0 "$@"
}

start_xvfb 1024x768
/usr/libexec/at-spi-bus-launcher 2>/dev/null &
launcher=$!
# Orca keeps what it says in its speech log, which it holds in memory for its own tests:
# loaded first by Orca's Python, this sends that log to a file too, a line as it is said.
# Orca's debug log says the same, but reaches its file only in blocks.
mkdir -p "$work/python"
cat >"$work/python/sitecustomize.py" <<'PYTHON'
import logging
import os

_handler = logging.FileHandler(os.environ["ORCA_TEST_SPEECH_LOG"], encoding="utf-8")
_handler.setFormatter(logging.Formatter("%(message)s"))
logging.getLogger("speech").addHandler(_handler)
PYTHON
# Orca will not start beside another Orca of the same user, which it looks for with pgrep,
# and --replace would kill the player's own screen reader. On its own buses and X screen
# this Orca is alone: here pgrep finds no other.
mkdir -p "$work/bin"
printf '#!/bin/sh\nexit 1\n' >"$work/bin/pgrep"
chmod +x "$work/bin/pgrep"
# With no speech server to start, Orca speaks to nobody and still logs every utterance.
PATH="$work/bin:$PATH" PYTHONPATH="$work/python" ORCA_TEST_SPEECH_LOG="$log" \
    SPEECHD_CMD=/bin/false SPEECHD_ADDRESS="unix_socket:$work/runtime/no-speech-server" \
    orca --user-prefs "$work/orca" --debug-file="$work/orca-debug.log" >"$work/orca.out" 2>&1 &
orca_pid=$!
heard "^Screen reader on\.$"

# On X11, xkbcommon copies a counted string of the keymap with strndup, which is right,
# but AddressSanitizer's strict string checks read it as one ended by NUL.
if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
fi
# Qt turns its screen-reader bridge on by itself, seeing that a screen reader runs.
QT_QPA_PLATFORM=xcb "$program" >"$work/game.log" 2>&1 &
game=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$game" | head -n 1) ||
    fail "the game's window did not appear"
# Qt's bridge joins the accessibility bus a moment after the program starts. Without a
# window manager nothing gives the window the keyboard: the test does, once the game is
# on the bus, so that Orca sees the window become the active one.
deadline=$((SECONDS + 20))
until orca --list-apps 2>/dev/null | grep "pid: *$game " >/dev/null; do
    if grep "does not answer" "$work/game.log" >/dev/null; then
        fail "the game said its bus did not answer, so it never joined the accessibility bus"
    fi
    [ "$SECONDS" -lt "$deadline" ] || fail "the game never joined the accessibility bus"
    running "$game" || fail "the game stopped"
    sleep 0.2
done
xdotool windowfocus --sync "$window"
heard "^盤面 1行1列 image\.$"
heard "^空き\.$"

# Tab reaches the text boxes by name, the empty miss count first; back to the board.
key Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab
heard "^問題番号 text\.$"
# Moving by word and by character in the box: Orca asks the box for the word and the
# character at the caret, which it says, and the game answers at once.
key ctrl+a 3
heard "^3 ?$"
key ctrl+Left
heard "^3 ?$"
key Right Left
heard "^3 ?$"
key ctrl+a 1
heard "^1 ?$"
key Tab
heard "^お手つき回数 text\.$"
key Tab
heard "^時間 text\.$"
key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab \
    shift+Tab shift+Tab shift+Tab
heard "^盤面 1行1列 image\.$"

# Puzzle 1 set from its button: the board's given pieces, the count and the reminder.
key Tab
heard "^問題セット push button\.$"
key space
told "盤面 2行4列 タカ、盤面 3行4列 ヤマセミ、盤面 4行3列 カワセミ。お手つき回数 0。お手つきは１０回までです。"
key shift+Tab
heard "^盤面 1行1列 image\.$"

# The third tile's bird chosen and placed without leaving the cell; then the filled
# cell pressed again, a miss.
key 3
told "選択した写真 ヤマセミ。"
key Return
told "ヤマセミ。"
key Return
told "お手つき回数 1。"

# The answer shown and hidden again from its button.
key Tab Tab Tab Tab Tab Tab
heard "^解答を見る push button\.$"
key space
told "解答を表示しました。"
key space
told "解答を隠しました。"

# Tab reaches the count and the clock with what they hold, read before or after the name.
key Tab Tab Tab
heard "^問題番号 text\.$"
tabbed_from=$heard_so_far
key Tab
heard "^お手つき回数 text\.$"
said_since "$tabbed_from" "^1( selected\.?)?$"
tabbed_from=$heard_so_far
key Tab
heard "^時間 text\.$"
# The clock runs: a tick as the box is reached rewrites the time while Orca reads it.
said_since "$tabbed_from" "^ ?0: ?0:"
key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab \
    shift+Tab shift+Tab
heard "^盤面 1行1列 image\.$"
solving_from=$heard_so_far

# The rest of the solve, cell by cell: the key that moves onto the cell, the cell, and the
# tile of its piece with its bird ("-" on the given cells). The tile is told as it is chosen
# where another was, and the bird as it is placed. Each is heard before the next key, as a
# player would: told faster than Orca speaks, only the last would be said.
solve=(
    "Right 1行2列 1 タカ" "Right 1行3列 2 フクロウ" "Right 1行4列 4 カワセミ"
    "Down 2行4列 - -" "Left 2行3列 3 ヤマセミ" "Left 2行2列 4 カワセミ"
    "Left 2行1列 2 フクロウ" "Down 3行1列 4 カワセミ" "Right 3行2列 2 フクロウ"
    "Right 3行3列 1 タカ" "Right 3行4列 - -" "Down 4行4列 2 フクロウ" "Left 4行3列 - -"
    "Left 4行2列 3 ヤマセミ" "Left 4行1列 1 タカ"
)
chosen=3
for step in "${solve[@]}"; do
    read -r move cell tile bird <<<"$step"
    key "$move"
    heard "^盤面 $cell image\.$"
    [ "$tile" != - ] || continue
    key "$tile"
    if [ "$tile" != "$chosen" ]; then
        told "選択した写真 $bird。"
        chosen=$tile
    fi
    key Return
    if [ "$cell" != 4行1列 ]; then
        told "$bird。"
    fi
done
# The last piece wins the game.
told "タカ。正解です。時間は[ 0-9]+:[ 0-9]+:[ 0-9]+でした。"

# The clock ticked all through the solve, its box not focused: no time is spoken but the
# one the win states.
if spoken | tail -n +"$((solving_from + 1))" | grep -E "[0-9]+: *[0-9]+: *[0-9]+" |
    grep -v "正解です。" >/dev/null; then
    fail "Orca spoke the clock's tick"
fi
# Orca speaks what the game tells as soon as it can: by now it has said all of it.
if [ "$(spoken | grep -c "^notification ")" -ne "$notifications" ]; then
    fail "Orca spoke notifications beyond the $notifications expected"
fi

# Puzzle 2 solved from what Orca says alone, as a blind player would: the tiles' birds heard
# as Tab passes them, the board heard as the puzzle is set, and then, cell by cell, the
# lines key's words: every line through the cell, with the birds it holds and lacks. A bird
# is placed only where the lines leave exactly one; round and round until the win is told.
heard_text() { spoken | sed -n "${heard_so_far}p"; }
key Up Up Up
heard "^盤面 1行1列 image\.$"
key Tab
heard "^問題セット push button\.$"
tile_birds=()
for _ in 1 2 3 4; do
    key Tab
    heard "^.+の写真 image\.$"
    name=$(heard_text)
    tile_birds+=("${name%の写真 image.}")
done
key Tab Tab
heard "^問題番号を一つ上げる push button\.$"
key space
told "問題番号 2。"
key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
heard "^問題セット push button\.$"
key space
told "(盤面 [1-4]行[1-4]列 [^、。]+、)*盤面 [1-4]行[1-4]列 [^、。]+。お手つき回数 0。お手つきは１０回までです。"
board=$work/board
printf '空き\n%.0s' $(seq 16) >"$board"
set_sentence=$(heard_text)
while read -r row column bird; do
    sed -i "$(((row - 1) * 4 + column))s/.*/$bird/" "$board"
done < <(grep -oE "盤面 [1-4]行[1-4]列 [^、。]+" <<<"${set_sentence#notification }" |
    sed -E 's/盤面 ([1-4])行([1-4])列 (.+)/\1 \2 \3/')
key shift+Tab
heard "^盤面 1行1列 image\.$"
key s
told "選択した写真 ${tile_birds[0]}。お手つき回数 0。時間 [ 0-9:]+。空きは 13。"

# Forth along the rows and back, each move to a neighbouring cell.
path=(11 12 13 14 24 23 22 21 31 32 33 34 44 43 42 41)
forth=(Right Right Right Down Left Left Left Down Right Right Right Down Left Left Left)
back=(Left Left Left Up Right Right Right Up Left Left Left Up Right Right Right)
chosen_bird=${tile_birds[0]}
empty=$(grep -c '^空き$' "$board")
at=0 step=1 placed_in_round=0
while true; do
    row=${path[$at]:0:1} column=${path[$at]:1:1}
    if [ "$(sed -n "$(((row - 1) * 4 + column))p" "$board")" = 空き ]; then
        key l
        told "${row}行${column}列。.*"
        lines=$(heard_text)
        candidates=$(python3 "$(dirname "$0")/heard_lines.py" "$board" "$row" "$column" \
            "${lines#notification }" "${tile_birds[@]}") || fail "the lines of ${row}行${column}列 were not as heard"
        if [ "$(grep -c . <<<"$candidates")" -eq 1 ]; then
            bird=$candidates
            for tile in 1 2 3 4; do
                if [ "${tile_birds[$((tile - 1))]}" = "$bird" ]; then
                    break
                fi
            done
            key "$tile"
            if [ "$bird" != "$chosen_bird" ]; then
                told "選択した写真 $bird。"
                chosen_bird=$bird
            fi
            key Return
            empty=$((empty - 1))
            if [ "$empty" -eq 0 ]; then
                told "$bird。正解です。時間は[ 0-9]+:[ 0-9]+:[ 0-9]+でした。"
                break
            fi
            told "$bird。"
            sed -i "$(((row - 1) * 4 + column))s/.*/$bird/" "$board"
            placed_in_round=1
        fi
    fi
    # At either end of the path the round is over: it turns back, or fails where it placed nothing.
    if [ $((at + step)) -lt 0 ] || [ $((at + step)) -ge ${#path[@]} ]; then
        if [ "$placed_in_round" -eq 0 ]; then
            fail "a whole round of the board left no cell with a single bird"
        fi
        placed_in_round=0
        step=$((-step))
    fi
    if [ "$step" -eq 1 ]; then
        key "${forth[$at]}"
    else
        key "${back[$((at - 1))]}"
    fi
    at=$((at + step))
    heard "^盤面 ${path[$at]:0:1}行${path[$at]:1:1}列 image\.$"
done
echo "Puzzle 2 solved from Orca's words alone"

# Orca speaks what the game tells as soon as it can: by now it has said all of it.
if [ "$(spoken | grep -c "^notification ")" -ne "$notifications" ]; then
    fail "Orca spoke notifications beyond the $notifications expected"
fi
echo "Orca said each change of the game, in order ($heard_so_far utterances)"
