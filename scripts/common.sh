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
