#!/bin/bash
# league-load's --reuse as runs one after another use it: a run of another
# length (--seconds) runs on the league the run before it made, as it stands,
# and a run whose league is made otherwise (here --season-days) makes its own;
# an account a stopped run left behind is made anew, and a run without --reuse
# leaves no account.
# A league made shows its history's fills ("history chat ..."); a league found
# says so ("the league of an earlier run with these options, as it stands").
#
#   reuse_test.sh LEAGUE-LOAD TOOLS-DIR
#
# Exit 0 when every run did as said, 1 otherwise, 77 when no league server is
# named (league-load's own status, the suite then skips it).
set -u
load=$1
tools=$2
common=(--owners 4 --teams 2 --seasons 1 --season-days 5 --rate-scale 60 --packet-kb 16
        --database league_load_reuse --tools "$tools")
found='the league of an earlier run with these options, as it stands'
failed=0

# run WHAT EXPECT ARGS...: EXPECT is "made" or "found"
run() {
    local what=$1 expect=$2
    shift 2
    local out status
    out=$("$load" "${common[@]}" "$@" 2>&1)
    status=$?
    if [ "$status" -eq 77 ]; then
        echo "$out"
        exit 77
    fi
    if [ "$status" -ne 0 ]; then
        echo "FAILED: $what: league-load exited $status"
        echo "$out"
        failed=1
        return
    fi
    local madeLines foundLines
    madeLines=$(grep -c '^history chat ' <<<"$out")
    foundLines=$(grep -cF "$found" <<<"$out")
    if [ "$expect" = made ] && { [ "$madeLines" -ne 1 ] || [ "$foundLines" -ne 0 ]; }; then
        echo "FAILED: $what: the league was not made anew"
        echo "$out"
        failed=1
    elif [ "$expect" = found ] && { [ "$madeLines" -ne 0 ] || [ "$foundLines" -ne 1 ]; }; then
        echo "FAILED: $what: the league the run before made was not run on"
        echo "$out"
        failed=1
    else
        echo "ok: $what: league $expect"
    fi
}

# a run without --reuse leaves no league to find: the next one makes its own
run "a run without --reuse" made --seconds 1
run "the first --reuse run" made --seconds 1 --reuse
run "a --reuse run of another length" found --seconds 2 --reuse
run "a --reuse run with seasons of other days" made --seconds 1 --reuse --season-days 6
# an account of the driver's own name that a run stopped midway made and never
# noted (a server account, no owner row): the next run makes it anew
socket=$(sed -n 's/^HLX_DB_SOCKET=//p' "${HLX_LEAGUE_ENV:-/dev/null}")
if ! mariadb --socket="$socket" -uroot -e "CREATE OR REPLACE USER 'ldleague_load_reuse_4'@'%' IDENTIFIED BY 'left over'"; then
    echo "FAILED: the left-over account could not be made"
    failed=1
fi
# the accounts go with a run without --reuse
run "the last run, without --reuse, over an account a stopped run left" made --seconds 1 --owners 5
if [ -n "$(mariadb --socket="$socket" -uroot -N -e "SELECT 1 FROM mysql.user WHERE User LIKE 'ldleague\\_load\\_reuse\\_%'")" ]; then
    echo "FAILED: the last run left accounts behind"
    failed=1
fi
exit $failed
