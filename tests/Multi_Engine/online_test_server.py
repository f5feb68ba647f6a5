#!/usr/bin/python3
"""The stand-in for the maker's web server in the online tests. Listens on 127.0.0.1 on a free
port, prints the port on its first line and stops by itself after two minutes (or when ended).
With "--tls CERT KEY" it speaks https, and the links it hands out are https ones.

  /hello                    "Hello, Tarvo!"
  /bytes?n=N                N bytes of "0123456789"
  /newlines                 two line feeds, then "Y"
  /stall                    headers and a few bytes, then nothing
  /slow                     one byte every 0.2 s for 20 s
  /missing                  404
  /redirect, /redirect-ftp  302 to /hello, or to an ftp:// address
  POST /post                the posted body, behind "posted:"
  POST /upload              "Y <bytes received>" for a text/xml body; /upload-short "Y 1";
                            /upload-refused "N full"; /upload-garbled the garbled reply below
  <mode>/cgi-bin/common/updater/CheckVersionV2.cgi?...   the version check; <mode> picks the reply:
      /current   up to date          /outdated     out of date with a link to /files/TarvoTarvo-1.6.tar.gz
      /nolink    out of date, no link /ftplink     out of date with an ftp:// link
      /dotlink   a link naming ".hidden"             /badfile   a link to /missing
      /slowfile  a link to /slowfiles/Slow.bin     /error     " X" error reply
      /longlink  a tag of 256 characters or more    /shortlink a tag of fewer than 11
      /echo      the query text
      /garbled   an " X" error reply with control bytes, high bytes and a backslash
      /httplink  out of date with a plain http:// link
      /httpcheck a 302 to the same check over plain http://
  /files/NAME               "update of NAME"
  /files-to-http/NAME       302 to the same file over plain http://
  /slowfiles/NAME           one byte every 0.2 s for 20 s
"""
import os
import sys
import time
import urllib.parse
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from stand_in_server import QuietHandler, serve, tls_files  # noqa: E402

CHECK = "/cgi-bin/common/updater/CheckVersionV2.cgi"
# A reply no log should take as it is: an escape sequence, a bell, a line feed, high bytes.
GARBLED = b" X bad\x1b[2J\x07\nnext\xff\xc3\xa9 back\\slash"


class Handler(QuietHandler):

    def base(self):
        return "%s://127.0.0.1:%d" % ("https" if tls_files() else "http", self.server.server_address[1])

    def plain(self):
        return "http://127.0.0.1:%d" % self.server.server_address[1]

    def redirect(self, location):
        self.send_response(302)
        self.send_header("Location", location)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def slow(self):
        self.send_response(200)
        self.send_header("Content-Length", "100")
        self.end_headers()
        for _ in range(100):
            self.wfile.write(b"s")
            self.wfile.flush()
            time.sleep(0.2)

    def check(self, mode, query):
        out = b"Your copy of Tarvo Tarvo !!! is out of date.\n\nVersion 1.6 is available."
        if mode == "/current":
            self.reply(b"Tarvo Tarvo !!! is up to date.")
        elif mode == "/outdated":
            self.reply(out + ("#DL:<%s/files/TarvoTarvo-1.6.tar.gz>" % self.base()).encode())
        elif mode == "/nolink":
            self.reply(out)
        elif mode == "/ftplink":
            self.reply(out + b"#DL:<ftp://127.0.0.1/TarvoTarvo-1.6.tar.gz>")
        elif mode == "/dotlink":
            self.reply(out + ("#DL:<%s/files/.hidden>" % self.base()).encode())
        elif mode == "/badfile":
            self.reply(out + ("#DL:<%s/missing/Gone.tar.gz>" % self.base()).encode())
        elif mode == "/slowfile":
            self.reply(out + ("#DL:<%s/slowfiles/Slow.bin>" % self.base()).encode())
        elif mode == "/longlink":
            self.reply(out + b"#DL:<http://127.0.0.1/" + b"a" * 300 + b">")
        elif mode == "/shortlink":
            self.reply(out + b"#DL:<ab>")
        elif mode == "/error":
            self.reply(b" X something went wrong")
        elif mode == "/garbled":
            self.reply(GARBLED)
        elif mode == "/echo":
            self.reply(query.encode())
        elif mode == "/httplink":
            self.reply(out + ("#DL:<%s/files/TarvoTarvo-1.6.tar.gz>" % self.plain()).encode())
        elif mode == "/httpcheck":
            self.redirect("%s/current%s?%s" % (self.plain(), CHECK, query))
        else:
            self.reply(b"Not here", status=404)

    def do_GET(self):
        url = urllib.parse.urlsplit(self.path)
        query = urllib.parse.parse_qs(url.query)
        try:
            if url.path.endswith(CHECK):
                self.check(url.path[: -len(CHECK)], url.query)
            elif url.path == "/hello":
                self.reply(b"Hello, Tarvo!")
            elif url.path == "/bytes":
                n = int(query["n"][0])
                self.reply((b"0123456789" * (n // 10 + 1))[:n])
            elif url.path == "/newlines":
                self.reply(b"\n\nY")
            elif url.path == "/stall":
                self.reply(b"abc", length=1000)
                time.sleep(60)
            elif url.path == "/slow" or url.path.startswith("/slowfiles/"):
                self.slow()
            elif url.path.startswith("/files-to-http/"):
                self.redirect("%s/files/%s" % (self.plain(), url.path[len("/files-to-http/"):]))
            elif url.path.startswith("/files/"):
                self.reply(("update of " + url.path[len("/files/"):]).encode())
            elif url.path == "/redirect":
                self.send_response(302)
                self.send_header("Location", "/hello")
                self.send_header("Content-Length", "0")
                self.end_headers()
            elif url.path == "/redirect-ftp":
                self.send_response(302)
                self.send_header("Location", "ftp://127.0.0.1/file")
                self.send_header("Content-Length", "0")
                self.end_headers()
            else:
                self.reply(b"Not here", status=404)
        except (BrokenPipeError, ConnectionResetError):
            pass

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        body = self.rfile.read(length)
        try:
            path = urllib.parse.urlsplit(self.path).path
            if path == "/post":
                self.reply(b"posted:" + body)
            elif path == "/upload":
                kind = self.headers.get("Content-Type", "")
                self.reply(b"Y %d" % len(body) if kind == "text/xml" else b"N wrong type")
            elif path == "/upload-short":
                self.reply(b"Y 1")
            elif path == "/upload-refused":
                self.reply(b"N full")
            elif path == "/upload-garbled":
                self.reply(GARBLED)
            else:
                self.reply(b"Not here", status=404)
        except (BrokenPipeError, ConnectionResetError):
            pass


def main():
    serve(Handler)


main()
