#!/usr/bin/env python3
"""A loopback HTTP server for the client's tests, on http.server.

Answers every GET with the bytes of RESPONSE exactly as they are (status line,
headers and body, as the test wrote them) and closes the connection. Each
request's line and headers are appended to LOG. Listens on 127.0.0.1 at a
free port, which it writes to PORTFILE. Ends when stdin closes or on SIGTERM.
"""
import http.server
import sys

sys.dont_write_bytecode = True  # run from the source tree: no __pycache__ beside it
import loopback_peer  # noqa: E402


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
    loopback_peer.publish_port(server.server_address[1], port_file)
    loopback_peer.end_with_parent()
    server.serve_forever()


if __name__ == "__main__":
    main()
