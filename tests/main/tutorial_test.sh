#!/usr/bin/env bash
# Plays the authored tutorials with --script through the real pages, from an empty data folder: every step waits
# for the action it teaches, the completed tutorial's achievement shows its pop-up and is still unlocked in the
# next runs, a tutorial left halfway starts again from its first step, and the tutorial that takes up a saved game
# replays its log before the learner goes on.
set -euo pipefail
bin="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
export SOLWEND_DATA_DIR="$dir/data"
mkdir -p "$SOLWEND_DATA_DIR"
export SDL_VIDEODRIVER=offscreen
unset DISPLAY WAYLAND_DISPLAY
log="$SOLWEND_DATA_DIR/Player.log"

fail() { echo "FAIL: $*" >&2; exit 1; }
# Writes the script read from the input to NAME.txt and plays it in a new run of the program.
play() {
    cat >"$dir/$1.txt"
    (cd "$dir" && "$bin" --script "$1.txt" >"$dir/out.txt" 2>"$dir/err.txt") || fail "$1 exited with $?: $(grep solwend: "$dir/err.txt" | tail -3)"
}
# Script lines: the first tutorial of the list started from the main menu, up to its first pop-up.
start_tutorial() {
    cat <<'SCRIPT'
wait-for MainMenuPage/Menu/TutorialButton
click MainMenuPage/Menu/TutorialButton
wait-for TutorialSelectionPage/Window/StartButton
click TutorialSelectionPage/Window/StartButton
wait-for TutorialPage/Popups/PopupCentered/OkButton
wait 30
SCRIPT
}
# Script lines: the OK of the tutorial's centred pop-up once it shows, and the end pop-up's answer (YesButton to go
# on with the next tutorial, NoButton to stop) once that shows.
finish_tutorial() {
    cat <<SCRIPT
wait-for TutorialPage/Popups/PopupCentered/OkButton
wait 10
click TutorialPage/Popups/PopupCentered/OkButton
wait-for GenericPopup/Window/Buttons/$1
wait 10
dump-tree $2
click GenericPopup/Window/Buttons/$1
SCRIPT
}
back_to_menu() { printf 'wait-for MainMenuPage/Menu/TutorialButton\nwait 30\n'; }
no_save_left() { [ -z "$(ls "$SOLWEND_DATA_DIR/Saves/LocalGameSave" 2>/dev/null)" ] || fail "$1 left a save to resume"; }
# The title of the tutorial pop-up shown in a tree dump.
popup_title() { grep -A2 -E '^ {8}Popup(Centered|Top|Left|Right) \[' "$1" | sed -n 's/.* Title \[.*text="\(.*\)"$/\1/p' | sed -n 1p; }
steps() { sed -n 's/.*\[Tutorial\] Enter Tutorial Step : //p' "$log" | tr '\n' ' '; }

# The first tutorial, one step after the other, up to its end pop-up.
first_tutorial() {
    start_tutorial
    cat <<'SCRIPT'
click TutorialPage/Popups/PopupCentered/OkButton
wait 10
click TutorialPage/Popups/PopupCentered/OkButton
wait-for CorporationSelectionPopup/Window
wait 20
dump-tree corporation.txt
click Card_-1/SelectButton
wait-for CardSelectionPage/Window/Bottom/DoneButton
wait 20
click CardSelectionPage/Window/Bottom/DoneButton
wait-for TutorialPage/Popups/PopupTop/OkButton
wait 20
click TutorialPage/Popups/PopupTop/OkButton
wait 20
click HUDPage/TopBar/TopActionButtons/StandardProjectsButton
wait 40
dump-tree project.txt
click StandardProject_PowerPlant/UseButton
wait 60
wait-for HUDPage/PlayerTabs/Tab_Player_1/EndTurnButton
click HUDPage/PlayerTabs/Tab_Player_1/EndTurnButton
wait 30
wait-for HUDPage/PlayerTabs/Tab_Player_1/EndTurnButton
wait 30
dump-tree heat.txt
click HUDPage/PlayerTray/HeatConversion
SCRIPT
}

{
    first_tutorial
    finish_tutorial NoButton end.txt
    back_to_menu
} | play structure
expected="Welcome Goal Corporation ResearchOpens Research YourTurn Parameters StandardProject EndTurn Rival Heat Finish "
[ "$(steps)" = "$expected" ] || fail "the steps ran as: $(steps)"
grep -q 'Exit Tutorial Step : Finish' "$log" || fail "the last step did not end"
# Each step waits for its action: the page it teaches is open and the step's pop-up is still the same one.
[ "$(popup_title "$dir/corporation.txt")" = "Choose a corporation" ] || fail "corporation step: $(popup_title "$dir/corporation.txt")"
[ "$(popup_title "$dir/project.txt")" = "Take an action" ] || fail "standard project step: $(popup_title "$dir/project.txt")"
[ "$(popup_title "$dir/heat.txt")" = "Turn heat into warmth" ] || fail "heat step: $(popup_title "$dir/heat.txt")"
# The step's arrow points at what it teaches, and only that arrow shows.
grep -q 'TutorialArrow_StandardProject \[' "$dir/project.txt" || fail "no arrow on the standard projects button"
grep -q 'TutorialArrow_Milestones (inactive)' "$dir/project.txt" || fail "an arrow of another step shows"
grep -q 'TutorialArrow_HeatConversion \[' "$dir/heat.txt" || fail "no arrow on the heat conversion"
grep -q 'TutorialArrow_StandardProject (inactive)' "$dir/heat.txt" || fail "the last step's arrow still shows"
# The step only lets the buttons it teaches work.
grep -q 'Disabling [1-9][0-9]* Buttons' "$log" || fail "no step blocked the other buttons"
# The completed tutorial offers the next one, and its achievement shows its pop-up in the game.
grep -q 'text="Well done. Go on with the next tutorial, Standard projects?"' "$dir/end.txt" || fail "no offer of the next tutorial"
grep -A3 '^    AchievementPopup \[' "$dir/end.txt" | grep -cF 'text="The Shape of a Game"' >/dev/null || fail "no achievement pop-up"
config="$SOLWEND_DATA_DIR/Saves/BaseConfiguration/Configuration"
grep -q '"IsTutorialComplete":true' "$config" || fail "the tutorial is not marked complete"
grep -q '"DoDisableConfirmDialogs":false' "$config" || fail "the confirmation setting was not put back"
no_save_left "the tutorial game"

