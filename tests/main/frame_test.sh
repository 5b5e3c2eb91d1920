#!/usr/bin/env bash
# The application frame seen from the real program driven by --script, offscreen, from an empty data folder.
set -euo pipefail
mode="$1"
bin="$2"
repo_assets="$3"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
export SOLWEND_DATA_DIR="$dir/data"
mkdir -p "$SOLWEND_DATA_DIR"
export SDL_VIDEODRIVER=offscreen
unset DISPLAY WAYLAND_DISPLAY

fail() { echo "FAIL: $*" >&2; exit 1; }
run() { (cd "$dir" && "$bin" --script "$1" >"$dir/out.txt" 2>"$dir/err.txt") || fail "$1 exited with $?: $(tail -3 "$dir/err.txt")"; }
# The line of a row's value in a dumped tree: the text after the row's name.
row_text() { grep -A "$3" "$2 \[" "$1" | grep -o 'text="[^"]*"' | sed -n "$4p"; }

case "$mode" in
  options-kept)
    # A second language beside the shipped one: the repository's assets with one more small table.
    assets="$dir/assets"
    mkdir -p "$assets/localization/Testish"
    for entry in "$repo_assets"/*; do
      [ "$(basename "$entry")" = localization ] || ln -s "$entry" "$assets/"
    done
    ln -s "$repo_assets/localization/English" "$assets/localization/English"
    cat >"$assets/localization/Testish/Frontend.json" <<'JSON'
{"Entries": {"Menus/Language_English": "Anglais", "Menus/Language_Testish": "Testois", "Menus/Options_Language": "Langue"}}
JSON
    export SOLWEND_ASSETS_DIR="$assets"
    # First run: the next language and the effects volume at about a third, then back to the menu and quit.
    cat >"$dir/change.txt" <<'SCRIPT'
wait-for MainMenuPage/Menu/OptionsButton
click MainMenuPage/Menu/OptionsButton
wait-for OptionPage/Window/LanguageRow/Next
click OptionPage/Window/LanguageRow/Next
click-at 560 154
wait 5
dump-tree changed.txt
click OptionPage/Window/BackButton
wait 10
SCRIPT
    run change.txt
    [ "$(row_text "$dir/changed.txt" LanguageRow 4 1)" = 'text="Langue"' ] || fail "the language did not change at once: $(row_text "$dir/changed.txt" LanguageRow 4 1)"
    volume="$(row_text "$dir/changed.txt" Menus/Options_SoundVolumeRow 12 2)"
    [ "$volume" != 'text="100%"' ] && [ -n "$volume" ] || fail "the effects volume did not change: $volume"
    # Second run: the options page shows both as they were left.
    cat >"$dir/look.txt" <<'SCRIPT'
wait-for MainMenuPage/Menu/OptionsButton
click MainMenuPage/Menu/OptionsButton
wait-for OptionPage/Window/LanguageRow/Next
wait 5
dump-tree kept.txt
SCRIPT
    run look.txt
    [ "$(row_text "$dir/kept.txt" LanguageRow 4 1)" = 'text="Langue"' ] || fail "the second run does not speak the kept language"
    [ "$(row_text "$dir/kept.txt" LanguageRow 4 3)" = 'text="Testois"' ] || fail "the kept language is not shown"
    [ "$(row_text "$dir/kept.txt" Menus/Options_SoundVolumeRow 12 2)" = "$volume" ] || fail "the effects volume was not kept ($volume)"
    grep -q '"Language":"Testish"' "$SOLWEND_DATA_DIR/Saves/BaseConfiguration/Configuration" || fail "the configuration does not hold the language"
    ;;
  developer-gesture)
    # The community hub runs from start-up with no pages; five presses in the top-right corner show its developer
    # tabs in builds with developer tools, and nothing in the others.
    tools="$4"
    cat >"$dir/gesture.txt" <<'SCRIPT'
wait-for MainMenuPage/Menu/OptionsButton
click-at 1250 20
click-at 1250 20
click-at 1250 20
click-at 1250 20
wait 5
dump-tree four.txt
click-at 1250 20
wait 20
dump-tree five.txt
SCRIPT
    run gesture.txt
    log="$SOLWEND_DATA_DIR/Player.log"
    grep -Eq '^ +CommunityHubLayout \[' "$dir/four.txt" || fail "the hub does not run from start-up"
    if grep -q 'ConsoleContent \[' "$dir/four.txt"; then fail "four presses showed the developer tabs"; fi
    if [ "$tools" = ON ]; then
      grep -Eq '^ +ConsoleContent \[' "$dir/five.txt" || fail "the hub does not show the console tab"
      grep -Eq '^ +TabBar \[' "$dir/five.txt" || fail "the hub shows no tab bar"
      grep -q 'Community Hub : show' "$log" || fail "the log does not say the debug pages were shown"
    else
      if grep -q 'ConsoleContent' "$dir/five.txt"; then fail "a build without developer tools showed the developer tabs"; fi
      if grep -q 'Community Hub : show' "$log"; then fail "a build without developer tools showed the debug pages"; fi
    fi
    ;;
  sim-save)
    # A game the simulator played and logged is resumed from its first 40 events as a local save: it loads into
    # the game scene, its board is initialized, its AI seats play on into the next generation, and each view
    # the interface lacks is logged once.
    sim="$4"
    "$sim" -Players 2 -Seed 5 -LogDir "$dir/logs" >"$dir/sim.txt" 2>&1 || fail "the simulator failed: $(tail -3 "$dir/sim.txt")"
    (cd "$dir" && "$bin" --resume-log "$dir/logs/game-5.log" 40 --quit-after-frames 900 >"$dir/out.txt" 2>"$dir/err.txt") ||
      fail "the resumed game exited with $?: $(tail -3 "$dir/err.txt")"
    log="$SOLWEND_DATA_DIR/Player.log"
    grep -q 'Resume: loading the local game' "$log" || fail "the save was not resumed"
    grep -q 'Gamescene .*Loaded.* completely' "$log" || fail "the game scene did not load"
    grep -q 'Board Initialized' "$log" || fail "the board did not report initialized"
    grep -q 'Increment Generation to 2' "$log" || fail "the seats did not play on into the next generation"
    twice="$(grep -o 'no view registered for [A-Za-z_]*' "$log" | sort | uniq -d || true)"
    [ -z "$twice" ] || fail "a missing view is logged more than once: $twice"
    # A record or a log that cannot be used is refused once, with its reason, and the program exits 1: numbers out
    # of their range are never converted, seat counts past a game's are not saved, and nothing is retried a frame.
    record="$dir/logs/game-5.json"
    cp "$record" "$dir/record.json"
    many="$(for i in $(seq 500); do printf '{"seat": %d},' $(((i - 1) % 5 + 1)); done)"
    while IFS='|' read -r says text; do
      [ -n "$says" ] || continue
      printf '%s\n' "${text//@many@/${many%,}}" >"$record"
      rm -rf "$SOLWEND_DATA_DIR/Saves/LocalGameSave"
      rc=0
      (cd "$dir" && timeout 300 "$bin" --resume-log "$dir/logs/game-5.log" 40 --quit-after-frames 900 >"$dir/out.txt" \
        2>"$dir/err.txt") || rc=$?
      [ "$rc" = 1 ] || fail "the record $text exited with $rc"
      grep -qF "solwend: --resume-log refused: " "$dir/err.txt" && grep -qF -- "$says" "$dir/err.txt" ||
        fail "the record $text: $(tail -3 "$dir/err.txt")"
      [ "$(grep -c 'Resume: ' "$log")" = 1 ] || fail "the record $text was refused more than once"
      [ -z "$(ls -A "$SOLWEND_DATA_DIR/Saves/LocalGameSave" 2>/dev/null)" ] || fail "the record $text was saved"
    done <<'TABLE'
the seed 1e+308 is not a whole 32-bit number|{"seed": 1e308, "seats": [{"seat": 1}, {"seat": 2}]}
the seed 9223372036854775808 is not a whole 32-bit number|{"seed": 9223372036854775808, "seats": [{"seat": 1}]}
the seed "5" is not a whole 32-bit number|{"seed": "5", "seats": [{"seat": 1}, {"seat": 2}]}
it has 0 seats, not 1 to 5|{"seed": 5, "seats": []}
it has 500 seats, not 1 to 5|{"seed": 5, "seats": [@many@]}
it has two seats numbered 1|{"seed": 5, "seats": [{"seat": 1}, {"seat": 1}]}
has no number from 1 to 5|{"seed": 5, "seats": [{"seat": 7}, {"seat": 2}]}
has the unknown AI level "Expert"|{"seed": 5, "seats": [{"seat": 1, "level": "Expert"}, {"seat": 2}]}
can't be read (not a JSON object)|[1, 2]
TABLE
    cp "$dir/record.json" "$record"
    mkfifo "$dir/logs/fifo.log"
    rc=0
    (cd "$dir" && timeout 300 "$bin" --resume-log "$dir/logs/fifo.log" 0 --quit-after-frames 900 >"$dir/out.txt" \
      2>"$dir/err.txt") || rc=$?
    [ "$rc" = 1 ] && grep -qF "fifo.log is a FIFO, not a regular file" "$dir/err.txt" ||
      fail "a FIFO for a log exited with $rc: $(tail -3 "$dir/err.txt")"
    ;;
  *) fail "unknown mode $mode" ;;
esac
echo "ok: $mode"
