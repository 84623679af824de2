#!/usr/bin/env bash
# Every script a user runs answers --help and -h with its usage and exit 0,
# and does nothing else: run in an empty folder (and with the help asked
# after a folder name, where a script takes one), the folder stays empty.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# script, then "dir" when it takes a folder first (the help is asked after
# it too)
scripts=(
  "tools/league-server/start dir"
  "tools/league-server/stop dir"
  "tools/league-server/load dir"
  "tools/league-server/database dir"
  "tools/league-server/client"
  "tools/league-server/join-host dir"
  "tools/league-server/custom-host dir"
  "bench/run"
  "bench/pool-drop dir"
  "scripts/check-layers"
  "scripts/install-deps"
  "scripts/xvfb-session"
  "scripts/demo"
  "scripts/test"
)
for row in "${scripts[@]}"; do
  read -r script takes <<< "$row"
  calls=("--help" "-h")
  [ "${takes:-}" = dir ] && calls+=("somewhere --help" "somewhere -h")
  for call in "${calls[@]}"; do
    folder="$work/run"
    rm -rf "$folder"
    mkdir "$folder"
    rc=0
    # shellcheck disable=SC2086 # the call is words
    (cd "$folder" && HLX_BUILD_DIR="$folder/build" timeout 60 "$here/$script" $call) \
      > "$work/out" 2> "$work/err" < /dev/null || rc=$?
    [ "$rc" = 0 ] || { fail "$script $call: exit $rc: $(head -c 300 "$work/err")"; continue; }
    grep -qi '^usage: ' "$work/out" || fail "$script $call: no usage line in: $(head -c 300 "$work/out")"
    made=$(find "$folder" -mindepth 1 | head -n 3)
    [ -z "$made" ] || fail "$script $call: made $made"
  done
done
[ "$failures" = 0 ] || { echo "$failures failures"; exit 1; }
echo "every script printed its usage and did nothing else"
