#!/usr/bin/env bash
# Drives the real program's menus with --script from an empty data folder and checks what the games it starts
# leave behind.
set -euo pipefail
mode="$1"
bin="$2"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
export SOLWEND_DATA_DIR="$dir/data"
mkdir -p "$SOLWEND_DATA_DIR"
export SDL_VIDEODRIVER=offscreen
unset DISPLAY WAYLAND_DISPLAY

fail() { echo "FAIL: $*" >&2; exit 1; }
# Games made from the menus take a fixed seed, so that each run deals the same corporations and cards.
run() { (cd "$dir" && "$bin" --menu-seed 1 --script "$1" >"$dir/out.txt" 2>"$dir/err.txt") || fail "$1 exited with $?: $(tail -3 "$dir/err.txt")"; }
save_of() { ls "$SOLWEND_DATA_DIR/Saves/LocalGameSave" 2>/dev/null | sed -n 1p; }
# How often a save holds a text, one field a line. grep -c reads the whole save: a grep -q that stopped at its match
# would cut off tr in the pipe, which pipefail takes for a failure once the save is larger than the pipe's buffer.
save_count() { tr ',' '\n' <"$SOLWEND_DATA_DIR/Saves/LocalGameSave/$1" | grep -cF -- "$2" || true; }

case "$mode" in
  local-game)
    # Main menu, local game, one human and two AIs of different levels, start: the game's HUD shows the three seats.
    cat >"$dir/local.txt" <<'SCRIPT'
wait-for MainMenuPage/Menu/LocalGameButton
click MainMenuPage/Menu/LocalGameButton
wait-for GameCreationPageLocal/Window/Players/AddPlayerObj
click GameCreationPageLocal/Window/Players/AddPlayerObj
click "AI player (easy)"
click "AI player (hard)"
click "Done"
click GameCreationPageLocal/Window/CreateButton
wait-for HUDPage/PlayerTabs/Tab_Player_3
wait-for CorporationSelectionPopup/Window
click Card_-1/SelectButton
wait-for GenericPopup/Window/Buttons/YesButton
click GenericPopup/Window/Buttons/YesButton
wait-for CardSelectionPage/Window/Bottom/DoneButton
click CardSelectionPage/Window/Bottom/DoneButton
wait 900
wait-for HUDPage/PlayerTabs/Tab_Player_1/EndTurnButton
wait 30
dump-tree tree.txt
SCRIPT
    run local.txt
    # The seed draws the order of play: the AI seats drawn before the human's play their turns first (the frames
    # waited cover two AI turns), and the seats' tabs stand in the drawn order.
    log="$SOLWEND_DATA_DIR/Player.log"
    # The opening seat is the one of the first event saved in the action phase.
    first="$(awk '/GameFlow enters Action state/ { action = 1 }
      action && /\[GameState\] ID :/ && match($0, /PlayerLocalID: +[0-9]+/) {
        seat = substr($0, RSTART, RLENGTH); sub(/[^0-9]+/, "", seat); print seat; exit }' "$log")"
    [ -n "$first" ] || fail "the log names no seat opening the first generation"
    top="$(grep -o 'Tab_Player_[0-9]*' "$dir/tree.txt" | head -1)"
    [ "$top" = "Tab_Player_$first" ] || fail "seat $first opens the game, but the first tab is $top"
    grep -q 'text="AI (easy)' "$dir/tree.txt" || fail "no easy AI tab in the HUD"
    grep -q 'text="AI (hard)' "$dir/tree.txt" || fail "no hard AI tab in the HUD"
    grep -q 'New game: loading the local game "Table game"' "$log" || fail "the game was not started from the creation page"
    # The human seat's first decisions go to the card pages of its presenter.
    grep -Eq 'no view registered for IHumanAgentCardPages|Showing CorporationSelectionPopup|Showing CardSelectionPage' "$log" ||
      fail "the human seat's first decision never reached its card pages"
    save="$(save_of)"
    [ -n "$save" ] || fail "the new game left no local save"
    [ "$(save_count "$save" '"m_AgentType":1')" = 2 ] || fail "the save does not hold two AI seats"
    [ "$(save_count "$save" '"m_AILevel":2')" -gt 0 ] || fail "the hard AI is not saved at its level"
    ;;
  solo-game)
    cat >"$dir/solo.txt" <<'SCRIPT'
