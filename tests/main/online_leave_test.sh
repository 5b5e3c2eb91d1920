#!/usr/bin/env bash
# A plain quit of an online game in the middle of a turn: ada leaves through the in-game menu (no forfeit) at the
# first moment after a few decisions that her moves are not all on the server; the quit waits for them, so the
# server ends up holding every event of her log when she left. bob, whose turn never comes back, is stopped then.
#   online_leave_test.sh SOLWEND SOLWEND-PEER SEED
set -euo pipefail
bin="$1"
peerBin="$2"
seed="$3"
shift 3
source "$(dirname "${BASH_SOURCE[0]}")/online_peer.sh"
online_peer_start -AutoStart
online_client ada adalove ada-secret create --leave-after 3 &
first=$!
online_client bob bobtide bob-secret join &
second=$!
wait "$first" || true
[ "$(cat "$dir/ada/rc.txt")" = 0 ] || fail "ada exited with $(cat "$dir/ada/rc.txt")"
left="$(grep '^left online game ' "$dir/ada/out.txt" || true)"
[ -n "$left" ] || fail "ada did not leave her game: '$(cat "$dir/ada/out.txt")'"
game="$(echo "$left" | awk '{print $4}')"
events="$(echo "$left" | awk '{print $6}')"
kill "$(cat "$dir/bob/pid.txt")" 2>/dev/null || true
wait "$second" 2>/dev/null || true
if grep -q '\[FATAL' "$dir/ada/data/Player.log"; then fail "the log of ada holds a FATAL line"; fi
kill "$peer"
wait "$peer" || true
peer=""
held="$(sed -n "s/^game $game holds \([0-9]*\) events$/\1/p" "$dir/peer.txt")"
[ -n "$held" ] || fail "the peer holds no game $game: $(cat "$dir/peer.txt")"
[ "$held" -eq "$events" ] || fail "ada left game $game with $events events, the server holds $held"
echo "$left; the server holds $held"
