#!/usr/bin/env bash
# `stop DIR` ends every host started for the server of DIR (a custom host and
# a join host running on, as the demo leaves them) and the server, and leaves
# alone the hosts of another folder's server and a process whose number a
# stale note of DIR holds.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
pids=()
cleanup() {
  "$here/tools/league-server/stop" "$work/a" > /dev/null 2>&1 || true
  "$here/tools/league-server/stop" "$work/b" > /dev/null 2>&1 || true
  for p in "${pids[@]}"; do kill "$p" 2> /dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

alive() { kill -0 "$1" 2> /dev/null && [ "$(ps -o stat= -p "$1" | cut -c1)" != Z ]; }
# waits (at most 60 s) until the folder's hosts folder notes $2 hosts
noted() {
  for _ in $(seq 1 600); do
    [ "$(find "$1/hosts" -type f 2> /dev/null | wc -l)" -ge "$2" ] && return 0
    sleep 0.1
  done
  return 1
}

"$here/tools/league-server/start" "$work/a" > /dev/null || { echo "the server of a did not start"; exit 1; }
"$here/tools/league-server/start" "$work/b" > /dev/null || { echo "the server of b did not start"; exit 1; }
server_a=$(cat "$work/a/mysqld.pid")

# as the demo starts it: on, in the background, its output to a file
nohup "$here/tools/league-server/custom-host" "$work/a" --interval 1 > "$work/a-custom.log" 2>&1 &
custom=$!; pids+=("$custom")
"$here/tools/league-server/join-host" "$work/a" --interval 1 > "$work/a-join.log" 2>&1 &
join=$!; pids+=("$join")
"$here/tools/league-server/join-host" "$work/b" --interval 1 > "$work/b-join.log" 2>&1 &
other=$!; pids+=("$other")
noted "$work/a" 2 || { echo "the hosts of a never noted themselves"; exit 1; }
noted "$work/b" 1 || { echo "the host of b never noted itself"; exit 1; }
# what the hosts run meanwhile (their passes' clients, their sleeps)
# (none between two passes: ps then finds nothing and says so by its status)
children=$({ ps -o pid= --ppid "$custom" --ppid "$join" || true; } | tr -d ' ' | paste -sd' ')

# a stale note: its number now names another process
sleep 300 &
bystander=$!; pids+=("$bystander")
echo "$bystander 1" > "$work/a/hosts/join-host.$bystander"

"$here/tools/league-server/stop" "$work/a"

for p in $custom $join $server_a; do
  if alive "$p"; then echo "process $p of folder a still runs after stop"; exit 1; fi
done
# what the hosts ran ends with them (a pass's sleep of 1 s at most)
for p in $children; do
  for _ in $(seq 1 50); do alive "$p" || break; sleep 0.1; done
  if alive "$p"; then echo "process $p that a host of folder a ran still runs: $(ps -o args= -p "$p")"; exit 1; fi
done
left=$(find "$work/a/hosts" -type f | wc -l)
[ "$left" = 0 ] || { echo "stop left $left host notes"; exit 1; }
alive "$bystander" || { echo "stop ended a process a stale note named"; exit 1; }
alive "$other" || { echo "stopping folder a ended the host of folder b"; exit 1; }

"$here/tools/league-server/stop" "$work/b"
if alive "$other"; then echo "the host of folder b still runs after its stop"; exit 1; fi
echo "stop ended the hosts of its folder and the server, and nothing else"
