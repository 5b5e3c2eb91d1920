#!/usr/bin/env bash
# A seat whose clock runs out, between two client processes of the program through the game-server peer: every
# move has a short time (-MoveTimeMs); bob stops deciding after a few decisions, the server gives his seat to the
# robot and asks ada's client to play it, bob is told he ran out of time, leaves the game and observes it to its end.
# Both clients end with the same digest.
#   online_timeout_test.sh SOLWEND SOLWEND-PEER SEED
set -euo pipefail
bin="$1"
peerBin="$2"
seed="$3"
source "$(dirname "${BASH_SOURCE[0]}")/online_peer.sh"
online_peer_start -AutoStart -MoveTimeMs 30000
bob_options="--stall-after 6"
online_clients create join
a="$(cat "$dir/ada/out.txt")"
b="$(cat "$dir/bob/out.txt")"
case "$a" in digest\ *) ;; *) fail "ada printed '$a'" ;; esac
[ "$a" = "$b" ] || fail "the clients end in different states: ada '$a', bob '$b'"
grep -q '^solwend: seat 2 ran out of time in online game' "$dir/bob/err.txt" || fail "bob's seat did not run out of time"
grep -q '^solwend: observing online game' "$dir/bob/err.txt" || fail "bob did not observe the rest of the game"
grep -q 'seat 2 is played here from now on' "$dir/ada/data/Player.log" || fail "ada's client did not take bob's seat over"
grep -q 'Show popup .*You ran out of time' "$dir/bob/data/Player.log" || fail "bob was not told he ran out of time"
echo "$a"
