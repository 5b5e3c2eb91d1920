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
dir="$(mktemp -d)"
peer=""
cleanup() {
  [ -z "$peer" ] || kill "$peer" 2>/dev/null || true
  rm -rf "$dir"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  for who in ada bob; do
    [ -f "$dir/$who/err.txt" ] && { echo "--- $who:" >&2; grep -v '^ALSA' "$dir/$who/err.txt" | tail -8 >&2; }
  done
  exit 1
}
"$peerBin" -Accounts "adalove:ada-secret,bobtide:bob-secret" -Buddies "adalove:bobtide" -Info "$dir/info" \
  >"$dir/peer.txt" 2>&1 &
peer=$!
for _ in $(seq 100); do [ -f "$dir/info" ] && break; sleep 0.1; done
[ -f "$dir/info" ] || fail "the peer did not start"
port="$(sed -n 's/^port //p' "$dir/info")"
key="$(sed -n 's/^key //p' "$dir/info")"
client() {
  local who="$1" login="$2" password="$3" role="$4"
  local url webKey
  url="$(awk -v l="$login" '$1 == "webapi" && $2 == l { print $3 }' "$dir/info")"
  webKey="$(awk -v l="$login" '$1 == "webapi" && $2 == l { print $4 }' "$dir/info")"
  mkdir -p "$dir/$who/data"
  (cd "$dir/$who" && SOLWEND_DATA_DIR="$dir/$who/data" SOLWEND_AUTOPLAY_PASSWORD="$password" \
    SOLWEND_WEB_API_CLIENT_SECRET=client-secret-value \
    "$bin" --autoplay-humans "$seed" -Players 2 --online "$role" --until-started --login "$login" \
    --game-server "127.0.0.1:$port" --game-server-key "$key" --web-api "$url" --web-api-key "$webKey" \
    --size 640x360 >out.txt 2>err.txt && echo 0 >rc.txt || echo $? >rc.txt)
}
client ada adalove ada-secret invite &
inviter=$!
client bob bobtide bob-secret accept &
invitee=$!
wait "$inviter" "$invitee" || true
for who in ada bob; do
  [ "$(cat "$dir/$who/rc.txt")" = 0 ] || fail "$who exited with $(cat "$dir/$who/rc.txt")"
  grep -q '\[FATAL' "$dir/$who/data/Player.log" && fail "the log of $who holds a FATAL line"
done
a="$(cat "$dir/ada/out.txt")"
b="$(cat "$dir/bob/out.txt")"
case "$a" in started\ online\ game\ [1-9]*) ;; *) fail "ada printed '$a'" ;; esac
[ "$a" = "$b" ] || fail "the clients loaded different games: ada '$a', bob '$b'"
grep -q '^solwend: created private online game' "$dir/ada/err.txt" || fail "ada created no private game"
grep -q '^solwend: accepted the invitation' "$dir/bob/err.txt" || fail "bob accepted no invitation"
grep -q "^solwend: online game ${a#started online game }, seat 1$" "$dir/ada/err.txt" || fail "ada does not play the first seat"
grep -q "^solwend: online game ${a#started online game }, seat 2$" "$dir/bob/err.txt" || fail "bob does not play the second seat"
echo "$a"
