"""Serves a folder on loopback until its standard input closes. Prints the HTTP and the FTP port.

A name with "cut" in it stops half way, and over HTTP one with "nolength" comes without a length.
"""
import functools
import http.server
import io
import logging
import sys
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer


class Handler(http.server.SimpleHTTPRequestHandler):
    def send_header(self, keyword, value):
        if not (keyword == "Content-Length" and "nolength" in self.path):
            super().send_header(keyword, value)

    def copyfile(self, source, output):
        body = source.read()
        output.write(body[:len(body) // 2] if "cut" in self.path else body)

    def log_message(self, *arguments):
        pass


class FileSystem(AbstractedFS):
    """Tells the whole size, and then sends half, as a server does that a limit stops."""

    def open(self, filename, mode):
        opened = super().open(filename, mode)
        if "cut" not in filename or "r" not in mode:
            return opened
        with opened:
            body = opened.read()
        half = io.BytesIO(body[:len(body) // 2])
        half.name = filename
        return half


logging.basicConfig(level=logging.CRITICAL)
FTPHandler.abstracted_fs = FileSystem
FTPHandler.authorizer = DummyAuthorizer()
FTPHandler.authorizer.add_anonymous(sys.argv[1])
web = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Handler, directory=sys.argv[1]))
ftp = FTPServer(("127.0.0.1", 0), FTPHandler)
for server in web, ftp:
    threading.Thread(target=server.serve_forever, daemon=True).start()
print(web.server_address[1], ftp.address[1], flush=True)
sys.stdin.read()
