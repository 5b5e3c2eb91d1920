#!/usr/bin/env bash
# Quitting while a web request is still in its TLS handshake: the program is started against a slow HTTPS server
# (every reply late and cut into 3-byte pieces), told to check its service status there, and told to quit at its
# fifth frame, while that request is under way. Every run must end with exit status 0, and the server must still
# be up after each (a run that finds no server proves nothing).
#   quit_in_flight_test.sh SOLWEND SOLWEND-PEER [RUNS]
set -euo pipefail
bin="$1"
peerBin="$2"
runs="${3:-20}"
dir="$(mktemp -d)"
peer=""
cleanup() {
  [ -z "$peer" ] || kill "$peer" 2>/dev/null || true
  rm -rf "$dir"
}
trap cleanup EXIT
unset DISPLAY WAYLAND_DISPLAY
fail() { echo "FAIL: $*" >&2; exit 1; }

"$peerBin" -DelayMs 25 -SplitBytes 3 -Accounts "adalove:ada-secret" -Info "$dir/info" >"$dir/peer.txt" 2>&1 &
peer=$!
for _ in $(seq 100); do [ -f "$dir/info" ] && break; sleep 0.1; done
[ -f "$dir/info" ] || fail "the peer did not start"
url="$(awk '$1 == "webapi" { print $3; exit }' "$dir/info")"
[ -n "$url" ] || fail "the peer names no web API"

for i in $(seq "$runs"); do
  mkdir -p "$dir/run$i"
  rc=0
  SOLWEND_DATA_DIR="$dir/run$i" SOLWEND_STATUS_PAGE="$url/status" "$bin" --quit-after-frames 5 \
    >"$dir/run$i/out.txt" 2>"$dir/run$i/err.txt" || rc=$?
  [ "$rc" -eq 0 ] || { tail -5 "$dir/run$i/err.txt" >&2; fail "run $i exited with $rc"; }
  kill -0 "$peer" 2>/dev/null || fail "the slow server went away during run $i"
done
echo "$runs quits with a request in flight, each with exit status 0"
