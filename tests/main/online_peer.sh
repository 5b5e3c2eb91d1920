# shellcheck shell=bash disable=SC2154
# Shared by the online tests: a game-server peer (tools/solwend-peer) serving four accounts, and the client
# processes of the program, ada (adalove), bob (bobtide) and, when asked, eve (evenote) and fay (faywren), each in
# its own folder of a temporary one.
# Sourced with bin, peerBin and seed set (and players, the seat count, 2 when unset) and `set -euo pipefail` on:
#   online_peer_start PEER-OPTIONS...         starts the peer with both accounts; sets port and key
#   online_clients ADA-ROLE BOB-ROLE [OPTIONS...]
#                                             runs both clients at once (each --online ROLE, with the options and
#                                             the words of $ada_options or $bob_options) and fails unless both exit
#                                             0 with no FATAL line in their logs; with $eve_role set, a third client
#                                             eve (evenote) runs beside them with that role (from the start,
#                                             or once ada's game log holds $eve_after events); with $fay_role
#                                             set, a fourth client fay (faywren) runs from the start with that role
#   fail MESSAGE                              prints the message and the end of each client's errors, exits 1
# Each client's standard output is in $dir/ada/out.txt and $dir/bob/out.txt, its errors in err.txt.
: "${bin:?}" "${peerBin:?}" "${seed:?}"
dir="$(mktemp -d)"
peer=""
cleanup() {
  [ -z "$peer" ] || kill "$peer" 2>/dev/null || true
  # SOLWEND_KEEP_ONLINE_RUNS=FOLDER keeps each run's clients' and peer's files there, to read a failure.
  if [ -n "${SOLWEND_KEEP_ONLINE_RUNS:-}" ]; then mkdir -p "$SOLWEND_KEEP_ONLINE_RUNS" && cp -r "$dir" "$SOLWEND_KEEP_ONLINE_RUNS/"; fi
  rm -rf "$dir"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  for who in ada bob eve fay; do
    [ -f "$dir/$who/err.txt" ] && { echo "--- $who:" >&2; grep -v '^ALSA' "$dir/$who/err.txt" | tail -8 >&2; }
  done
  exit 1
}
online_peer_start() {
  "$peerBin" "$@" -Accounts "adalove:ada-secret,bobtide:bob-secret,evenote:eve-secret,faywren:fay-secret" -Info "$dir/info" >"$dir/peer.txt" 2>&1 &
  peer=$!
  for _ in $(seq 100); do [ -f "$dir/info" ] && break; sleep 0.1; done
  [ -f "$dir/info" ] || fail "the peer did not start"
  port="$(sed -n 's/^port //p' "$dir/info")"
  key="$(sed -n 's/^key //p' "$dir/info")"
}
# One client signed in from the main menu with its account; its process id goes to pid.txt, its exit code to
# rc.txt.
online_client() {
  local who="$1" login="$2" password="$3" role="$4"
  shift 4
  local url webKey
  url="$(awk -v l="$login" '$1 == "webapi" && $2 == l { print $3 }' "$dir/info")"
  webKey="$(awk -v l="$login" '$1 == "webapi" && $2 == l { print $4 }' "$dir/info")"
  mkdir -p "$dir/$who/data"
  (cd "$dir/$who" || exit 1
    SOLWEND_DATA_DIR="$dir/$who/data" SOLWEND_AUTOPLAY_PASSWORD="$password" \
    SOLWEND_WEB_API_CLIENT_SECRET=client-secret-value \
    "$bin" --autoplay-humans "$seed" -Players "${players:-2}" --online "$role" --login "$login" \
    --game-server "127.0.0.1:$port" --game-server-key "$key" --web-api "$url" --web-api-key "$webKey" \
    --size 640x360 "$@" >out.txt 2>err.txt &
    echo $! >pid.txt
    wait $!) && echo 0 >"$dir/$who/rc.txt" || echo $? >"$dir/$who/rc.txt"
}
online_clients() {
  local adaRole="$1" bobRole="$2" who
  shift 2
  local clients=(ada bob)
  # shellcheck disable=SC2086
  online_client ada adalove ada-secret "$adaRole" "$@" ${ada_options:-} &
  local first=$!
  # shellcheck disable=SC2086
  online_client bob bobtide bob-secret "$bobRole" "$@" ${bob_options:-} &
  local second=$! third=""
  if [ -n "${eve_role:-}" ]; then
    # With $eve_after set, eve starts once ada's client saves event $eve_after of its game (or ada has ended).
    (
      if [ -n "${eve_after:-}" ]; then
        for _ in $(seq 3000); do
          [ -f "$dir/ada/rc.txt" ] && break
          saved="$(grep -o 'GameState\] ID :  [0-9]*' "$dir/ada/data/Player.log" 2>/dev/null | tail -1 | awk '{print $4}' || true)"
          [ "${saved:-0}" -ge "$eve_after" ] && break
          sleep 0.1
        done
      fi
      online_client eve evenote eve-secret "$eve_role" "$@"
    ) &
    third=$!
    clients+=(eve)
  fi
  local fourth=""
  if [ -n "${fay_role:-}" ]; then
    online_client fay faywren fay-secret "$fay_role" "$@" &
    fourth=$!
    clients+=(fay)
  fi
  # shellcheck disable=SC2086
  wait "$first" "$second" $third $fourth || true
  for who in "${clients[@]}"; do
    [ "$(cat "$dir/$who/rc.txt")" = 0 ] || fail "$who exited with $(cat "$dir/$who/rc.txt")"
    if grep -q '\[FATAL' "$dir/$who/data/Player.log"; then fail "the log of $who holds a FATAL line"; fi
  done
}
