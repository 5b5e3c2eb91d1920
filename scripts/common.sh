# Shared by the scripts: the job limit and the usage text. Sourced, not run.

# Parallel jobs: $SOLWEND_JOBS when set (a whole number from 1), else the given default.
solwend_jobs() {
  local jobs="${SOLWEND_JOBS:-$1}"
  if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
    echo "$(basename "$0"): SOLWEND_JOBS must be a whole number from 1, not '$jobs'" >&2
    exit 2
  fi
  echo "$jobs"
}

# Prints the comment block after the first line of the script (its usage).
solwend_usage() {
  sed -n '2,/^[^#]/{/^#/s/^# \{0,1\}//p}' "$0"
}

# Links at once for a build of the given parallel jobs: what the memory free now (or the given MB) leaves over
# about 1 GB a compile job, at about 3 GB a Debug link, at least 1 and at most the jobs.
solwend_link_jobs() {
  local jobs="$1" free_mb="${2:-}" links
  [ -n "$free_mb" ] || free_mb="$(awk '/^MemAvailable:/ {print int($2 / 1024)}' /proc/meminfo 2>/dev/null)"
  [ -n "$free_mb" ] || free_mb=$((jobs * 4096))
  links=$(((free_mb - jobs * 1024) / 3072))
  [ "$links" -ge 1 ] || links=1
  [ "$links" -le "$jobs" ] || links="$jobs"
  echo "$links"
}
