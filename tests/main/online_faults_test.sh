#!/usr/bin/env bash
# Client processes of the program, one a seat ($players, 2 when unset), play one online game through the game-server
# peer while it breaks their links: a link dropped, a frame whose length word is zero or far too big, a spell of
# silence, a well-framed message of wrong content, one kind or all of them, with or without late answers and frames
# cut into pieces.
#   online_faults_test.sh SOLWEND SOLWEND-PEER SEED FAULTS [PEER OPTIONS...]
# Each client rebuilds a broken link, signs in again and goes on from the server's log: all must reach the results
# page with the same digest and no FATAL line, and at least one fault must have hit a link mid-game.
set -euo pipefail
bin="$1"
peerBin="$2"
seed="$3"
faults="$4"
shift 4
source "$(dirname "${BASH_SOURCE[0]}")/online_peer.sh"
online_peer_start -AutoStart -Faults "$faults" "$@"
# A game of three seats ($players=3) takes a third client, eve, who joins as bob does; one of four a fourth, fay.
[ "${players:-2}" -lt 3 ] || eve_role=join
[ "${players:-2}" -lt 4 ] || fay_role=join
online_clients create join
a="$(cat "$dir/ada/out.txt")"
b="$(cat "$dir/bob/out.txt")"
case "$a" in digest\ *) ;; *) fail "ada printed '$a'" ;; esac
[ "$a" = "$b" ] || fail "the clients end in different states: ada '$a', bob '$b'"
for who in ${eve_role:+eve} ${fay_role:+fay}; do
  [ "$a" = "$(cat "$dir/$who/out.txt")" ] || fail "the clients end in different states: ada '$a', $who '$(cat "$dir/$who/out.txt")'"
done
grep -q '^fault ' "$dir/peer.txt" || fail "no fault hit a link: $(cat "$dir/peer.txt")"
for kind in ${faults//,/ }; do
  grep -q "^fault $kind " "$dir/peer.txt" || fail "no $kind fault hit a link: $(grep '^fault' "$dir/peer.txt" | tr '\n' ';')"
done
# Every kind of garbage message was sent, and each kind was refused as a protocol error of its link.
if [[ ",$faults," == *,garbage,* ]]; then
  logs="$(cat "$dir"/*/data/Player.log)"
  for pair in "unknown-id:names no message" "wrong-type:carries the body of another message" \
    "random-fields:fields the schema does not know" "huge-repeated:repeats [0-9]* times"; do
    kind="${pair%%:*}"
    grep -q "^garbage $kind " "$dir/peer.txt" || fail "no $kind message was sent: $(grep '^garbage' "$dir/peer.txt" | tr '\n' ';')"
    grep -q "${pair#*:}" <<<"$logs" || fail "no $kind message was refused as a protocol error"
  done
fi
grep '^fault ' "$dir/peer.txt" | sort | uniq -c
echo "$a"
