#!/usr/bin/env bash
# Two league servers run side by side in two folders, each reachable over TLS
# only, and `stop` leaves no process of either behind.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap '"$here/tools/league-server/stop" "$work/a" >/dev/null 2>&1 || true
      "$here/tools/league-server/stop" "$work/b" >/dev/null 2>&1 || true
      rm -rf "$work"' EXIT

"$here/tools/league-server/start" "$work/a" "$work/data" > /dev/null
"$here/tools/league-server/start" "$work/b" > /dev/null
pa=$(cat "$work/a/mysqld.pid"); pb=$(cat "$work/b/mysqld.pid")
[ "$pa" != "$pb" ] || { echo "one process for two folders"; exit 1; }
porta=$(grep '^HLX_DB_PORT=' "$work/a/env" | cut -d= -f2)
portb=$(grep '^HLX_DB_PORT=' "$work/b/env" | cut -d= -f2)
[ "$porta" != "$portb" ] || { echo "both servers on port $porta"; exit 1; }
cmp -s "$work/a/tls/ca.pem" "$work/data/dat/ca.pem" || { echo "the CA was not put into the data folder"; exit 1; }

for d in a b; do
  . <(grep -E '^HLX_DB_(PORT|CA|ADMIN_USER|ADMIN_PASSWORD)=' "$work/$d/env")
  got=$(mariadb -h127.0.0.1 -P"$HLX_DB_PORT" -u"$HLX_DB_ADMIN_USER" -p"$HLX_DB_ADMIN_PASSWORD" \
        --ssl-ca="$HLX_DB_CA" --ssl-verify-server-cert -N -e "SELECT COUNT(*) FROM information_schema.tables WHERE table_schema='hlx8'" )
  [ "$got" -gt 0 ] || { echo "server $d has no league tables"; exit 1; }
  # the program's administrator account, with a password of this instance kept in env alone
  [ "$(stat -c %a "$work/$d/env")" = 600 ] || { echo "server $d: env is readable by others"; exit 1; }
  . <(grep -E '^HLX_(OFFICE_USER|OFFICE_INSTALL_CODE|UPDATE_FTP_PASSWORD)=' "$work/$d/env")
  [ ${#HLX_OFFICE_INSTALL_CODE} -ge 16 ] && [ ${#HLX_UPDATE_FTP_PASSWORD} -ge 16 ] ||
    { echo "server $d: no administrator or update password in env"; exit 1; }
  got=$(mariadb -h127.0.0.1 -P"$HLX_DB_PORT" -u"$HLX_OFFICE_USER" -p"$HLX_OFFICE_INSTALL_CODE" \
        --ssl-ca="$HLX_DB_CA" --ssl-verify-server-cert -N -e "SELECT COUNT(*) FROM hlx8.member" )
  [ -n "$got" ] || { echo "server $d: the administrator account does not sign in"; exit 1; }
  # host names are never looked up: accounts are by address (or the socket's localhost)
  resolve=$("$here/tools/league-server/client" "$work/$d" -N -e "SELECT @@skip_name_resolve")
  [ "$resolve" = 1 ] || { echo "server $d looks host names up"; exit 1; }
  hosts=$("$here/tools/league-server/client" "$work/$d" -N -e \
    "SELECT CONCAT(User, '@', Host) FROM mysql.user WHERE Host NOT IN ('localhost', '%', '127.0.0.1', '::1')")
  [ -z "$hosts" ] || { echo "server $d has accounts by host name: $hosts"; exit 1; }
done
[ "$(grep '^HLX_OFFICE_INSTALL_CODE=' "$work/a/env")" != "$(grep '^HLX_OFFICE_INSTALL_CODE=' "$work/b/env")" ] ||
  { echo "two servers share one administrator password"; exit 1; }

"$here/tools/league-server/stop" "$work/a"
"$here/tools/league-server/stop" "$work/b"
for p in $pa $pb; do
  if kill -0 "$p" 2>/dev/null; then echo "process $p is still running after stop"; exit 1; fi
done
echo "two league servers started, reached over TLS and stopped"
