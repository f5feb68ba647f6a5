#!/usr/bin/python3
"""A small HTTP server for the URL-read tests. Listens on 127.0.0.1 on a free port, prints the
port on its first line, and stops by itself after two minutes (or when terminated).

  /hello              "Hello, Tarvo!"
  /bytes?n=N          N bytes of "0123456789"
  /stall              headers and a few bytes, then nothing
  /slow               one byte every 0.2 s for 20 s
  /echo?...           the query text
  /newlines           two line feeds, then "Y"
  /missing            404 with the body "Not here"
  /redirect           302 to /hello
  /redirect-ftp       302 to an ftp:// address
"""
import os
import sys
import time
import urllib.parse
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from stand_in_server import QuietHandler, serve  # noqa: E402


class Handler(QuietHandler):

    def do_GET(self):
        url = urllib.parse.urlsplit(self.path)
        query = urllib.parse.parse_qs(url.query)
        try:
            if url.path == "/hello":
                self.reply(b"Hello, Tarvo!")
            elif url.path == "/bytes":
                n = int(query["n"][0])
                self.reply((b"0123456789" * (n // 10 + 1))[:n])
            elif url.path == "/stall":
                self.reply(b"abc", length=1000)
                time.sleep(60)
            elif url.path == "/slow":
                self.send_response(200)
                self.send_header("Content-Length", "100")
                self.end_headers()
                for _ in range(100):
                    self.wfile.write(b"s")
                    self.wfile.flush()
                    time.sleep(0.2)
            elif url.path == "/echo":
                self.reply(url.query.encode())
            elif url.path == "/newlines":
                self.reply(b"\n\nY")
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


def main():
    serve(Handler)


main()