wait-for MainMenuPage/Menu/SoloGameButton
click MainMenuPage/Menu/SoloGameButton
wait-for GameCreationPageSolo/Window/CreateButton
click GameCreationPageSolo/Window/CreateButton
wait-for HUDPage/PlayerTabs/Tab_Player_1
wait 60
dump-tree tree.txt
SCRIPT
    run solo.txt
    save="$(save_of)"
    [ -n "$save" ] || fail "the solo game left no local save"
    [ "$(save_count "$save" '"GameName":"Solo game"')" -gt 0 ] || fail "the solo game is not named as the page said"
    [ "$(save_count "$save" '"IsDraftUsed":false')" -gt 0 ] || fail "a solo game drafted"
    ;;
  solo-resume)
    # A solo game played into its second generation and left for the main menu is resumed from the resume
    # list in a new run of the program, at the same generation.
    cat >"$dir/play.txt" <<'SCRIPT'
wait-for MainMenuPage/Menu/SoloGameButton
click MainMenuPage/Menu/SoloGameButton
wait-for GameCreationPageSolo/Window/CreateButton
click GameCreationPageSolo/Window/CreateButton
wait-for CorporationSelectionPopup/Window
click SelectButton
wait-for CardSelectionPage/Window/Bottom/DoneButton
click CardSelectionPage/Window/Bottom/DoneButton
wait-for GenericPopup/Window/Buttons/YesButton
click GenericPopup/Window/Buttons/YesButton
wait-for HUDPage/PlayerTabs/Tab_Player_1/EndTurnButton
wait 60
click HUDPage/PlayerTabs/Tab_Player_1/EndTurnButton
wait-for GenericPopup/Window/Buttons/YesButton
click GenericPopup/Window/Buttons/YesButton
wait-for CardSelectionPage/Window/Bottom/DoneButton
click CardSelectionPage/Window/Bottom/DoneButton
wait-for GenericPopup/Window/Buttons/YesButton
click GenericPopup/Window/Buttons/YesButton
wait 120
dump-tree before.txt
click HUDPage/GameOptionsButtons/MenuButton
wait-for HamburgerMenu/Window/MainMenuButton
click HamburgerMenu/Window/MainMenuButton
wait-for GenericPopup/Window/Buttons/YesButton
click GenericPopup/Window/Buttons/YesButton
wait-for MainMenuPage/Menu/ResumeButton
wait 10
SCRIPT
    cat >"$dir/resume.txt" <<'SCRIPT'
