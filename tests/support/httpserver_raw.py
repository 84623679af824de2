#!/usr/bin/env python3
"""A loopback HTTP server for the client's tests, on http.server.

Answers every GET with the bytes of RESPONSE exactly as they are (status line,
headers and body, as the test wrote them) and closes the connection. Each
request's line and headers are appended to LOG. Listens on 127.0.0.1 at a
free port, which it writes to PORTFILE. Ends when stdin closes or on SIGTERM.
"""
import http.server
import os
import signal
import sys
import threading


def main():
    response_file, log_file, port_file = sys.argv[1], sys.argv[2], sys.argv[3]

    class Handler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            with open(log_file, "a") as log:
                log.write(self.requestline + "\n")
                for name, value in self.headers.items():
                    log.write("%s: %s\n" % (name, value))
                log.write("\n")
            with open(response_file, "rb") as f:
                self.wfile.write(f.read())
            self.wfile.flush()
            self.close_connection = True

        def log_message(self, *args):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    port = server.server_address[1]
    with open(port_file + ".tmp", "w") as f:
        f.write(str(port))
    os.replace(port_file + ".tmp", port_file)

    def watch_stdin():
        try:
            sys.stdin.read()
        finally:
            os.kill(os.getpid(), signal.SIGTERM)

    threading.Thread(target=watch_stdin, daemon=True).start()
    signal.signal(signal.SIGTERM, lambda *a: os._exit(0))
    server.serve_forever()


if __name__ == "__main__":
    main()
