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
run() { (cd "$dir" && "$bin" --script "$1" >"$dir/out.txt" 2>"$dir/err.txt") || fail "$1 exited with $?: $(tail -3 "$dir/err.txt")"; }
save_of() { ls "$SOLWEND_DATA_DIR/Saves/LocalGameSave" 2>/dev/null | head -1; }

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
wait 60
dump-tree tree.txt
SCRIPT
    run local.txt
    grep -q 'text="AI (easy)' "$dir/tree.txt" || fail "no easy AI tab in the HUD"
    grep -q 'text="AI (hard)' "$dir/tree.txt" || fail "no hard AI tab in the HUD"
    log="$SOLWEND_DATA_DIR/Player.log"
    grep -q 'New game: loading the local game "Table game"' "$log" || fail "the game was not started from the creation page"
    # The human seat's first decisions go to the card pages of its presenter.
    grep -Eq 'no view registered for IHumanAgentCardPages|CorporationSelection|CardSelectionPage' "$log" ||
      fail "the human seat's first decision never reached its card pages"
    save="$(save_of)"
    [ -n "$save" ] || fail "the new game left no local save"
    tr ',' '\n' <"$SOLWEND_DATA_DIR/Saves/LocalGameSave/$save" | grep -c '"m_AgentType":1' | grep -qx 2 || fail "the save does not hold two AI seats"
    tr ',' '\n' <"$SOLWEND_DATA_DIR/Saves/LocalGameSave/$save" | grep -q '"m_AILevel":2' || fail "the hard AI is not saved at its level"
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
    tr ',' '\n' <"$SOLWEND_DATA_DIR/Saves/LocalGameSave/$save" | grep -q '"GameName":"Solo game"' || fail "the solo game is not named as the page said"
    tr ',' '\n' <"$SOLWEND_DATA_DIR/Saves/LocalGameSave/$save" | grep -q '"IsDraftUsed":false' || fail "a solo game drafted"
    ;;
  *) fail "unknown mode $mode" ;;
esac