wait-for MainMenuPage/Menu/ResumeButton
click MainMenuPage/Menu/ResumeButton
wait-for ResumeGamesPage/Window/GameList
wait 10
dump-tree list.txt
click "Resume"
wait-for HUDPage/PlayerTabs/Tab_Player_1
wait 120
dump-tree after.txt
SCRIPT
    run play.txt
    generation() { grep -A8 'GenerationCounter' "$1" | sed -n 's/.*CounterText.*text="\([0-9]*\)".*/\1/p' | sed -n 1p; }
    before="$(generation "$dir/before.txt")"
    [ "${before:-0}" -ge 2 ] || fail "the solo game did not reach its second generation (${before:-none})"
    run resume.txt
    grep -q 'GameName .*text="Solo game"' "$dir/list.txt" || fail "the resume list does not show the solo game"
    grep -q "GenerationText .*text=\"Generation $before\"" "$dir/list.txt" || fail "the resume list does not show generation $before"
    after="$(generation "$dir/after.txt")"
    [ "$after" = "$before" ] || fail "resumed at generation ${after:-none}, saved at $before"
    ;;
  check-saves)
    # Saves of every kind the program makes, each from its own empty data folder: --new-game, --autoplay-humans
    # stopped mid-game, --resume-log of a simulator's log, and the menus' solo game left waiting on its set-up
    # choice. -checksaves checks every one of them and exits 0; a save of another version is skipped, said, and
    # makes the status 3; a damaged one makes it 1.
    sim="$3"
    made() {
      local name="$1"
      shift
      rm -rf "$SOLWEND_DATA_DIR"
      mkdir -p "$SOLWEND_DATA_DIR"
      (cd "$dir" && timeout 600 "$bin" "$@" >"$dir/out.txt" 2>"$dir/err.txt") || fail "$name exited with $?: $(tail -3 "$dir/err.txt")"
      local save
      save="$(save_of)"
      [ -n "$save" ] || fail "$name left no local save"
      cp "$SOLWEND_DATA_DIR/Saves/LocalGameSave/$save" "$dir/check/$name"
    }
    mkdir -p "$dir/check"
    made new-game --new-game 2 5 --quit-after-frames 600
    made autoplay --autoplay-humans 3 -Players 2 --size 640x360 --quit-after-frames 1500
    grep -q '^solwend: autoplay quit as asked after [0-9]* frames' "$dir/err.txt" ||
      fail "the autoplay did not say it quit: $(tail -3 "$dir/err.txt")"
    "$sim" -Players 2 -Seed 5 -LogDir "$dir/logs" >"$dir/sim.txt" 2>&1 || fail "the simulator failed: $(tail -3 "$dir/sim.txt")"
    made resume-log --resume-log "$dir/logs/game-5.log" 40 --quit-after-frames 600
    cat >"$dir/solo.txt" <<'SCRIPT'
