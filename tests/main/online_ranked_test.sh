#!/usr/bin/env bash
# A ranked game between two client processes of the program through the game-server peer: ada turns the creation
# page's ranked switch on, bob's server browser marks the game ranked, and both load it.
#   online_ranked_test.sh SOLWEND SOLWEND-PEER SEED
set -euo pipefail
bin="$1"
peerBin="$2"
seed="$3"
source "$(dirname "${BASH_SOURCE[0]}")/online_peer.sh"
online_peer_start -AutoStart
ada_options="--ranked"
online_clients create join --until-started
grep -q '^solwend: created a ranked game' "$dir/ada/err.txt" || fail "ada did not make the game ranked"
game="$(sed -n 's/^solwend: created online game \([0-9]*\)$/\1/p' "$dir/ada/err.txt")"
grep -q "^solwend: the server browser shows game $game with .*RankedIcon" "$dir/bob/err.txt" ||
  fail "bob's browser does not show game $game ranked: $(grep 'server browser shows' "$dir/bob/err.txt" || true)"
a="$(cat "$dir/ada/out.txt")"
b="$(cat "$dir/bob/out.txt")"
[ "$a" = "started online game $game" ] || fail "ada printed '$a'"
[ "$a" = "$b" ] || fail "bob printed '$b'"
echo "$a, ranked"
