#!/usr/bin/env bash
# A third client process watches a game that two others play through the game-server peer: ada creates it, bob
# joins it and eve, once the game is some sixty events in (past hand-overs that both players' tables made), observes
# it from the lobby: it plays the server's log from the start while the players' next moves come in. All three
# reach the results page with the same digest.
#   online_observe_test.sh SOLWEND SOLWEND-PEER SEED
set -euo pipefail
bin="$1"
peerBin="$2"
seed="$3"
source "$(dirname "${BASH_SOURCE[0]}")/online_peer.sh"
online_peer_start -AutoStart
eve_role=observe
eve_after=60
online_clients create join
a="$(cat "$dir/ada/out.txt")"
b="$(cat "$dir/bob/out.txt")"
e="$(cat "$dir/eve/out.txt")"
case "$a" in digest\ *) ;; *) fail "ada printed '$a'" ;; esac
[ "$a" = "$b" ] || fail "the players end in different states: ada '$a', bob '$b'"
[ "$a" = "$e" ] || fail "the observer ends in another state than the players: '$e', players '$a'"
grep -q '^solwend: observing online game' "$dir/eve/err.txt" || fail "eve did not observe the game"
# Every table made each hand-over as the same event: no log received by anyone disagreed with what it had played.
for who in ada bob eve; do
  if grep -q 'registered events in the wrong order' "$dir/$who/data/Player.log"; then
    fail "a log that $who received disagrees with its own: $(grep -m1 -A1 'registered events in the wrong order' "$dir/$who/data/Player.log" | tail -1)"
  fi
done
echo "$a"
