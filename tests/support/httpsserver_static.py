"""A loopback HTTPS server for the tests: serves FOLDER over TLS.

Usage: httpsserver_static.py FOLDER CERT KEY PORTFILE

Listens on 127.0.0.1 at a free port, which it writes to PORTFILE (whole, by
a rename). Ends when its parent closes stdin or on SIGTERM.
"""
import functools
import http.server
import ssl
import sys

sys.dont_write_bytecode = True  # run from the source tree: no __pycache__ beside it
import loopback_peer  # noqa: E402


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def main():
    folder, cert, key, portfile = sys.argv[1:5]
    handler = functools.partial(Quiet, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    loopback_peer.publish_port(server.server_address[1], portfile)
    loopback_peer.end_with_parent()
    server.serve_forever()


if __name__ == "__main__":
    main()
