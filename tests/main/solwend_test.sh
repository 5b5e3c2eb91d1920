#!/usr/bin/env bash
# Runs the solwend binary in a fresh data folder and checks what it leaves there.
set -euo pipefail
mode="$1"
bin="$2"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
export SOLWEND_DATA_DIR="$dir"
unset DISPLAY WAYLAND_DISPLAY

fail() { echo "FAIL: $*" >&2; exit 1; }

# Every line of a log file is one of our log lines: time, level (with team), tags, message.
check_format() {
  local file="$1"
  [ -s "$file" ] || fail "$file is missing or empty"
  local bad
  # A line made off the main thread (at shut-down, say) has no time stamp; a run of one line is folded into a count.
  bad="$(grep -Ev '^(\[[0-9,]+\.[0-9]{3}\])?\[(DEBUG|INFO|WARNING|ERROR|FATAL)(@[A-Z_]+)?\](\[[^]]*\])*( .*)?$' "$file" |
    grep -Ev '^… repeated [0-9]+ times?$' || true)"
  [ -z "$bad" ] || fail "$file has lines in another format: $bad"
  for want in '\]\[INFO\]\[Code\]\[Application\] UpdateManager: awake$' '\]\[INFO\]\[Code\]\[Application\] Log: awake$' \
              '\]\[INFO\] Operating System: ' '\]\[INFO\] 	System specs: .* - #[0-9]+ \([0-9]+\)$' \
              '\]\[INFO\] 	Device specs: .* \[([0-9a-f]{32}|n/a)\]$' \
              '\]\[INFO\] 	Graphic specs: [0-9]+:.* - [0-9]+:.* \([0-9]+MB, Shader Level [0-9]+\)$' \
              '\]\[INFO\]\[Code\]\[Application\] Log: destroy$'; do
    grep -Eq "$want" "$file" || fail "$file has no line matching $want"
  done
  if [ -s /etc/machine-id ] && grep -qF "$(cat /etc/machine-id)" "$file"; then
    fail "$file holds the machine identifier in the clear"
  fi
}

case "$mode" in
  script)
    cat >"$dir/gallery.txt" <<'SCRIPT'
