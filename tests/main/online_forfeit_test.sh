#!/usr/bin/env bash
# A forfeit between three client processes of the program through the game-server peer: bob gives the game up from
# the in-game menu after a few decisions; the server hands his seat to the robot, which the next seat's client
# plays, and the other two are told. ada and eve play on and end with the same digest.
#   online_forfeit_test.sh SOLWEND SOLWEND-PEER SEED
set -euo pipefail
bin="$1"
peerBin="$2"
seed="$3"
players=3
source "$(dirname "${BASH_SOURCE[0]}")/online_peer.sh"
online_peer_start -AutoStart
bob_options="--forfeit-after 6"
eve_role=join
online_clients create join
a="$(cat "$dir/ada/out.txt")"
e="$(cat "$dir/eve/out.txt")"
case "$a" in digest\ *) ;; *) fail "ada printed '$a'" ;; esac
[ "$a" = "$e" ] || fail "the players who stayed end in different states: ada '$a', eve '$e'"
grep -q '^forfeited online game' "$dir/bob/out.txt" || fail "bob did not give the game up: '$(cat "$dir/bob/out.txt")'"
seat="$(sed -n 's/^solwend: online game [0-9]*, seat \([0-9]*\)$/\1/p' "$dir/bob/err.txt")"
[ -n "$seat" ] || fail "bob had no seat"
for who in ada eve; do
  grep -q 'Show popup .*forfeited the game' "$dir/$who/data/Player.log" || fail "$who was not told of bob's forfeit"
done
grep -q "seat $seat is played here from now on" "$dir/ada/data/Player.log" "$dir/eve/data/Player.log" ||
  fail "no client took bob's seat over"
echo "$a"
