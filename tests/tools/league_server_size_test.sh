#!/usr/bin/env bash
# `start DIR --owners N` sizes the server for N owners: connections for one
# and a half an owner and the office's tools, every owner's sign-in queued,
# the pool's threads held at a thousand (more thrash the table cache), a
# table cache of at least 4,000 handles in eight instances (each behind its
# own lock; the server keeps fewer instances when the open files do not cover
# every instance's handles) and the open files for it and the connections, a
# buffer pool of half a megabyte an owner beside 256 MB; the
# env file says the number; a bad number is refused before anything starts;
# and a server started without the option is sized for a thousand owners.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap '"$here/tools/league-server/stop" "$work/a" >/dev/null 2>&1 || true
      "$here/tools/league-server/stop" "$work/b" >/dev/null 2>&1 || true
      rm -rf "$work"' EXIT

variable() { # variable DIR NAME
  mariadb --socket="$1/mysqld.sock" -uroot -N -e "SELECT @@$2"
}
check() { # check DIR OWNERS
  local dir=$1 owners=$2 v handles
  v=$(variable "$dir" max_connections)
  [ "$v" -ge $((owners * 3 / 2 + 100)) ] || { echo "$owners owners: max_connections $v"; exit 1; }
  v=$(variable "$dir" back_log)
  [ "$v" -ge "$owners" ] || { echo "$owners owners: back_log $v"; exit 1; }
  v=$(variable "$dir" thread_pool_max_threads)
  [ "$v" -eq 1000 ] || { echo "$owners owners: thread_pool_max_threads $v"; exit 1; }
  v=$(variable "$dir" table_open_cache_instances)
  [ "$v" -eq 8 ] || { echo "$owners owners: table_open_cache_instances $v"; exit 1; }
  handles=$(($(variable "$dir" table_open_cache) * v))
  [ "$handles" -ge 4000 ] || { echo "$owners owners: table_open_cache $handles in all"; exit 1; }
  v=$(variable "$dir" innodb_buffer_pool_size)
  [ "$v" -ge $(((256 + owners / 2) * 1024 * 1024)) ] || { echo "$owners owners: innodb_buffer_pool_size $v"; exit 1; }
  v=$(variable "$dir" open_files_limit)
  [ "$v" -ge $(($(variable "$dir" max_connections) + 2 * handles)) ] ||
    [ "$v" -ge "$(ulimit -Hn)" ] || { echo "$owners owners: open_files_limit $v"; exit 1; }
  grep -qx "HLX_LEAGUE_OWNERS=$owners" "$dir/env" || { echo "$owners owners: the env file does not say so"; exit 1; }
}

"$here/tools/league-server/start" "$work/a" --owners 3000 > /dev/null
check "$work/a" 3000
"$here/tools/league-server/start" "$work/b" > /dev/null
check "$work/b" 1000
for bad in 0 -5 abc 100001; do
  if "$here/tools/league-server/start" "$work/c" --owners "$bad" > /dev/null 2>&1; then
    echo "--owners $bad was taken"
    exit 1
  fi
done
[ ! -e "$work/c/mysqld.pid" ] || { echo "a refused start left a server"; exit 1; }
echo "league servers sized for 3,000 and 1,000 owners"
