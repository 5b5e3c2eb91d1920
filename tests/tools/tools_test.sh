#!/usr/bin/env bash
# Runs each tool with refused command lines and checks the exit status and that the message names the argument.
# Then runs scripts/sim-stats as a user would. Arguments: the source folder and the build folder.
set -euo pipefail
root="$1"
build="$2"
tools="$build/tools"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
touch "$dir/plain-file"
printf '\377\377\377\377 not an event log' >"$dir/junk"
# Files that must be refused at once, never read: a FIFO with no writer, a link to an endless device, a file past
# the size limit (sparse, so it takes no room).
mkfifo "$dir/fifo"
ln -s /dev/zero "$dir/zero"
truncate -s 17M "$dir/huge"
truncate -s 300M "$dir/hugerecords"
# A content folder with a file too large to be content.
mkdir "$dir/bigcontent"
truncate -s 17M "$dir/bigcontent/deck.json"
# Content whose picture path leaves the content folder.
mkdir "$dir/content"
cat >"$dir/content/card.json" <<'JSON'
{ "$type": "QV_ProjectCardData", "CardId": 5, "Color": "Instant", "Era": "Basic", "DeckId": "Base", "Cost": 3,
  "Image": "../../../../../etc/passwd" }
JSON
fail() { echo "FAIL: $*" >&2; exit 1; }

# tool|exit status|text the message must hold|arguments ("@" stands for the temporary folder)
while IFS='|' read -r tool want word args; do
  [ -n "$tool" ] || continue
  read -r -a argv <<<"${args//@/$dir}"
  word="${word//@/$dir}"
  rc=0
  timeout 60 "$tools/$tool/$tool" "${argv[@]}" >"$dir/out.txt" 2>"$dir/err.txt" || rc=$?
  [ "$rc" = "$want" ] || fail "$tool ${argv[*]}: exit $rc, not $want: $(cat "$dir/err.txt")"
  grep -qF -- "$word" "$dir/err.txt" || fail "$tool ${argv[*]}: message does not name $word: $(cat "$dir/err.txt")"
done <<'TABLE'
solwend-sim|2|unknown option '--bogus-flag'|--bogus-flag
solwend-sim|2|--players needs a value|--players
solwend-sim|2|--seed: 'abc' is not a whole number|--seed abc
solwend-sim|2|-Seed: 99999999999 is out of range|-Seed 99999999999
solwend-sim|2|--games: 0 is out of range|--games 0
solwend-sim|2|-Games: -3 is out of range|-Games -3
solwend-sim|2|--players: 6 is out of range (1 to 5)|--players 6
solwend-sim|2|--log-level: 'loud' is not one of Off, Error, Warning, Info, Debug|--log-level loud
solwend-sim|2|--map: 'Nowhere' is not one of Oskarel, Tolvane, Vantis|--map Nowhere
solwend-sim|2|--ai-level: 'Expert' is not one of Easy, Medium, Hard|--ai-level easy,Expert
solwend-sim|2|--expansions: 'Ondrell' is not one of|--expansions Ondrell
solwend-sim|2|--log-dir: '@/plain-file' is not a folder|--log-dir @/plain-file/logs
solwend-sim|2|--assets: '@/no-such' is not a folder|--assets @/no-such
solwend-sim|2|--seed 2147483647 with --games 2 goes past|--seed 2147483647 --games 2
solwend-sim|1|@/fifo is not a regular file or folder|--aggregate @/fifo
solwend-sim|1|@/hugerecords is larger than 268435456 bytes|--aggregate @/hugerecords
solwend-log|2|missing EVENT_LOG|--summary
solwend-log|2|unknown option '--bogus-flag'|--bogus-flag @/plain-file
solwend-log|2|unexpected argument 'three'|one two three
solwend-log|1|cannot read @/no-such|@/no-such
solwend-log|1|@/junk is not a valid event log|@/junk
solwend-log|1|@/plain-file is empty, not an event log|@/plain-file
solwend-log|1|@/fifo is a FIFO, not a regular file|@/fifo
solwend-log|1|@/zero is a device, not a regular file|@/zero
solwend-log|1|@/huge is larger than 16777216 bytes|@/huge
solwend-content|2|missing COMMAND|
solwend-content|2|'chek' is not one of check, describe|chek @
solwend-content|2|'@/no-such' is not a folder|check @/no-such
solwend-content|2|unknown option '--bogus-flag'|check @ --bogus-flag
solwend-content|1|the path "../../../../../etc/passwd" leaves the content folder|check @/content
solwend-content|1|deck.json is larger than 16777216 bytes|check @/bigcontent
solwend-packets|2|missing CAPTURE_FILE|
solwend-packets|1|cannot read @/no-such|@/no-such
solwend-packets|2|unknown option '--bogus-flag'|--bogus-flag
TABLE

