"""What every loopback peer of the tests does around its serving: it writes
the port it listens on to PORTFILE whole (by a rename), and it ends when its
parent closes its stdin or on SIGTERM.

The peers run from the source tree and import this module from beside them;
they turn bytecode writing off first, so that no __pycache__ is left there.
"""
import os
import signal
import sys
import threading


def publish_port(port, portfile):
    tmp = portfile + ".tmp"
    with open(tmp, "w") as f:
        f.write(str(port))
    os.replace(tmp, portfile)


def end_with_parent(on_end=lambda: None):
    """Ends the process when stdin closes or on SIGTERM, after on_end()."""

    def watch_stdin():
        try:
            sys.stdin.read()
        finally:
            os.kill(os.getpid(), signal.SIGTERM)

    threading.Thread(target=watch_stdin, daemon=True).start()
    signal.signal(signal.SIGTERM, lambda *a: on_end() or os._exit(0))
