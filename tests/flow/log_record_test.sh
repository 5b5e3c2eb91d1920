#!/usr/bin/env bash
# A simulator's event log checked against the record beside it, by the log tool and by the game's --resume-log:
# every damaged copy is refused, one that still decodes by its digest; a log without a record, or a record without
# the digest, is said to be unchecked and still read.
set -euo pipefail
tool="$1"
game="$2"
logs="$3"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
cp "$logs/game-5.log" "$logs/game-5.json" "$logs/game-5.settings" "$dir/"
grep -q '"log_digest":"[0-9a-f]\{64\}"' "$dir/game-5.json" || fail "the record carries no log digest: $(cat "$dir/game-5.json")"
grep -q '"final_digest":"[0-9a-f]' "$dir/game-5.json" || fail "the record carries no final digest"
size="$(stat -c %s "$dir/game-5.log")"

run() { rc=0; "$@" >"$dir/out.txt" 2>"$dir/err.txt" || rc=$?; }
# A copy of a file with one bit of the byte at the offset flipped.
flip() {
  local byte
  cp "$1" "$2"
  byte="$(od -An -tu1 -j "$3" -N1 "$1" | tr -d ' ')"
  printf "$(printf '\\%03o' $((byte ^ 4)))" | dd of="$2" bs=1 seek="$3" conv=notrunc status=none
}
run "$tool" "$dir/game-5.log"
[ "$rc" = 0 ] && [ ! -s "$dir/err.txt" ] || fail "the whole log: $rc $(cat "$dir/err.txt")"

# One bit flipped at points through the log: each copy is refused, and some decode and are found by the digest.
by_digest=0
for at in 3 17 $((size / 7)) $((size / 3)) $((size / 2)) $((size * 2 / 3)) $((size - 40)) $((size - 9)) $((size - 2)); do
  mkdir -p "$dir/flip"
  cp "$dir/game-5.json" "$dir/flip/game-5.json"
  flip "$dir/game-5.log" "$dir/flip/game-5.log" "$at"
  run "$tool" "$dir/flip/game-5.log"
  [ "$rc" = 1 ] || fail "a bit flipped at byte $at was accepted: $(head -c 300 "$dir/err.txt")"
  if grep -q "does not match its record" "$dir/err.txt"; then
    by_digest=$((by_digest + 1))
    [ -d "$dir/resume" ] || cp -r "$dir/flip" "$dir/resume"
  fi
done
[ "$by_digest" -gt 0 ] || fail "no flipped copy decoded, so the digest was never the one to refuse it"

# The replayed final state against the record's.
run "$tool" --state "$dir/game-5.log"
[ "$rc" = 0 ] || fail "--state of the whole log: $rc $(cat "$dir/err.txt")"
mkdir -p "$dir/final"
cp "$dir/game-5.log" "$dir/game-5.settings" "$dir/final/"
sed 's/"final_digest":"[0-9a-f]*"/"final_digest":"0000000000000000"/' "$dir/game-5.json" >"$dir/final/game-5.json"
run "$tool" --state "$dir/final/game-5.log"
[ "$rc" = 1 ] && grep -q "ends in another state than its record's" "$dir/err.txt" ||
  fail "a final state unlike the record's: $rc $(cat "$dir/err.txt")"

# No record, and a record older than the digests: said, and the log is read.
mkdir -p "$dir/alone" "$dir/old"
cp "$dir/game-5.log" "$dir/alone/"
run "$tool" "$dir/alone/game-5.log"
[ "$rc" = 0 ] && grep -q "no record beside .*: the log is not checked" "$dir/err.txt" || fail "no record: $rc $(cat "$dir/err.txt")"
cp "$dir/game-5.log" "$dir/old/"
sed 's/"log_digest":"[0-9a-f]*",\{0,1\}//; s/,\{0,1\}"final_digest":"[0-9a-f]*"//' "$dir/game-5.json" >"$dir/old/game-5.json"
run "$tool" "$dir/old/game-5.log"
[ "$rc" = 0 ] && grep -q "carries no digest of the log: the log is not checked" "$dir/err.txt" ||
  fail "a record without digest: $rc $(cat "$dir/err.txt")"

# The game refuses to resume a log its record does not match.
export SOLWEND_DATA_DIR="$dir/data" SDL_VIDEODRIVER=offscreen
unset DISPLAY WAYLAND_DISPLAY
mkdir -p "$SOLWEND_DATA_DIR"
run timeout 300 "$game" --resume-log "$dir/resume/game-5.log" 40 --quit-after-frames 600
[ "$rc" = 1 ] && grep -q "^solwend: --resume-log refused: .*does not match its record" "$dir/err.txt" || fail "--resume-log of a damaged log: $rc $(tail -3 "$dir/err.txt")"
