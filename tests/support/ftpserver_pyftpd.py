#!/usr/bin/env python3
"""A loopback FTP server for the client's tests, on pyftpdlib.

Serves ROOT to one account on 127.0.0.1 at a free port, which it writes to
PORTFILE once it listens. Options shape its behaviour:
  --greeting-lines N   the 220 greeting spans N lines ("220-" ... "220 ")
  --announce-size      the 150 (or 125) reply of RETR names the size, "(N bytes)",
                       and SIZE answers; without it the server tells no size
  --cut-after BYTES    every RETR breaks off after BYTES bytes: the data
                       connection is dropped and the reply is 426
  --short-after BYTES  every RETR ends quietly after BYTES bytes with a 226,
                       as a server that lost part of the file would
  --refuse-pasv        PASV is answered with 502
  --command-log FILE   every command received is appended to FILE, one a line
                       (PASS with its argument left out)
The server ends when its parent closes stdin or on SIGTERM.
"""
import argparse
import os
import sys

sys.dont_write_bytecode = True  # run from the source tree: no __pycache__ beside it
import loopback_peer  # noqa: E402
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer


class CutFile:
    """A file that fails after `limit` bytes, as a broken disk or link would."""

    def __init__(self, f, limit, quietly=False):
        self._f = f
        self._quietly = quietly
        self._left = limit
        self.name = f.name
        self.closed = False

    def read(self, n=-1):
        if self._left <= 0:
            if self._quietly:
                return b""
            raise OSError("transfer cut off")
        if n < 0 or n > self._left:
            n = self._left
        chunk = self._f.read(n)
        self._left -= len(chunk)
        return chunk

    def close(self):
        self.closed = True
        self._f.close()

    def __getattr__(self, name):
        return getattr(self._f, name)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("root")
    ap.add_argument("portfile")
    ap.add_argument("--user", required=True)
    ap.add_argument("--password", required=True)
    ap.add_argument("--greeting-lines", type=int, default=1)
    ap.add_argument("--announce-size", action="store_true")
    ap.add_argument("--cut-after", type=int, default=-1)
    ap.add_argument("--short-after", type=int, default=-1)
    ap.add_argument("--refuse-pasv", action="store_true")
    ap.add_argument("--command-log", default="")
    args = ap.parse_args()

    class Handler(FTPHandler):
        def handle(self):
            if args.greeting_lines <= 1:
                return super().handle()
            self.on_connect()
            if not self._closed and not self._closing:
                for i in range(args.greeting_lines - 1):
                    self.push("220-Update server, line %d\r\n" % (i + 1))
                self.respond("220 Ready.")

        def respond(self, resp, logfun=None):
            if (args.announce_size and resp[:4] in ("150 ", "125 ")
                    and getattr(self, "_retr_size", None) is not None):
                resp = "%s Opening BINARY mode data connection for %s (%d bytes)." % (
                    resp[:3], self._retr_name, self._retr_size)
                self._retr_size = None
            if logfun is None:
                return super().respond(resp)
            return super().respond(resp, logfun)

        def ftp_RETR(self, file):
            try:
                self._retr_size = os.path.getsize(file)
                self._retr_name = os.path.basename(file)
            except OSError:
                self._retr_size = None
            if args.cut_after < 0 and args.short_after < 0:
                return super().ftp_RETR(file)
            orig_open = self.fs.open

            def cut_open(path, mode):
                if args.cut_after >= 0:
                    return CutFile(orig_open(path, mode), args.cut_after)
                return CutFile(orig_open(path, mode), args.short_after, quietly=True)

            self.fs.open = cut_open
            try:
                return super().ftp_RETR(file)
            finally:
                self.fs.open = orig_open

        def pre_process_command(self, line, cmd, arg):
            if args.command_log:
                with open(args.command_log, "a") as log:
                    log.write((cmd if cmd == "PASS" else line) + "\n")
            return super().pre_process_command(line, cmd, arg)

        def ftp_SIZE(self, path):
            if not args.announce_size:
                self.respond("502 SIZE not implemented here.")
                return
            return super().ftp_SIZE(path)

        def ftp_PASV(self, line):
            if args.refuse_pasv:
                self.respond("502 Passive mode not allowed here.")
                return
            return super().ftp_PASV(line)

    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm="elradfmwMT")
    Handler.authorizer = authorizer
    Handler.passive_ports = None
    Handler.auth_failed_timeout = 0.1  # answer a wrong password at once
    if args.cut_after >= 0 or args.short_after >= 0:
        Handler.use_sendfile = False  # the cut must go through read()
    server = FTPServer(("127.0.0.1", 0), Handler)
    port = server.socket.getsockname()[1]
    loopback_peer.publish_port(port, args.portfile)
    loopback_peer.end_with_parent(server.close_all)
    server.serve_forever(handle_exit=False)


if __name__ == "__main__":
    import logging

    logging.basicConfig(level=logging.ERROR)
    main()
