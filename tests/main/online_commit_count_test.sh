#!/usr/bin/env bash
# Two client processes of the program play one online game through the game-server peer, which counts every
# commit packet it receives: each move is written once, while the clients poll the started games all along.
# With -Faults forge the peer also sends each client a game message, as from the other seat, whose log rewrites
# a move both have played, and pushes one commit's move to the other seat paying heat its seat does not hold, then a
# later move whose part pays it (its own copy of the log stays as committed): each client must refuse the message by
# name, the receiving client each pushed move, and both must still end in the same state.
#   online_commit_count_test.sh SOLWEND SOLWEND-PEER SEED [PEER OPTIONS...]
set -euo pipefail
bin="$1"
peerBin="$2"
seed="$3"
shift 3
source "$(dirname "${BASH_SOURCE[0]}")/online_peer.sh"
online_peer_start -AutoStart "$@"
online_clients create join
a="$(cat "$dir/ada/out.txt")"
b="$(cat "$dir/bob/out.txt")"
case "$a" in digest\ *) ;; *) fail "ada printed '$a'" ;; esac
[ "$a" = "$b" ] || fail "the clients end in different states: ada '$a', bob '$b'"
# The peer prints its count when it is stopped.
kill "$peer"
wait "$peer" || true
peer=""
count="$(grep '^commit packets ' "$dir/peer.txt" || true)"
case "$count" in "commit packets "*", sent again 0") ;; *) fail "the peer counted '$count'" ;; esac
[ "$(echo "$count" | awk '{print $3}' | tr -d ,)" -gt 0 ] || fail "no commit reached the peer"
case " $* " in
*" forge "*)
  grep -q '^forge log message' "$dir/peer.txt" || fail "the peer forged no game message"
  for who in ada bob; do
    grep -q 'Refused the game message of seat' "$dir/$who/data/Player.log" ||
      fail "$who did not refuse the forged game message"
  done
  grep -q '^forge relayed move: ' "$dir/peer.txt" || fail "the peer forged no relayed move"
  grep -q 'Refused the move of player .* that the server pushed (event [0-9]*): it pays 500 Heat' \
    "$dir/ada/data/Player.log" "$dir/bob/data/Player.log" || fail "no client refused the forged relayed move"
  grep -q '^forge relayed part of a move: ' "$dir/peer.txt" || fail "the peer forged no part of a relayed move"
  grep -q 'Refused the move of player .* that the server pushed (event [0-9]*): its part 1 (.*) pays 500 Heat' \
    "$dir/ada/data/Player.log" "$dir/bob/data/Player.log" || fail "no client refused the forged part of a move"
  ;;
esac
echo "$count"
echo "$a"
