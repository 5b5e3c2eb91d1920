#!/usr/bin/env bash
# Two client processes of the program play one online game through the game-server peer, one human seat each.
#   online_autoplay_test.sh SOLWEND SOLWEND-PEER SEED [TABLE OPTIONS...]
# The peer serves the game server and one web API per account. Each client signs in from the main menu with its
# account (typed into the sign-in pop-up), the first creates a public game of two seats, the second joins it from
# the server browser, and each plays its seat by --autoplay-humans on the real pages. Both must reach the results
# page and print the same digest, neither refusing a move of the other.
set -euo pipefail
bin="$1"
peerBin="$2"
seed="$3"
shift 3
source "$(dirname "${BASH_SOURCE[0]}")/online_peer.sh"
online_peer_start -AutoStart
online_clients create join "$@"
a="$(cat "$dir/ada/out.txt")"
b="$(cat "$dir/bob/out.txt")"
case "$a" in digest\ *) ;; *) fail "ada printed '$a'" ;; esac
[ "$a" = "$b" ] || fail "the clients end in different states: ada '$a', bob '$b'"
# An honest game: no move another client made, nor any part of one, is taken for a forgery.
if grep -h 'Refused the move of player' "$dir/ada/data/Player.log" "$dir/bob/data/Player.log"; then
  fail "a client refused an honest move"
fi
grep -h '^solwend: online game' "$dir/ada/err.txt" "$dir/bob/err.txt"
echo "$a"
