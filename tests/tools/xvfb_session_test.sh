#!/usr/bin/env bash
# scripts/xvfb-session gives up, with exit code 1 and a message that says
# why, instead of waiting on: when the client exits (its status named), and
# when the window it waits for is not up within --wait seconds while the
# client shows something else (the other window's title named). The client
# here is a small program of the test's own that does one of these, run by
# the script as it runs the client (the build folder's src/hlx).
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
for tool in Xvfb xwininfo python3; do
  command -v "$tool" > /dev/null || { echo "$tool is not installed (scripts/install-deps)"; exit 1; }
done

mkdir -p "$work/build/src" "$work/build/tools/hlxctl" "$work/registry"
# hlxctl's screen: the script saves the screen with it; this one says so
cat > "$work/build/tools/hlxctl/hlxctl" <<'SH'
#!/usr/bin/env bash
[ "$1" = screen ] && echo "screen taken" > "$2"
SH
chmod +x "$work/build/tools/hlxctl/hlxctl"

# runs the script with the client $1 (a bash script's body) and --wait $2;
# its exit code in rc, its error output in $work/err
session() {
  printf '#!/usr/bin/env bash\n%s\n' "$1" > "$work/build/src/hlx"
  chmod +x "$work/build/src/hlx"
  rm -f "$work/shot.png"
  rc=0
  HLX_BUILD_DIR="$work/build" HLX_REGISTRY_DIR="$work/registry" \
    "$here/scripts/xvfb-session" --wait "$2" "$work/shot.png" > "$work/out" 2> "$work/err" < /dev/null || rc=$?
}

# ---- a client that exits at once --------------------------------------------
session 'echo "the client cannot start"; exit 3' 600
[ "$rc" = 1 ] || fail "a client that exited: exit code $rc"
grep -q 'the client exited (status 3)' "$work/err" || fail "a client that exited: $(cat "$work/err")"
grep -q 'the client cannot start' "$work/err" || fail "a client that exited: its output is not shown"

# ---- a client that shows a box and no launcher --------------------------------
# (the whole wait passes, since the launcher never comes: it is long enough
# for the box to be up under any load, 30 s where it takes well under one)
box="A copy of this software is already running"
session "exec python3 - <<'PY'
import ctypes, time
x11 = ctypes.CDLL('libX11.so.6')
x11.XOpenDisplay.restype = ctypes.c_void_p
d = ctypes.c_void_p(x11.XOpenDisplay(None))
root = x11.XDefaultRootWindow(d)
w = x11.XCreateSimpleWindow(d, ctypes.c_ulong(root), 100, 100, 400, 120, 1, 0, 0xffffff)
x11.XStoreName(d, ctypes.c_ulong(w), b'$box')
x11.XMapWindow(d, ctypes.c_ulong(w))
x11.XFlush(d)
while True:
    time.sleep(1)
PY" 30
[ "$rc" = 1 ] || fail "a box and no launcher: exit code $rc"
grep -q 'did not open within 30 s' "$work/err" || fail "a box and no launcher: $(cat "$work/err")"
grep -q "\"$box\"" "$work/err" || fail "a box and no launcher: the box's title is not named: $(cat "$work/err")"
[ -s "$work/shot.png" ] || fail "a box and no launcher: the screen is not saved"

[ "$failures" = 0 ] || { echo "$failures failures"; exit 1; }
echo "xvfb-session gives up on a client that exited and on a window that never came"