# clicks, types and screenshots the widget gallery
screenshot before.png
click "Press me"
wait-for "Clicks: 1"
click InputField
type Ada of the Reach
drag Slider/Handle Slide Area/Handle 60 0
scroll List Panel/Scroll View -3
screenshot after.png
dump-tree tree.txt
SCRIPT
    (cd "$dir" && "$bin" --widget-gallery --script gallery.txt >/dev/null 2>"$dir/err.txt") || fail "a good script exited with $?: $(cat "$dir/err.txt")"
    for f in before.png after.png; do
      [ "$(head -c 8 "$dir/$f" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "$f is not a PNG"
    done
    cmp -s "$dir/before.png" "$dir/after.png" && fail "the script's input changed nothing on the screen"
    grep -q 'text="Ada of the Reach"' "$dir/tree.txt" || fail "the typed name is not in the tree"
    printf 'click "Press me"\nclick "No such button"\nscreenshot never.png\n' >"$dir/bad.txt"
    rc=0
    (cd "$dir" && "$bin" --widget-gallery --script bad.txt >/dev/null 2>"$dir/err.txt") || rc=$?
    [ "$rc" -ne 0 ] || fail "a script naming a missing widget exited 0"
    grep -q 'line 2: click: no widget "No such button"' "$dir/err.txt" || fail "unclear message: $(cat "$dir/err.txt")"
    [ ! -e "$dir/never.png" ] || fail "the script went on after the failure"
    ;;
  hud-script)
    # A solo game's turns played through the HUD alone by the fixture script.
    fixture="$(cd "$(dirname "$0")" && pwd)/fixtures/hud_solo_turns.script"
    (cd "$dir" && "$bin" --new-game 1 17 --script "$fixture" >/dev/null 2>"$dir/err.txt") || fail "the HUD script exited with $?: $(cat "$dir/err.txt")"
    for f in hud-generation-start hud-log-open hud-payment; do
      [ "$(head -c 8 "$dir/$f.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "$f.png is not a PNG"
    done
    ;;
  shortcut-script)
    # The program's shortcuts pressed in a game of three seats by the fixture script, to the main menu.
    fixture="$(cd "$(dirname "$0")" && pwd)/fixtures/hud_shortcuts.script"
    (cd "$dir" && "$bin" --new-game 3 9 --script "$fixture" >/dev/null 2>"$dir/err.txt") || fail "the shortcut script exited with $?: $(cat "$dir/err.txt")"
    [ "$(head -c 8 "$dir/shortcuts-action-popup.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "shortcuts-action-popup.png is not a PNG"
    ;;
  keyboard-turn-script)
    # A game of three seats by the fixture script: the human seat's first turn by the keys alone, from the corporation
    # to the end of the turn, the tile placed by the board's cell cursor.
    fixture="$(cd "$(dirname "$0")" && pwd)/fixtures/keyboard_turn.script"
    (cd "$dir" && "$bin" --new-game 3 9 --script "$fixture" >/dev/null 2>"$dir/err.txt") || fail "the keyboard script exited with $?: $(grep -v '^ALSA' "$dir/err.txt")"
    grep -q 'Player 1 plays the card 4$' "$dir/Player.log" || fail "the card chosen by the keys was not played"
    grep -Eq 'Place tile Greenery on id 22$' "$dir/Player.log" || fail "the greenery was not placed on the cell the keys chose"
    # awk reads the whole log: a grep -q ending early would cut off a writer in a pipe (pipefail).
    awk '/Place tile Greenery on id 22$/ { placed = 1 } placed && /Playing \(.*\) EndTurnPlayerAction/ { ended = 1 }
         END { exit !ended }' "$dir/Player.log" || fail "the turn was not ended by the keys"
    grep -q 'Message Popup/LeaveGameConfirm' "$dir/Player.log" || fail "Esc did not ask whether to leave the game"
    [ "$(head -c 8 "$dir/keys-placement.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "keys-placement.png is not a PNG"
    ;;
  text-script)
    # A game of five seats with the draft by the fixture script at the size given: every page checked is readable.
    fixture="$(cd "$(dirname "$0")" && pwd)/fixtures/game_text_check.script"
    (cd "$dir" && "$bin" --new-game 5 4 --expansions Draft --size "$3" --script "$fixture" >/dev/null 2>"$dir/err.txt") || fail "the text check script exited with $?: $(grep -v '^ALSA' "$dir/err.txt")"
    ;;
  heat-cell-script)
    # A solo game on Tolvane by the fixture script: a greenery on a cell with a cost, part of it paid with heat on
    # the payment page; the log holds the heat and the money the placement spent.
    fixture="$(cd "$(dirname "$0")" && pwd)/fixtures/solo_heat_cell.script"
    (cd "$dir" && "$bin" --new-game 1 17 -Map Tolvane --script "$fixture" >/dev/null 2>"$dir/err.txt") || fail "the heat cell script exited with $?: $(cat "$dir/err.txt")"
    for f in heat-cell-payment heat-cell-placed; do
      [ "$(head -c 8 "$dir/$f.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "$f.png is not a PNG"
    done
    grep -q 'Hiding ResourcePayment' "$dir/Player.log" || fail "the payment page never closed"
    grep -Eq 'Place tile Greenery on id 46$' "$dir/Player.log" || fail "no greenery on the costly cell"
    # The cell's cost of 4: one heat, then the three money left, spent together by the placement.
    grep -A3 'Place tile Greenery on id 46$' "$dir/Player.log" | grep -Ec 'Set Heat quantity from ([0-9]+) to' >/dev/null || fail "no heat spent on the cell"
    ;;
  inspect-script)
    # A three-seat game by the fixture script: a tap on a lit cell while the game is looked at places nothing, and
    # the banner of the look stays only as long as the look; back from it, the tap places the greenery once and the
    # AI seats play on to the second generation.
    fixture="$(cd "$(dirname "$0")" && pwd)/fixtures/inspect_placement.script"
    (cd "$dir" && "$bin" --new-game 3 9 --script "$fixture" >/dev/null 2>"$dir/err.txt") || fail "the inspection script exited with $?: $(grep -v '^ALSA' "$dir/err.txt" | tail -3)"
    grep -q 'text="Looking at the game' "$dir/inspecting.txt" || fail "no banner while the game is looked at"
    # The rating on the human seat's tab: the first one under its tab in the tree.
    rating() { awk '/Tab_Player_1 \[/ { tab = 1 } tab && /Rating .*text=/ { sub(/.*text="/, ""); sub(/".*/, ""); print; exit }' "$1"; }
    [ "$(rating "$dir/inspecting.txt")" = "TR 20" ] || fail "the tap while looking at the game placed the tile: $(rating "$dir/inspecting.txt")"
    [ "$(rating "$dir/placed.txt")" = "TR 21" ] || fail "the tap after the look placed nothing: $(rating "$dir/placed.txt")"
    if grep -q 'text="Looking at the game' "$dir/placed.txt"; then fail "the banner of the look outlived it"; fi
    [ "$(grep -c 'Place tile Greenery on id 22$' "$dir/Player.log")" = 1 ] || fail "the greenery was not placed once, after the look"
    grep -q 'GameFlow enters NextGeneration state' "$dir/Player.log" || fail "the game stalled before the second generation"
    grep -q 'text="Buy this card for 3 credits?"' "$dir/research-question.txt" || fail "the research question does not say its price"
    ;;
  card-script)
    # A solo game's card decisions played through the card pages by the fixture script, with the Hestrel set-up
    # choice and a trade on an enlarged tile, to the saved result.
    fixture="$(cd "$(dirname "$0")" && pwd)/fixtures/solo_card_decisions.script"
    (cd "$dir" && "$bin" --new-game 1 8 --expansions Hestrel --script "$fixture" >/dev/null 2>"$dir/err.txt") || fail "the card script exited with $?: $(cat "$dir/err.txt")"
    for f in corporation-choice hestrel-setup-choice card-purchase player-cards-by-tag big-card-with-payment card-actions sell-patents \
      hestrel-zoomed-trade hestrel-trade-payment result-page; do
      [ "$(head -c 8 "$dir/$f.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "$f.png is not a PNG"
    done
    grep -q '"ScoreData"' "$dir/Saves/LocalSoloGameSave/LocalSoloGameSave" 2>/dev/null || fail "no solo leaderboard entry was saved"
    ;;
  developer-runs)
    # An AI-only batch: one line per game on the standard output, one report per game in the working
    # directory's parent, exit 0; the batch's settings never reach the user's configuration.
    mkdir -p "$dir/run"
    rc=0
    (cd "$dir/run" && "$bin" -TestAIvsAI -Players 4 -Map 0 -LoopGame 2 -MaxGen 2 >"$dir/out.txt" 2>"$dir/err.txt") || rc=$?
    [ "$rc" -eq 0 ] || fail "the batch exited with $rc: $(tail -5 "$dir/err.txt")"
    [ "$(grep -c '^game [1-3] of 3: 4 AI seats (Easy) on Oskarel, stopped after generation 2, winner ' "$dir/out.txt")" -eq 3 ] ||
      fail "not one line per game: $(cat "$dir/out.txt")"
    [ "$(wc -l <"$dir/out.txt")" -eq 3 ] || fail "the standard output holds more than the games' lines"
    for n in 0 1 2; do
      grep -q '^Total:4$' "$dir/Results$n.txt" || fail "Results$n.txt is not a report of 4 seats"
      grep -q '^Logged actions:$' "$dir/Results$n.txt" || fail "Results$n.txt has no logged actions"
    done
    config="$dir/Saves/BaseConfiguration/Configuration"
    grep -q '"DoAutomaticallyEndTurn":false' "$config" || fail "the batch's automatic end of turn was written to the user's file"
    grep -q '"DoDisableConfirmDialogs":false' "$config" || fail "the batch's confirmations setting was written to the user's file"
    saves="$dir/Saves/LocalGameSave"
    [ "$(ls "$saves" | wc -l)" -eq 2 ] || fail "the last batch game's save was not removed: $(ls "$saves")"
    # Every file and folder the program wrote is its user's alone.
    open="$(find "$dir/Saves" "$dir"/Results*.txt "$dir"/*.log -perm /077 2>/dev/null)"
    [ -z "$open" ] || fail "written readable by others: $open"

    # The save check: the two games left behind reload; a cut-off copy is named damaged; exit 1.
    mkdir -p "$dir/check"
    cp "$saves"/* "$dir/check/"
    first="$(ls "$saves" | head -1)"
    head -c 2000 "$saves/$first" >"$dir/check/cut-off"
    # Neither a FIFO without a writer nor a link to an endless device is read: each is named and refused at once.
    mkfifo "$dir/check/fifo"
    ln -s /dev/zero "$dir/check/zero"
    rc=0
    timeout 300 "$bin" -checksaves "$dir/check" >"$dir/out.txt" 2>"$dir/err.txt" || rc=$?
    [ "$rc" -eq 1 ] || fail "a folder with a damaged save exited with $rc"
    grep -q '^damaged cut-off: it does not load' "$dir/out.txt" || fail "the damaged save is not named: $(cat "$dir/out.txt")"
    grep -q '^damaged fifo: it does not load (.*/fifo is a FIFO, not a regular file)' "$dir/out.txt" ||
      fail "the FIFO is not refused: $(cat "$dir/out.txt")"
    grep -q '^damaged zero: it does not load (.*/zero is a device, not a regular file)' "$dir/out.txt" ||
      fail "the device is not refused: $(cat "$dir/out.txt")"
    [ "$(grep -c '^good Local_' "$dir/out.txt")" -eq 2 ] || fail "the good saves are not named: $(cat "$dir/out.txt")"
    grep -q ': 2 good, 3 damaged, 0 skipped$' "$dir/out.txt" || fail "no summary: $(cat "$dir/out.txt")"
    rm "$dir/check/cut-off" "$dir/check/fifo" "$dir/check/zero"
    rc=0
    "$bin" -checksaves "$dir/check" >"$dir/out.txt" 2>&1 || rc=$?
    [ "$rc" -eq 0 ] || fail "a folder of good saves exited with $rc: $(cat "$dir/out.txt")"
    # Without a folder the data folder's own saves are checked.
    rc=0
    "$bin" -checksaves >"$dir/out.txt" 2>&1 || rc=$?
    [ "$rc" -eq 0 ] && grep -q ': 2 good, 0 damaged, 0 skipped$' "$dir/out.txt" || fail "the data folder's saves: $rc $(cat "$dir/out.txt")"
    mkdir -p "$dir/empty"
    touch "$dir/empty/.hidden"
    rc=0
    "$bin" -checksaves "$dir/empty" >/dev/null 2>&1 || rc=$?
    [ "$rc" -eq 1 ] || fail "a folder without saves exited with $rc"
    rc=0
    "$bin" -checksaves "$dir/none" >/dev/null 2>&1 || rc=$?
    [ "$rc" -eq 2 ] || fail "a missing folder exited with $rc"
    ;;
  run-twice)
    "$bin" -quit-after-frames 2 >/dev/null || fail "first run exited with $?"
    check_format "$dir/Player.log"
    [ ! -e "$dir/Player-prev.log" ] || fail "a first run has no previous log"
    cp "$dir/Player.log" "$dir/first.log"
    "$bin" -quit-after-frames 2 >/dev/null || fail "second run exited with $?"
    check_format "$dir/Player.log"
    cmp -s "$dir/first.log" "$dir/Player-prev.log" || fail "Player-prev.log is not the first run's log"
    ;;
  signal)
    "$bin" >"$dir/out.txt" &
    pid=$!
    for _ in $(seq 100); do
      grep -q "Graphic specs" "$dir/Player.log" 2>/dev/null && break
      sleep 0.05
    done
    kill -TERM "$pid"
    rc=0
    wait "$pid" || rc=$?
    [ "$rc" -eq 0 ] || fail "exit code $rc after SIGTERM"
    check_format "$dir/Player.log"
    grep -q "Operating System: " "$dir/out.txt" || fail "no echo on the standard output"
    ;;
  info)
    # The texts are read whole first: grep -q stops reading at its match, which under pipefail failed the run.
    version="$("$bin" --version)" || fail "--version exited with $?"
    grep -Eq '^solwend [0-9]+\.[0-9]+\.[0-9]+$' <<<"$version" || fail "--version"
    help="$("$bin" --help)" || fail "--help exited with $?"
    grep -q -- '--version' <<<"$help" || fail "--help"
    [ ! -e "$dir/Player.log" ] || fail "--help and --version start nothing"
    grep -q -- '-TestAIvsAI' <<<"$help" || fail "--help lists the developer switches"
    ;;
  bad-args)
    # Each refused command line: its exit status and a word the message must hold (the argument at fault).
    # The last fields are the arguments; "@" stands for the temporary folder.
    touch "$dir/plain-file"
    mkdir "$dir/locked" && chmod 500 "$dir/locked"
    locked=""
    [ "$(id -u)" = 0 ] || locked="2|locked' is not writable|--screenshot @/locked/shot.png"
    while IFS='|' read -r want word args; do
      [ -n "$want" ] || continue
      read -r -a argv <<<"${args//@/$dir}"
      rc=0
      timeout 20 "$bin" "${argv[@]}" >/dev/null 2>"$dir.err" || rc=$?
      [ "$rc" = "$want" ] || fail "solwend ${argv[*]}: exit $rc, not $want"
      grep -qF -- "$word" "$dir.err" || fail "solwend ${argv[*]}: message does not name $word: $(cat "$dir.err")"
    done <<TABLE