# A new run: the tutorial left halfway with the back key ends its game and starts from its first step next time.
{
    start_tutorial
    cat <<'SCRIPT'
click TutorialPage/Popups/PopupCentered/OkButton
wait 20
key Escape
wait-for GenericPopup/Window/Buttons/YesButton
click GenericPopup/Window/Buttons/YesButton
wait 30
SCRIPT
    start_tutorial
    echo "dump-tree again.txt"
} | play leave
[ "$(steps)" = "Welcome Goal Welcome " ] || fail "after leaving, the steps ran as: $(steps)"
grep -q 'Exit Tutorial Step : Goal' "$log" || fail "the step left with the game did not end"
[ "$(popup_title "$dir/again.txt")" = "Welcome to Solwend" ] || fail "the tutorial did not start again: $(popup_title "$dir/again.txt")"
no_save_left "the left tutorial game"

# A third run plays the first tutorial again (its achievement is still unlocked) and goes on with the second.
{
    first_tutorial
    finish_tutorial YesButton first-end.txt
    cat <<'SCRIPT'
wait-for TutorialPage/Popups/PopupCentered/OkButton
wait 30
click TutorialPage/Popups/PopupCentered/OkButton
wait-for CorporationSelectionPopup/Window
wait 20
click Card_-1/SelectButton
wait-for HUDPage/PlayerTabs/Tab_Player_1/EndTurnButton
wait 30
click HUDPage/TopBar/TopActionButtons/StandardProjectsButton
wait 40
click StandardProject_Asteroid/UseButton
SCRIPT
    finish_tutorial YesButton second-end.txt
    # The third tutorial takes up a saved game: the first tutorial's game after its first generation.
    cat <<'SCRIPT'
wait-for TutorialPage/Popups/PopupCentered/OkButton
wait 30
dump-tree resumed.txt
click TutorialPage/Popups/PopupCentered/OkButton
wait-for TutorialPage/Popups/PopupLeft
wait 60
dump-tree hand.txt
click HUDPage/PlayerTray/HandCards
SCRIPT
    finish_tutorial YesButton last.txt
    back_to_menu
} | play both
grep -q 'Achievement TutorialGameStructure already unlocked' "$log" || fail "the first tutorial's achievement was not kept"
grep -q 'Create offline game Tutorial_StandardProjects' "$log" || fail "the second tutorial was not launched"
first="Welcome Goal Corporation ResearchOpens Research YourTurn Parameters StandardProject EndTurn Rival Heat Finish"
[ "$(steps)" = "$first Welcome Corporation YourTurn Asteroid Finish Welcome Hand Finish " ] || fail "the tutorials ran as: $(steps)"
grep -A3 '^    AchievementPopup \[' "$dir/second-end.txt" | grep -cF 'text="Standard Projects"' >/dev/null || fail "no pop-up of the second achievement"
grep -q 'text="Well done. Go on with the next tutorial, Project cards?"' "$dir/second-end.txt" || fail "no offer of the third tutorial"
# The third tutorial's game starts from the saved log: before the learner's OK nothing of it shows, after it the
# saved game's corporation, its four bought projects in hand and its rival playing by the step's own weights.
grep -q 'Create offline game Tutorial_ProjectCards' "$log" || fail "the third tutorial was not launched"
grep -q 'The tutorial game Tutorial_ProjectCards starts from a saved game of 11 events' "$log" || fail "the saved game was not read"
grep -q 'CorporationName (inactive) .* text=""' "$dir/resumed.txt" || fail "the saved game was played before the first step"
grep -q 'CorporationName \[.*text="Fresh Charter"' "$dir/hand.txt" || fail "the saved game's corporation is not the learner's"
grep -A1 'HandCards \[' "$dir/hand.txt" | grep -cF 'text="🂠 4"' >/dev/null || fail "the saved game's projects are not in hand"
grep -q 'TutorialArrow_SelectHandDeck \[' "$dir/hand.txt" || fail "no arrow on the hand"
grep -q "The step's AI weights stand in for 1 AI seats" "$log" || fail "the step's AI weights did not reach the rival"
grep -q 'text="You have finished every tutorial. Good luck in your first real game!"' "$dir/last.txt" || fail "no end of the tutorials"
grep -q 'Achievement TutorialCards unlocked: Project Cards' "$log" || fail "the third tutorial's achievement was not unlocked"
no_save_left "the tutorial taken up from a saved game"