wait-for MainMenuPage/Menu/SoloGameButton
click MainMenuPage/Menu/SoloGameButton
wait-for GameCreationPageSolo/Window/CreateButton
click GameCreationPageSolo/Window/CreateButton
wait-for CorporationSelectionPopup/Window
wait 30
SCRIPT
    made menus --menu-seed 1 --script solo.txt
    for name in new-game autoplay resume-log menus; do
      grep -q '"GameVersionCreated":"[^"]' "$dir/check/$name" || fail "the $name save records no version"
    done
    rm -rf "$SOLWEND_DATA_DIR"
    mkdir -p "$SOLWEND_DATA_DIR"
    check() {
      rc=0
      (cd "$dir" && timeout 900 "$bin" -checksaves "$dir/check" >"$dir/out.txt" 2>"$dir/err.txt") || rc=$?
    }
    check
    [ "$rc" = 0 ] || fail "-checksaves of good saves exited with $rc: $(cat "$dir/out.txt")"
    for name in new-game autoplay resume-log menus; do
      grep -q "^good $name: reloaded [0-9]* events" "$dir/out.txt" || fail "$name was not checked good: $(cat "$dir/out.txt")"
    done
    grep -q ': 4 good, 0 damaged, 0 skipped$' "$dir/out.txt" || fail "no summary: $(cat "$dir/out.txt")"
    # The new-game save as another version would have written it, its digest made again so that only the version
    # differs.
    as-version() {
      local text digest
      text="$(sed 's/"ContentDigest":"[0-9a-f]*",//; s/"GameVersionCreated":"[^"]*"/"GameVersionCreated":"'"$1"'"/' "$dir/check/new-game")"
      digest="$(printf '%s' "$text" | sha256sum | cut -c1-64)"
      printf '%s' "$text" | sed "s/\"CorporationCardsDrawType\"/\"ContentDigest\":\"$digest\",&/" >"$dir/check/$2"
    }
    # A save that records no version is checked like the others, never skipped for it.
    as-version "" unversioned
    check
    [ "$rc" = 0 ] && grep -q "^good unversioned: reloaded [0-9]* events" "$dir/out.txt" &&
      grep -q ': 5 good, 0 damaged, 0 skipped$' "$dir/out.txt" || fail "the unversioned save: $rc $(cat "$dir/out.txt")"
    as-version 0.0.1 older
    check
    [ "$rc" = 3 ] || fail "-checksaves with a skipped save exited with $rc: $(cat "$dir/out.txt")"
    grep -q '^skipped older: made by version 0.0.1' "$dir/out.txt" && grep -q ': 5 good, 0 damaged, 1 skipped$' "$dir/out.txt" ||
      fail "the older save: $(cat "$dir/out.txt")"
    head -c 300 "$dir/check/menus" >"$dir/check/cut"
    check
    [ "$rc" = 1 ] && grep -q '^damaged cut: it does not load' "$dir/out.txt" || fail "a damaged save: $rc $(cat "$dir/out.txt")"
    ;;
  check-saves-data-folder)
    # -checksaves over the data folder's own saves: start-up moves a damaged save aside before the check lists the
    # folder, and the check still counts and names it, with where it is kept, and exits 1. Cases: a damaged save
    # beside a good one, and a damaged save alone.
    (cd "$dir" && timeout 600 "$bin" --new-game 2 5 --quit-after-frames 600 >"$dir/out.txt" 2>"$dir/err.txt") ||
      fail "--new-game exited with $?: $(tail -3 "$dir/err.txt")"
    saves="$SOLWEND_DATA_DIR/Saves/LocalGameSave"
    good="$(save_of)"
    [ -n "$good" ] || fail "--new-game left no local save"
    cp "$saves/$good" "$dir/good-copy"
    # name, good saves left, damaged saves
    for case in "beside-a-good-one 1 1" "alone 0 1"; do
      set -- $case
      [ "$2" = 1 ] || rm -f "$saves/$good"
      head -c 1000 "$dir/good-copy" >"$saves/Local_0009_$1"
      rc=0
      (cd "$dir" && timeout 900 "$bin" -checksaves >"$dir/out.txt" 2>"$dir/err.txt") || rc=$?
      [ "$rc" = 1 ] || fail "$1: -checksaves exited with $rc: $(cat "$dir/out.txt")"
      grep -q "^damaged Local_0009_$1: it does not load (.*); kept as .*Unreadable/LocalGameSave/Local_0009_$1\$" \
        "$dir/out.txt" || fail "$1: the damaged save is not named: $(cat "$dir/out.txt")"
      grep -q "^checked $(($2 + $3)) saves in .*: $2 good, $3 damaged, 0 skipped\$" "$dir/out.txt" ||
        fail "$1: the summary does not count it: $(cat "$dir/out.txt")"
    done
    ;;
  compendium)
    # The compendium counts every authored card and corporation, the tiles apart, and finds one by its name.
    cat >"$dir/compendium.txt" <<'SCRIPT'
