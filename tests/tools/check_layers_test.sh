#!/usr/bin/env bash
# scripts/check-layers on copies of the tree: it passes on the tree as it is,
# prints the table the README's Layout section shows, and fails on each
# planted include of a layer a file may not use (in src/, tools/ and tests/),
# on a planted link and on a planted folder the table does not name, naming
# the file or folder.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# a copy of the checked folders
mkdir -p "$work/tree/tools" "$work/tree/scripts"
cp -r "$here/src" "$work/tree/src"
cp -r "$here/tests" "$work/tree/tests"
cp -r "$here/tools/datagen" "$work/tree/tools/datagen"
cp -r "$here/tools/hlxctl" "$work/tree/tools/hlxctl"
cp -r "$here/tools/artgen" "$work/tree/tools/artgen"
cp "$here/scripts/check-layers" "$work/tree/scripts/check-layers"

# ---- the tree as it is ------------------------------------------------------
if ! "$work/tree/scripts/check-layers" > "$work/out" 2>&1; then
  cat "$work/out"
  fail "the tree as it is does not pass"
fi
# the table it prints, alone with --table, is the README's
"$work/tree/scripts/check-layers" --table > "$work/table"
head -n "$(wc -l < "$work/table")" "$work/out" | cmp -s - "$work/table" || fail "--table prints another table"
lines=$(wc -l < "$work/table")
[ "$lines" -ge 40 ] || fail "the table has $lines lines"
# every folder of src/engines and src/windows is named on its layer's areas line
for layer in engines windows; do
  line=$(grep -A3 "^$layer " "$work/table" | sed -n '/areas:/,/may include:/p' | tr '\n' ' ')
  for d in "$here/src/$layer"/*/; do
    area=$(basename "$d")
    [[ "$line" == *"$area/"* ]] || fail "the $layer areas line does not name $area/"
  done
done
grep -q "^tests/<layer> may include" "$work/table" || fail "the table says nothing of the tests"
grep -q "^tools/hlxctl (hlxctl) may include" "$work/table" || fail "the table says nothing of hlxctl"
grep -q "^tools/artgen (artgen, in hlxctl) may include" "$work/table" || fail "the table says nothing of artgen"
python3 - "$work/table" "$here/README.md" <<'PY' || fail "the README does not show the table check-layers prints"
import sys
table = open(sys.argv[1]).read().strip("\n")
readme = open(sys.argv[2]).read()
sys.exit(0 if table in readme else 1)
PY

# ---- planted includes, a link and folders: all in one run (each in a file
# of its own), each named in the report, and nothing else ----------------------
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
  "tools/hlxctl/session.cpp|#include <QString>|tools/hlxctl/session.cpp:1: hlxctl may not include Qt <QString>"
  "tools/artgen/draft_art.cpp|#include \"windows/portal/launcher.h\"|tools/artgen/draft_art.cpp:1: artgen, in hlxctl may not include windows/portal/launcher.h"
  "tools/artgen/park_art.cpp|#include \"server/threads.h\"|tools/artgen/park_art.cpp:1: artgen, in hlxctl may not include server/threads.h"
  "tests/platform/strings_test.cpp|#include \"frame/globals.h\"|tests/platform/strings_test.cpp:1: tests/platform may not include frame/globals.h"
  "tests/engines/stats/statmath_test.cpp|#include \"server/threads.h\"|tests/engines/stats/statmath_test.cpp:1: tests/engines may not include server/threads.h"
  "tests/ui/canvas_test.cpp|#include \"windows/portal/main_window.h\"|tests/ui/canvas_test.cpp:1: tests/ui may not include windows/portal/main_window.h"
  "tests/windows/portal/charter_test.cpp|#include \"app/startup.h\"|tests/windows/portal/charter_test.cpp:1: tests/windows may not include app/startup.h"
  "tests/support/wait.cpp|#include \"windows/portal/launcher.h\"|tests/support/wait.cpp:1: tests/support may not include windows/portal/launcher.h"
  "src/windows/community/chat_support.cpp|#include \"platform/sqlpool.h\"|src/windows/community/chat_support.cpp:1: windows may not include platform/sqlpool.h (SQL runs in server)"
  "src/ui/palette.cpp|#include \"platform/sqlkit.h\"|src/ui/palette.cpp:1: ui may not include platform/sqlkit.h (SQL runs in server)"
  "src/engines/stats/anchors.cpp|#include \"platform/sqlpool.h\"|src/engines/stats/anchors.cpp:1: engines may not include platform/sqlpool.h (SQL runs in server)"
  "src/windows/personnel/personnel_bio.cpp|#include \"server/sqlstatements.h\"|src/windows/personnel/personnel_bio.cpp:1: windows may not include server/sqlstatements.h (SQL runs in server)"
  "src/app/module_links.cpp|#include \"platform/sqlkit.h\"|src/app/module_links.cpp:1: app may not include platform/sqlkit.h (SQL runs in server)"
  "src/ui/listview.cpp|#include \"server/blob.h\"|src/ui/listview.cpp:1: ui may not include server/blob.h (SQL runs in server)"
)
expected=()
for p in "${plants[@]}"; do
  IFS='|' read -r file line expect <<< "$p"
  [ -f "$work/tree/$file" ] || { fail "no file $file to plant in"; continue; }
  { echo "$line"; cat "$work/tree/$file"; } > "$work/planted" && mv "$work/planted" "$work/tree/$file"
  expected+=("$expect")
done

# a layer that links a layer above it
sed -i 's/^hlx_layer(frame DEPS platform)/hlx_layer(frame DEPS kit platform)/' "$work/tree/src/CMakeLists.txt"
grep -q '^hlx_layer(frame DEPS kit platform)' "$work/tree/src/CMakeLists.txt" || fail "no frame link to plant"
expected+=("src/CMakeLists.txt: frame may not link kit")

# folders the table does not name: a new area of a layer, a new test folder
for folder in src/engines/scratch src/windows/universe tests/scratch tools/scratch; do
  mkdir -p "$work/tree/$folder" && echo "// planted" > "$work/tree/$folder/planted.cpp"
done
expected+=("src/engines/scratch: an area the table does not name"
           "src/windows/universe: an area the table does not name"
           "tests/scratch: a folder that is no unit of the table"
           "tools/scratch: a folder of C++ files that is no unit of the table")

# and what may be: a window test opens its window through the program's
# routing of windows
allowed=tests/windows/portal/dashboard_test.cpp
{ echo '#include "app/window_dispatch.h"'; echo '#include "app/registry_office.h"'; cat "$work/tree/$allowed"; } \
  > "$work/planted" && mv "$work/planted" "$work/tree/$allowed"

if "$work/tree/scripts/check-layers" > "$work/out" 2>&1; then
  fail "passed with every plant"
fi
for expect in "${expected[@]}"; do
  grep -qF -- "$expect" "$work/out" || fail "the report does not say: $expect"
done
grep -qF "check-layers: ${#expected[@]} include(s) or link(s) against the layer order" "$work/out" \
  || fail "the report names more or fewer than the ${#expected[@]} plants"
grep -qF "$allowed" "$work/out" && fail "a window test may not reach the program's routing"
[ "$failures" -eq 0 ] || { cat "$work/out"; echo "$failures failure(s)"; exit 1; }
echo "check-layers: passes on the tree, names each of ${#expected[@]} plants"
