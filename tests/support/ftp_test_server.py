"""A real FTP server for tests: pyftpdlib on 127.0.0.1, one account, one folder.

Prints "PORT <n>" once it listens (port 0 lets the system pick a free one) and serves until it is
terminated. A given port is bound with SO_REUSEPORT, beside the test that holds it between two servers
(tests/support/heldport.h) and listens on it never. --rate-limit throttles downloads (bytes per second), so a test can watch a transfer run.
--log-commands prints "COMMAND <verb> <argument>" for every command before it is answered, so a test can
count what a client asked once the client has its answer. --silent accepts connections and never sends a
byte (a server that hangs before its greeting); --lifetime ends the server after that many seconds.
--refuse-download NAME answers every download of a file of that name "550" while the file stays listed and
its size and the files beside it are given (a server that announces a file and refuses it); it may be
given more than once. --refuse-size NAME answers the size of a file of that name "550" the same way.
"""
import argparse
import logging
import os
import signal
import socket
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer


class TestHandler(FTPHandler):
    log_commands = False
    refused_downloads = ()
    refused_sizes = ()

    def pre_process_command(self, line, cmd, arg):
        if self.log_commands:
            print("COMMAND %s %s" % (cmd, arg or ""), flush=True)
        super().pre_process_command(line, cmd, arg)

    def ftp_RETR(self, file):
        if os.path.basename(file) in self.refused_downloads:
            self.respond("550 Not enough privileges.")
            return
        return super().ftp_RETR(file)

    def ftp_SIZE(self, path):
        if os.path.basename(path) in self.refused_sizes:
            self.respond("550 Not enough privileges.")
            return
        return super().ftp_SIZE(path)


def bound_socket(port):
    sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    sock.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    sock.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEPORT, 1)
    sock.bind(("127.0.0.1", port))
    return sock


def serve_silently(port):
    listener = bound_socket(port)
    listener.listen(16)
    print("PORT %d" % listener.getsockname()[1], flush=True)
    held = []
    while True:
        connection, _ = listener.accept()
        held.append(connection)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--rate-limit", type=int, default=0)
    parser.add_argument("--log-commands", action="store_true")
    parser.add_argument("--silent", action="store_true")
    parser.add_argument("--lifetime", type=int, default=0)
    parser.add_argument("--refuse-download", action="append", default=[])
    parser.add_argument("--refuse-size", action="append", default=[])
    args = parser.parse_args()

    if args.lifetime > 0:
        signal.alarm(args.lifetime)
    if args.silent:
        serve_silently(args.port)
        return

    logging.basicConfig(level=logging.WARNING, stream=sys.stderr)
    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm="elr")
    handler = TestHandler
    handler.log_commands = args.log_commands
    handler.refused_downloads = tuple(args.refuse_download)
    handler.refused_sizes = tuple(args.refuse_size)
    handler.authorizer = authorizer
    handler.passive_ports = None
    if args.rate_limit > 0:
        dtp = ThrottledDTPHandler
        dtp.read_limit = dtp.write_limit = args.rate_limit
        handler.dtp_handler = dtp
    server = FTPServer(bound_socket(args.port), handler)
    print("PORT %d" % server.address[1], flush=True)
    server.serve_forever(handle_exit=True)


if __name__ == "__main__":
    main()