wait-for MainMenuPage/Menu/CompendiumButton
click MainMenuPage/Menu/CompendiumButton
wait-for CompendiumPage/Window/nbCardText
wait 10
dump-tree all.txt
click "Requirements"
click CompendiumPage/Window/Values/Requirement_0
wait 10
dump-tree temperature.txt
click CompendiumPage/Window/Values/Requirement_0/Plus
wait 10
dump-tree warmer.txt
click CompendiumPage/Window/ResetButton
wait 10
click CompendiumPage/Window/SearchField
type Velmorin
wait 60
dump-tree found.txt
SCRIPT
    run compendium.txt
    total="$(sed -n 's/.*nbCardText.*text="\([0-9]*\) \/ \([0-9]*\)".*/\1 \2/p' "$dir/all.txt" | sed -n 1p)"
    set -- $total
    [ "${1:-0}" -gt 300 ] && [ "$1" = "$2" ] || fail "the compendium does not show every entry: $total"
    # The requirement tab: Temperature chosen at its lowest step shows the cards asking for a temperature, one
    # step up leaves out those that ask for exactly the lowest value at most.
    hot="$(sed -n 's/.*nbCardText.*text="\([0-9]*\) \/.*/\1/p' "$dir/temperature.txt" | sed -n 1p)"
    warmer="$(sed -n 's/.*nbCardText.*text="\([0-9]*\) \/.*/\1/p' "$dir/warmer.txt" | sed -n 1p)"
    [ "${hot:-0}" -gt 0 ] && [ "$hot" -lt "$2" ] || fail "the temperature requirement does not narrow the list: $hot of $2"
    [ "${warmer:-0}" -le "$hot" ] || fail "a higher temperature step shows more cards: $warmer > $hot"
    grep -q 'Value .*text="-28"' "$dir/warmer.txt" || fail "the step's value is not shown"
    # Velmorin is a Hestrel tile: the tiles' own counter finds it, the cards' counter none.
    grep -q "nbTileText.*text=\"1 / 11 Hestrel tiles\"" "$dir/found.txt" || fail "the name search did not find exactly one tile"
    grep -q "nbCardText.*text=\"0 / $2\"" "$dir/found.txt" || fail "the name search found a card for a tile's name"
    grep -q 'Name .*text="Velmorin"' "$dir/found.txt" || fail "the found entry is not shown"
    ;;
  keys-local-game)
    # The same creation by the keys alone: Tab, the arrows and Return move the focus between the controls of the
    # top page and press them, from the main menu's first button to an easy AI seat and the game's start.
    cat >"$dir/keys.txt" <<'SCRIPT'
wait-for MainMenuPage/Menu/LocalGameButton
wait 10
key Tab
key Return
wait-for GameCreationPageLocal/Window/CreateButton
wait 20
key Tab
key Tab
key Tab
key Tab
key Tab
key Tab
key Tab
key Tab
key Tab
key Up
key Return
wait 10
key Down
key Right
key Up
key Up
key Up
key Return
wait 10
key Down
key Down
key Down
key Down
key Return
wait-for HUDPage/PlayerTabs/Tab_Player_2
wait 30
dump-tree tree.txt
SCRIPT
    run keys.txt
    grep -q 'text="AI (easy)' "$dir/tree.txt" || fail "no easy AI tab in the HUD"
    log="$SOLWEND_DATA_DIR/Player.log"
    grep -q 'New game: loading the local game "Table game"' "$log" || fail "the game was not started from the creation page"
    # Every press went through the focus: the creation page was a focus layer of its own.
    grep -q 'RegisterFocusableLayer GameCreationPageLocal' "$log" || fail "the creation page never took the keys' focus"
    ;;
  quit)
    # The main menu's quit button asks first: No keeps the program on the menu; the back key asks the same, and
    # Yes quits (the script ends at the quit, so the check after it never runs).
    cat >"$dir/quit.txt" <<'SCRIPT'
wait-for MainMenuPage/Menu/QuitButton
click MainMenuPage/Menu/QuitButton
wait-for GenericPopup/Window/Buttons/NoButton
dump-tree asked.txt
click GenericPopup/Window/Buttons/NoButton
wait 30
expect MainMenuPage/Menu/QuitButton
key Escape
wait-for GenericPopup/Window/Buttons/YesButton
click GenericPopup/Window/Buttons/YesButton
wait 60
expect NoSuchPageAfterTheQuit
SCRIPT
    run quit.txt
    grep -qF 'text="Quit Solwend? Your game is saved."' "$dir/asked.txt" || fail "the confirmation does not ask to quit"
    grep -Eq 'the program quit at line 1[01]$' "$dir/err.txt" || fail "the program did not quit at the confirmation: $(tail -3 "$dir/err.txt")"
    ;;
  *) fail "unknown mode $mode" ;;
esac
