#!/usr/bin/env bash
# The program's unattended modes, run as a user would run them from an empty data folder.
#   autoplay_test.sh compare SOLWEND SOLWEND-SIM SEED HUMANS LEVELS KNOWN-GAPS [TABLE OPTIONS...]
#     solwend --autoplay-humans plays the human seats through the pages, choosing as a Hard AI; it must end at the
#     results page with the digest solwend-sim prints for the same table with Hard AIs in those seats (LEVELS is
#     the simulator's -AILevel list, Hard for each human seat; those seats play as a person can, -PersonSeats), and
#     make every decision with its widgets but the kinds KNOWN-GAPS names (an extended regular expression, or none),
#     and save its pictures of the game, from the menu to the results. With $SOLWEND_AUTOPLAY_TAKES set, the game
#     must also take that rarer way through the pages (a line "autoplay took: WAY (N)" of its error stream).
#   autoplay_test.sh monkey SOLWEND SEED FRAMES
#     solwend --monkey must play all its frames and end with status 0: no crash, no FATAL line, no stall.
set -euo pipefail
mode="$1"
bin="$2"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
export SOLWEND_DATA_DIR="$dir/data"
mkdir -p "$SOLWEND_DATA_DIR"
# A failed run keeps its folder (output, error stream, data folder with Player.log) for a look afterwards.
fail() {
  echo "FAIL: $*" >&2
  trap - EXIT
  echo "kept $dir; the end of its Player.log:" >&2
  tail -20 "$SOLWEND_DATA_DIR/Player.log" >&2 2>/dev/null || true
  exit 1
}
errors() { grep -v '^ALSA' "$dir/err.txt" | tail -8; stack; }
# A crash leaves a core in the run's folder (the kernel's pattern here is a plain "core"): its stacks say where.
ulimit -c unlimited 2>/dev/null || true
stack() {
  local core
  core="$(ls "$dir"/core* 2>/dev/null | head -1)"
  [ -n "$core" ] && command -v gdb >/dev/null || return 0
  echo "the stacks of the crash ($core):"
  gdb -batch -nx -ex "thread apply all bt 25" "$bin" "$core" 2>/dev/null | grep -E '^(#|Thread)' | head -80
}

case "$mode" in
  compare)
    sim="$3"
    seed="$4"
    humans="$5"
    levels="$6"
    known="$7"
    [ "$known" != none ] || known=""
    shift 7
    # The simulator's seats for the human ones play as a person can through the interface.
    expected="$("$sim" -Seed "$seed" -AILevel "$levels" -PersonSeats "$humans" -NoReplay "$@" |
      sed -n 's/.*, digest \([0-9a-f]*\)$/\1/p' | sed -n 1p)"
    [ -n "$expected" ] || fail "solwend-sim printed no digest"
    rc=0
    # The pictures go into a folder that does not exist yet: the program makes it.
    (cd "$dir" && "$bin" --autoplay-humans "$seed" -Humans "$humans" -AILevel "$levels" --size 640x360 \
      --autoplay-screenshots "$dir/shots/of-the-game" "$@" >"$dir/out.txt" 2>"$dir/err.txt") || rc=$?
    [ "$rc" -eq 0 ] || fail "the autoplay exited with $rc: $(errors)"
    [ -s "$dir/shots/of-the-game/1-menu.png" ] && [ -s "$dir/shots/of-the-game/2-creation.png" ] &&
      [ -s "$dir/shots/of-the-game/7-results.png" ] ||
      fail "the autoplay saved no pictures of the menu, the creation page and the results: $(ls -R "$dir/shots" 2>&1 | tr '\n' ' ')"
    [ "$(cat "$dir/out.txt")" = "digest $expected" ] ||
      fail "the autoplay printed '$(cat "$dir/out.txt")', solwend-sim digest $expected"
    gaps="$(grep '^answered without its widgets' "$dir/err.txt" || true)"
    [ -z "$known" ] || gaps="$(printf '%s\n' "$gaps" | grep -Ev "$known" || true)"
    [ -z "$gaps" ] || fail "decisions made without their widgets: $(printf '%s' "$gaps" | tr '\n' ';')"
    grep '^answered without its widgets' "$dir/err.txt" || true
    # A table kept for a rarer way through the pages must still take it ($SOLWEND_AUTOPLAY_TAKES, the way's words).
    if [ -n "${SOLWEND_AUTOPLAY_TAKES:-}" ] && ! grep -qF "autoplay took: $SOLWEND_AUTOPLAY_TAKES (" "$dir/err.txt"; then
      fail "the game no longer takes the way '$SOLWEND_AUTOPLAY_TAKES': $(grep '^autoplay took' "$dir/err.txt" | tr '\n' ';')"
    fi
    grep -q '\[FATAL' "$SOLWEND_DATA_DIR/Player.log" && fail "the log holds a FATAL line"
    ;;
  monkey)
    seed="$3"
    frames="$4"
    rc=0
    (cd "$dir" && "$bin" --monkey "$seed" --frames "$frames" --size 640x360 >"$dir/out.txt" 2>"$dir/err.txt") || rc=$?
    [ "$rc" -eq 0 ] || fail "the monkey exited with $rc: $(errors)"
    # It presses no quit button: the run lasts all its frames.
    grep -q "^solwend: the monkey played $frames frames (seed $seed" "$dir/err.txt" || fail "no summary line: $(errors)"
    grep -q '\[FATAL' "$SOLWEND_DATA_DIR/Player.log" && fail "the log holds a FATAL line"
    ;;
  *)
    fail "unknown mode $mode"
    ;;
esac
exit 0
