#!/usr/bin/env bash
# A third client process observes a game that two others play, through the game-server peer: eve watches from the
# lobby the first game under way, follows every move the server passes on, and ends with the players' digest.
#   online_observe_test.sh SOLWEND SOLWEND-PEER SEED
set -euo pipefail
bin="$1"
peerBin="$2"
seed="$3"
source "$(dirname "${BASH_SOURCE[0]}")/online_peer.sh"
online_peer_start -AutoStart
eve_role=observe
online_clients create join
a="$(cat "$dir/ada/out.txt")"
b="$(cat "$dir/bob/out.txt")"
e="$(cat "$dir/eve/out.txt")"
case "$a" in digest\ *) ;; *) fail "ada printed '$a'" ;; esac
[ "$a" = "$b" ] || fail "the players end in different states: ada '$a', bob '$b'"
[ "$a" = "$e" ] || fail "the observer ends in another state: '$e' against '$a'"
grep -q '^solwend: observing online game' "$dir/eve/err.txt" || fail "eve observed no game"
echo "$e"