2|--bogus-flag|--bogus-flag
2|--quit-after-frames|--quit-after-frames
2|'3x'|--quit-after-frames 3x
2|-5|--quit-after-frames -5
2|99999999999|-quit-after-frames 99999999999
2|shot.jpg|--screenshot @/shot.jpg
2|no-such-folder' does not exist|--screenshot @/no-such-folder/shot.png
2|--screenshot|--screenshot
2|plain-file' is not a folder|--screenshot @/plain-file/shot.png
2|'stray'|stray
2|no page named NoSuchPage|--screenshot-page NoSuchPage @/page.png
2|--screenshot-page needs a value|--screenshot-page BackgroundPage
2|--size: needs WIDTHxHEIGHT|--size 10x10 --screenshot-page BackgroundPage @/page.png
$locked
TABLE
    rm -f "$dir.err"
    chmod 700 "$dir/locked"
    [ ! -e "$dir/Player.log" ] || fail "a refused command line starts nothing"
    ;;
  data-folder)
    # A data folder that is a file, or that cannot be written: a clear error and exit status 1.
    touch "$dir/plain-file"
    rc=0
    SOLWEND_DATA_DIR="$dir/plain-file" "$bin" --quit-after-frames 1 >/dev/null 2>"$dir/err.txt" || rc=$?
    [ "$rc" = 1 ] || fail "a data folder that is a file: exit $rc"
    grep -q "plain-file is not a folder; set SOLWEND_DATA_DIR" "$dir/err.txt" || fail "message: $(cat "$dir/err.txt")"
    rc=0
    SOLWEND_DATA_DIR="$dir/plain-file/sub" "$bin" --quit-after-frames 1 >/dev/null 2>"$dir/err.txt" || rc=$?
    [ "$rc" = 1 ] || fail "a data folder under a file: exit $rc"
    grep -q "plain-file/sub cannot be created; set SOLWEND_DATA_DIR" "$dir/err.txt" || fail "message: $(cat "$dir/err.txt")"
    if [ "$(id -u)" != 0 ]; then
      mkdir "$dir/locked" && chmod 500 "$dir/locked"
      rc=0
      SOLWEND_DATA_DIR="$dir/locked" "$bin" --quit-after-frames 1 >/dev/null 2>"$dir/err.txt" || rc=$?
      chmod 700 "$dir/locked"
      [ "$rc" = 1 ] || fail "an unwritable data folder: exit $rc"
      grep -q "locked is not writable" "$dir/err.txt" || fail "message: $(cat "$dir/err.txt")"
    fi
    "$bin" --quit-after-frames 1 >/dev/null 2>"$dir/err.txt" || fail "a writable data folder: exit $?"
    grep -qF "writing the log to $dir/Player.log" "$dir/err.txt" || fail "no status line for the log"
    # Whatever stands at the write check's name is made afresh: a FIFO holds nothing, a link's file is not emptied.
    mkfifo "$dir/.solwend-write-check"
    timeout 120 "$bin" --quit-after-frames 1 >/dev/null 2>"$dir/err.txt" || fail "a FIFO at the write check: exit $?"
    printf 'kept' >"$dir/linked"
    ln -s "$dir/linked" "$dir/.solwend-write-check"
    "$bin" --quit-after-frames 1 >/dev/null 2>"$dir/err.txt" || fail "a link at the write check: exit $?"
    [ "$(cat "$dir/linked")" = kept ] || fail "the write check emptied the file its name linked to"
    ;;
  screenshot)
    "$bin" --screenshot "$dir/shot.png" >/dev/null 2>"$dir/err.txt" || fail "screenshot exit $?"
    grep -qF "wrote $dir/shot.png and $dir/shot-after.png" "$dir/err.txt" || fail "no status line: $(cat "$dir/err.txt")"
    [ "$(head -c 4 "$dir/shot.png" | tail -c 3)" = PNG ] || fail "shot.png is not a PNG"
    page="$("$bin" --list-pages | sed -n 1p)"
    "$bin" --screenshot-page "$page" "$dir/page.png" >/dev/null 2>"$dir/err.txt" || fail "page screenshot exit $?"
    grep -qF "wrote $dir/page.png" "$dir/err.txt" || fail "no status line for the page: $(cat "$dir/err.txt")"
    ;;
  *) fail "unknown mode $mode" ;;
esac
echo "ok: $mode"
