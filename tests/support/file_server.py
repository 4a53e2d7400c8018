"""Serves a folder on loopback until its standard input closes. Prints the HTTP and the FTP port.

Over HTTP, a name with "cut" in it stops half way, and one with "nolength" comes without a length.
"""
import functools
import http.server
import logging
import sys
import threading

from pyftpdlib.authorizers import DummyAuthorizer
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


logging.basicConfig(level=logging.CRITICAL)
FTPHandler.authorizer = DummyAuthorizer()
FTPHandler.authorizer.add_anonymous(sys.argv[1])
web = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Handler, directory=sys.argv[1]))
ftp = FTPServer(("127.0.0.1", 0), FTPHandler)
for server in web, ftp:
    threading.Thread(target=server.serve_forever, daemon=True).start()
print(web.server_address[1], ftp.address[1], flush=True)
sys.stdin.read()
