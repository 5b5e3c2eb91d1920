#!/usr/bin/env bash
# Runs the solwend binary in a fresh data folder and checks what it leaves there.
set -euo pipefail
mode="$1"
bin="$2"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
export SOLWEND_DATA_DIR="$dir"
unset DISPLAY WAYLAND_DISPLAY

fail() { echo "FAIL: $*" >&2; exit 1; }

# Every line of a log file is one of our log lines: time, level (with team), tags, message.
check_format() {
  local file="$1"
  [ -s "$file" ] || fail "$file is missing or empty"
  local bad
  bad="$(grep -Ev '^\[[0-9,]+\.[0-9]{3}\]\[(DEBUG|INFO|WARNING|ERROR|FATAL)(@[A-Z_]+)?\](\[[^]]*\])*( .*)?$' "$file" || true)"
  [ -z "$bad" ] || fail "$file has lines in another format: $bad"
  for want in '\]\[INFO\]\[Code\]\[Application\] UpdateManager: awake$' '\]\[INFO\]\[Code\]\[Application\] Log: awake$' \
              '\]\[INFO\] Operating System: ' '\]\[INFO\] 	System specs: .* - #[0-9]+ \([0-9]+\)$' \
              '\]\[INFO\] 	Device specs: .* \[([0-9a-f]{32}|n/a)\]$' \
              '\]\[INFO\] 	Graphic specs: [0-9]+:.* - [0-9]+:.* \([0-9]+MB, Shader Level [0-9]+\)$' \
              '\]\[INFO\]\[Code\]\[Application\] Log: destroy$'; do
    grep -Eq "$want" "$file" || fail "$file has no line matching $want"
  done
  if [ -s /etc/machine-id ] && grep -qF "$(cat /etc/machine-id)" "$file"; then
    fail "$file holds the machine identifier in the clear"
  fi
}

case "$mode" in
  run-twice)
    "$bin" -quit-after-frames 2 >/dev/null || fail "first run exited with $?"
    check_format "$dir/Player.log"
    [ ! -e "$dir/Player-prev.log" ] || fail "a first run has no previous log"
    cp "$dir/Player.log" "$dir/first.log"
    "$bin" -quit-after-frames 2 >/dev/null || fail "second run exited with $?"
    check_format "$dir/Player.log"
    cmp -s "$dir/first.log" "$dir/Player-prev.log" || fail "Player-prev.log is not the first run's log"
    ;;
  signal)
    "$bin" >"$dir/out.txt" &
    pid=$!
    for _ in $(seq 100); do
      grep -q "Graphic specs" "$dir/Player.log" 2>/dev/null && break
      sleep 0.05
    done
    kill -TERM "$pid"
    rc=0
    wait "$pid" || rc=$?
    [ "$rc" -eq 0 ] || fail "exit code $rc after SIGTERM"
    check_format "$dir/Player.log"
    grep -q "Operating System: " "$dir/out.txt" || fail "no echo on the standard output"
    ;;
  info)
    "$bin" --version | grep -Eq '^solwend [0-9]+\.[0-9]+\.[0-9]+$' || fail "--version"
    "$bin" --help | grep -q -- '--version' || fail "--help"
    [ ! -e "$dir/Player.log" ] || fail "--help and --version start nothing"
    if "$bin" -quit-after-frames 2>/dev/null; then fail "a switch without its value is refused"; fi
    ;;
  *) fail "unknown mode $mode" ;;
esac
echo "ok: $mode"
