#!/usr/bin/env bash
# scripts/check-layers on copies of the tree: it passes on the tree as it is,
# prints the table the README's Layout section shows, and fails on each
# planted include of a layer a file may not use (and on a planted link),
# naming the file.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

fresh_copy() {
  rm -rf "$work/tree"
  mkdir -p "$work/tree/tools" "$work/tree/scripts"
  cp -r "$here/src" "$work/tree/src"
  cp -r "$here/tools/datagen" "$work/tree/tools/datagen"
  cp "$here/scripts/check-layers" "$work/tree/scripts/check-layers"
}

# ---- the tree as it is ------------------------------------------------------
fresh_copy
if ! "$work/tree/scripts/check-layers" > "$work/out" 2>&1; then
  cat "$work/out"
  fail "the tree as it is does not pass"
fi
# the table it prints, alone with --table, is the README's
"$work/tree/scripts/check-layers" --table > "$work/table"
head -n "$(wc -l < "$work/table")" "$work/out" | cmp -s - "$work/table" || fail "--table prints another table"
lines=$(wc -l < "$work/table")
[ "$lines" -ge 28 ] || fail "the table has $lines lines"
python3 - "$work/table" "$here/README.md" <<'PY' || fail "the README does not show the table check-layers prints"
import sys
table = open(sys.argv[1]).read().strip("\n")
readme = open(sys.argv[2]).read()
sys.exit(0 if table in readme else 1)
PY

# ---- planted includes and links: each must fail and name its file ----------
# file | line to add at its top | what the report must name
plants=(
  "src/leaguedata/teamfile.cpp|#include \"windows/portal/launcher.h\"|src/leaguedata/teamfile.cpp:1: leaguedata may not include windows/portal/launcher.h"
  "src/frame/globals.cpp|#include \"kit/msgbox.h\"|src/frame/globals.cpp:1: frame may not include kit/msgbox.h"
  "src/engines/stats/statmath.h|#include \"server/threads.h\"|src/engines/stats/statmath.h:1: engines may not include server/threads.h"
  "src/server/join.cpp|#include \"ui/canvas.h\"|src/server/join.cpp:1: server may not include ui/canvas.h"
  "src/ui/canvas.cpp|#include \"windows/portal/main_window.h\"|src/ui/canvas.cpp:1: ui may not include windows/portal/main_window.h"
  "src/windows/portal/launcher.cpp|#include \"app/startup.h\"|src/windows/portal/launcher.cpp:1: windows may not include app/startup.h"
  "src/platform/strings.cpp|#include \"frame/globals.h\"|src/platform/strings.cpp:1: platform may not include frame/globals.h"
  "src/engines/stats/statmath.cpp|#include <QString>|src/engines/stats/statmath.cpp:1: engines may not include Qt <QString>"
  "src/platform/paths.cpp|#include <QtCore/QDir>|src/platform/paths.cpp:1: platform may not include Qt <QtCore/QDir>"
  "tools/datagen/lib/names.cpp|#include \"app/startup.h\"|tools/datagen/lib/names.cpp:1: datagen may not include app/startup.h"
  "src/server/chat.cpp|#include \"windows/community/chat_support.h\"|src/server/chat.cpp:1: server may not include windows/community/chat_support.h"
  "src/windows/community/chat_support.cpp|#include \"platform/sqlpool.h\"|src/windows/community/chat_support.cpp:1: windows may not include platform/sqlpool.h (SQL runs in server)"
)
for p in "${plants[@]}"; do
  IFS='|' read -r file line expect <<< "$p"
  fresh_copy
  [ -f "$work/tree/$file" ] || { fail "no file $file to plant in"; continue; }
  { echo "$line"; cat "$work/tree/$file"; } > "$work/planted" && mv "$work/planted" "$work/tree/$file"
  if "$work/tree/scripts/check-layers" > "$work/out" 2>&1; then
    fail "passed with $line planted in $file"
  elif ! grep -qF -- "$expect" "$work/out"; then
    cat "$work/out"
    fail "the report does not say: $expect"
  fi
done

# a layer that links a layer above it
fresh_copy
sed -i 's/^hlx_layer(frame DEPS platform)/hlx_layer(frame DEPS kit platform)/' "$work/tree/src/CMakeLists.txt"
grep -q '^hlx_layer(frame DEPS kit platform)' "$work/tree/src/CMakeLists.txt" || fail "no frame link to plant"
if "$work/tree/scripts/check-layers" > "$work/out" 2>&1; then
  fail "passed with frame linking the kit"
elif ! grep -qF "src/CMakeLists.txt: frame may not link kit" "$work/out"; then
  cat "$work/out"
  fail "the report does not name the frame's link"
fi

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "check-layers: passes on the tree, fails on ${#plants[@]} planted includes and a planted link"
