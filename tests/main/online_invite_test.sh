#!/usr/bin/env bash
# Two client processes of the program meet in a private game through the game-server peer: each signs in from the
# main menu with its account (typed into the sign-in pop-up); the inviter creates a private game of two seats with
# its friend seated from the creation page's friend list, the invitee accepts it from the invitation pop-up, and
# both load the started game.
#   online_invite_test.sh SOLWEND SOLWEND-PEER SEED
set -euo pipefail
bin="$1"
peerBin="$2"
seed="$3"
source "$(dirname "${BASH_SOURCE[0]}")/online_peer.sh"
online_peer_start -Buddies "adalove:bobtide"
online_clients invite accept --until-started
a="$(cat "$dir/ada/out.txt")"
b="$(cat "$dir/bob/out.txt")"
case "$a" in started\ online\ game\ [1-9]*) ;; *) fail "ada printed '$a'" ;; esac
[ "$a" = "$b" ] || fail "the clients loaded different games: ada '$a', bob '$b'"
grep -q '^solwend: created private online game' "$dir/ada/err.txt" || fail "ada created no private game"
grep -q '^solwend: accepted the invitation' "$dir/bob/err.txt" || fail "bob accepted no invitation"
grep -q "^solwend: online game ${a#started online game }, seat 1$" "$dir/ada/err.txt" || fail "ada does not play the first seat"
grep -q "^solwend: online game ${a#started online game }, seat 2$" "$dir/bob/err.txt" || fail "bob does not play the second seat"
echo "$a"
