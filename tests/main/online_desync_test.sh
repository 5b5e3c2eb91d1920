#!/usr/bin/env bash
# Two client processes of the program play one online game through the game-server peer, which from a few turns
# in refuses every commit as a bad request. A client so refused tells its player the game desynced (the
# pop-up's answer quits the game to the menus) and sends that commit no more: the peer refuses no more commits
# than there are clients told.
#   online_desync_test.sh SOLWEND SOLWEND-PEER SEED
set -euo pipefail
bin="$1"
peerBin="$2"
seed="$3"
source "$(dirname "${BASH_SOURCE[0]}")/online_peer.sh"
online_peer_start -AutoStart -Faults refuse
online_client ada adalove ada-secret create &
first=$!
online_client bob bobtide bob-secret join &
second=$!
# The processes a client's job started, its program among them.
descendants() {
  local child
  for child in $(ps -o pid= --ppid "$1"); do
    echo "$child"
    descendants "$child"
  done
}
for _ in $(seq 6000); do
  [ -f "$dir/ada/rc.txt" ] || [ -f "$dir/bob/rc.txt" ] && break
  sleep 0.1
done
# The client that was not refused waits for a turn that never comes: it is given a little while (to be refused
# too, or to send the commit again), then stopped.
for _ in $(seq 100); do
  [ -f "$dir/ada/rc.txt" ] && [ -f "$dir/bob/rc.txt" ] && break
  sleep 0.1
done
for job in "$first" "$second"; do
  for pid in $(descendants "$job"); do kill "$pid" 2>/dev/null || true; done
done
wait "$first" "$second" || true
kill "$peer"
wait "$peer" || true
peer=""
grep -q '^refusing every commit' "$dir/peer.txt" || fail "the peer never refused the commits"
told=0
for who in ada bob; do
  if grep -q '^desynced online game ' "$dir/$who/out.txt"; then
    [ "$(cat "$dir/$who/rc.txt")" = 0 ] || fail "$who exited with $(cat "$dir/$who/rc.txt")"
    grep -q 'Commit has failed with error code : 14' "$dir/$who/data/Player.log" ||
      fail "$who logged no failed commit"
    told=$((told + 1))
  fi
  if grep -q '\[FATAL' "$dir/$who/data/Player.log"; then fail "the log of $who holds a FATAL line"; fi
done
[ "$told" -gt 0 ] || fail "no client told its player the game desynced"
refused="$(sed -n 's/^refused commits //p' "$dir/peer.txt")"
[ -n "$refused" ] && [ "$refused" -ge 1 ] && [ "$refused" -le "$told" ] ||
  fail "the peer refused '${refused}' commits for $told client(s) told: a refused commit was sent again"
echo "refused commits $refused, clients told $told"