# Help answers with status 0 and lists the choices with their defaults; the old single-dash spellings still work.
"$tools/solwend-sim/solwend-sim" --help >"$dir/help.txt"
for want in "--map NAME, -Map NAME" "(Oskarel, Tolvane, Vantis; default Oskarel)" "(1 to 5, default 4)" \
            "--stall-frames N" "(Easy, Medium, Hard)" "(Off, Error, Warning, Info, Debug; default Off)"; do
  grep -qF -- "$want" "$dir/help.txt" || fail "solwend-sim --help lacks $want"
done
for tool in solwend-log solwend-content solwend-packets; do
  # grep -c reads the whole text: a grep -q stopping at the first line would cut off the tool (pipefail).
  "$tools/$tool/$tool" --help | grep -c "^Usage: $tool" >/dev/null || fail "$tool --help"
done
"$tools/solwend-sim/solwend-sim" -Map vantis -Players 2 -Seed 3 --help >/dev/null || fail "old spellings refused"

# scripts/sim-stats: its own bad arguments and the simulator's are refused before any game starts; a run with a
# job limit cleans its temporary folders.
stats() {
  rc=0
  SOLWEND_BUILD_DIR="$build" TMPDIR="$dir/tmp" "$@" >"$dir/out.txt" 2>"$dir/err.txt" || rc=$?
}
mkdir "$dir/tmp"
while IFS='|' read -r want word args; do
  [ -n "$want" ] || continue
  read -r -a argv <<<"$args"
  stats bash "$root/scripts/sim-stats" -n "${argv[@]}"
  [ "$rc" = "$want" ] || fail "sim-stats ${argv[*]}: exit $rc, not $want: $(cat "$dir/err.txt")"
  grep -qF -- "$word" "$dir/err.txt" || fail "sim-stats ${argv[*]}: message does not name $word: $(cat "$dir/err.txt")"
done <<'TABLE'
2|-k needs a whole number from 1, not 'abc'|-k abc
2|-j needs a whole number from 1, not '0'|-j 0
2|unknown option -x|-x
2|-t needs a value|-t
2|unknown option '--bogus-flag'|-- --bogus-flag
2|'Nowhere' is not one of|-m Oskarel,Nowhere
2|-p needs a whole number from 1, not 'x'|-p 2,x
2|the simulator refused the map 'Vantis' or the options:  --players 9|-m Vantis -p 2,9
TABLE
stats env SOLWEND_JOBS=many bash "$root/scripts/sim-stats" -n
[ "$rc" = 2 ] && grep -qF "SOLWEND_JOBS must be a whole number from 1, not 'many'" "$dir/err.txt" || fail "SOLWEND_JOBS=many"
stats bash "$root/scripts/sim-stats" -h
[ "$rc" = 0 ] && grep -q "^  -k games per map" "$dir/out.txt" || fail "sim-stats -h"
stats env SOLWEND_JOBS=1 bash "$root/scripts/sim-stats" -n -k 1 -m vantis -- --players 2
[ "$rc" = 0 ] || fail "sim-stats run: exit $rc: $(cat "$dir/err.txt")"
grep -q "1 at once" "$dir/out.txt" && grep -q "^1 passed, 0 failed" "$dir/out.txt" || fail "sim-stats run: $(cat "$dir/out.txt")"
[ -z "$(ls -A "$dir/tmp")" ] || fail "sim-stats left $(ls "$dir/tmp") behind"
# Each seat count of -p is played and printed apart, each on its own seeds.
stats env SOLWEND_JOBS=2 bash "$root/scripts/sim-stats" -n -k 1 -m vantis -p 2,3 -o "$dir/tables"
[ "$rc" = 0 ] || fail "sim-stats -p run: exit $rc: $(cat "$dir/err.txt")"
[ "$(grep -c '^1 passed, 0 failed' "$dir/out.txt")" = 2 ] && grep -q '^==== 3 seats' "$dir/out.txt" &&
  [ -s "$dir/tables/2-seats/vantis/game-1.json" ] && [ -s "$dir/tables/3-seats/vantis/game-2.json" ] ||
  fail "sim-stats -p run: $(cat "$dir/out.txt")"
echo "ok"
