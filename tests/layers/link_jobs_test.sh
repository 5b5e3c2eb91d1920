#!/usr/bin/env bash
# The scripts' link pool: links at about 3 GB each beside about 1 GB a compile job, from the memory free, at least
# one and at most the jobs. A machine of 8 cores and 16 GB links two at once at full parallelism.
set -euo pipefail
source "$(dirname "$0")/../../scripts/common.sh"
status=0
# jobs, free MB, links
for case in "8 16384 2" "15 24099 2" "6 16384 3" "4 24099 4" "1 2000 1" "8 4000 1" "16 65536 16" "2 65536 2"; do
  set -- $case
  got="$(solwend_link_jobs "$1" "$2")"
  if [ "$got" != "$3" ]; then
    echo "FAIL: $1 jobs with $2 MB free link $got at once, not $3" >&2
    status=1
  fi
done
# Without a figure, the memory free now: a whole number from 1 to the jobs.
got="$(solwend_link_jobs 4)"
[[ "$got" =~ ^[1-4]$ ]] || { echo "FAIL: the free memory gives $got links for 4 jobs" >&2; status=1; }
exit "$status"
