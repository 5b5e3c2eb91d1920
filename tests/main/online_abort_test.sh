#!/usr/bin/env bash
# An abort, and the lobby after it, between two client processes of the program through the game-server peer: bob
# gives up a game of two after a few decisions, which leaves one player, so the server aborts it; ada's client is
# told, confirms, quits the game and is back in the lobby. Then each plays its role again from the same session:
# ada creates a second game, bob joins it from the server browser, and both load it.
#   online_abort_test.sh SOLWEND SOLWEND-PEER SEED
set -euo pipefail
bin="$1"
peerBin="$2"
seed="$3"
source "$(dirname "${BASH_SOURCE[0]}")/online_peer.sh"
online_peer_start -AutoStart
ada_options="--again"
bob_options="--forfeit-after 3 --again"
online_clients create join
first="$(sed -n 's/^solwend: online game \([0-9]*\), seat .*/\1/p' "$dir/ada/err.txt" | sed -n 1p)"
[ -n "$first" ] || fail "ada's first game did not start"
grep -q "^solwend: online game $first was aborted" "$dir/ada/err.txt" || fail "ada was not told the game was aborted"
grep -q "Online game $first: the game was aborted" "$dir/ada/data/Player.log" || fail "ada's client did not quit the aborted game"
# The abort of the game the client is in is not confirmed: only a game of its list it could join would be.
! grep -q 'GameAbortedConfirmationRequest (531)' "$dir/ada/data/Player.log" || fail "ada's client confirmed the abort of the game it was in"
grep -q "^solwend: forfeited online game $first" "$dir/bob/err.txt" || fail "bob did not give the first game up"
a="$(cat "$dir/ada/out.txt")"
b="$(cat "$dir/bob/out.txt")"
case "$a" in "started online game "[0-9]*) ;; *) fail "ada printed '$a'" ;; esac
[ "$a" = "$b" ] || fail "the clients did not meet in the second game: ada '$a', bob '$b'"
[ "$a" != "started online game $first" ] || fail "the second game is the first"
echo "first game $first aborted; $a"
