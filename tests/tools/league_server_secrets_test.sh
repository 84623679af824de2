#!/usr/bin/env bash
# The league server's secrets (the administrator's and the office's
# passwords, the update FTP password) stay in DIR/env: the start's output,
# which CI and users keep in a log, shows the other lines of DIR/env and names
# where the secrets are, both on a fresh start and on a start that finds the
# server running; no log the server's scripts write beside it (its hosts',
# the server's own) holds one.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
cleanup() {
  "$here/tools/league-server/stop" "$work/server" > /dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

"$here/tools/league-server/start" "$work/server" > "$work/server.log" 2>&1 ||
  { cat "$work/server.log"; echo "the server did not start"; exit 1; }
"$here/tools/league-server/start" "$work/server" > "$work/again.log" 2>&1 ||
  { cat "$work/again.log"; echo "the second start failed"; exit 1; }
# the hosts' passes, with their output kept as the demo keeps it
HLX_LEAGUE_ENV="$work/server/env" "$here/tools/league-server/join-host" "$work/server" --once \
  > "$work/server/join-host.log" 2>&1 || true
HLX_LEAGUE_ENV="$work/server/env" "$here/tools/league-server/custom-host" "$work/server" --once \
  > "$work/server/custom-host.log" 2>&1 || true
"$here/tools/league-server/stop" "$work/server" > "$work/stop.log" 2>&1

[ "$(stat -c %a "$work/server/env")" = 600 ] || fail "DIR/env is mode $(stat -c %a "$work/server/env")"
for log in "$work/server.log" "$work/again.log"; do
  for key in HLX_DB_ADMIN_PASSWORD HLX_OFFICE_INSTALL_CODE HLX_UPDATE_FTP_PASSWORD; do
    grep -qx "$key=(in $work/server/env)" "$log" || fail "$(basename "$log") does not say where $key is"
  done
  grep -qx "HLX_DB_PORT=$(sed -n 's/^HLX_DB_PORT=//p' "$work/server/env")" "$log" ||
    fail "$(basename "$log") does not show the server's port"
done
secrets=0
for key in HLX_DB_ADMIN_PASSWORD HLX_OFFICE_INSTALL_CODE HLX_UPDATE_FTP_PASSWORD; do
  value=$(sed -n "s/^$key=//p" "$work/server/env")
  [ ${#value} -ge 16 ] || { fail "DIR/env has no $key"; continue; }
  secrets=$((secrets + 1))
  # every file but DIR/env itself and the server's database files (which
  # keep a password's hash, not the password)
  while IFS= read -r file; do
    fail "$key is in ${file#"$work"/}"
  done < <(grep -rlF --exclude=env --exclude-dir=data -- "$value" "$work" || true)
done
[ "$secrets" = 3 ] || fail "$secrets of the 3 secrets read from DIR/env"
[ "$failures" = 0 ] || { echo "$failures failures"; exit 1; }
echo "the secrets are only in DIR/env"
