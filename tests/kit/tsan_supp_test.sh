#!/usr/bin/env bash
# The kit's ThreadSanitizer suppressions (tests/kit/tsan.supp) let pass what
# the uninstrumented dynamic loader does under its own lock (it frees an ended
# thread's blocks of a run-time loaded library's thread-local data on whichever
# thread starts the next one) and nothing of the program's own: a program
# built here with ThreadSanitizer (tsan_loader/, not a part of test_kit) shows
# the loader's report without the file and none with it, and its own race
# with the file too. No entry matches a report by a function in its stacks
# ("race:"), which would let pass any report with that function in either
# stack, the program's own included.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
supp="$here/tsan.supp"
compiler=${CXX:-c++}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if grep -nE '^[[:space:]]*race(_top)?:' "$supp"; then
  echo "tsan.supp: an entry matches reports by a function in either stack (above)"
  exit 1
fi

cc -shared -fPIC -O1 -o "$work/libplugin.so" "$here/tsan_loader/plugin.c"
if ! "$compiler" -fsanitize=thread -g -O1 -x c++ -o "$work/loader" "$here/tsan_loader/program.cc" -ldl -lpthread \
     > "$work/build.log" 2>&1; then
  cat "$work/build.log"
  echo "the ThreadSanitizer program did not build (is libtsan installed?)"
  exit 1
fi
run() { # run SUPPRESSIONS [race]: the reports, one "WARNING" line each
  TSAN_OPTIONS="suppressions=$1 halt_on_error=0 exitcode=0" "$work/loader" "$work/libplugin.so" ${2:+race} \
    > "$work/out" 2>&1 || { cat "$work/out"; echo "the program failed"; exit 1; }
  grep -q '^ran$' "$work/out" || { cat "$work/out"; echo "the program did not run to its end"; exit 1; }
}
: > "$work/empty.supp"

run "$work/empty.supp"
grep -q 'WARNING: ThreadSanitizer: data race' "$work/out" && grep -q '_dl_deallocate_tls' "$work/out" ||
  { cat "$work/out"; echo "without suppressions the loader's freeing was not reported: the check checks nothing"; exit 1; }

run "$supp"
if grep -q 'WARNING: ThreadSanitizer' "$work/out"; then
  cat "$work/out"
  echo "tsan.supp lets the loader's freeing of thread-local data be reported"
  exit 1
fi

run "$supp" race
grep -q 'WARNING: ThreadSanitizer: data race' "$work/out" && grep -q 'writer' "$work/out" ||
  { cat "$work/out"; echo "tsan.supp hides a race of the program's own code"; exit 1; }
echo "tsan.supp: the loader's freeing passes, the program's own race is reported"
