#!/usr/bin/python3
"""A stand-in score-submission server for the submission tests. Listens on 127.0.0.1 on a free
port, prints the port on its first line, and stops by itself after two minutes.

POST /cgi-bin/common/scores/Scores.fcgi   keeps the request and answers with the reply set last
GET  /reply?TEXT                           sets the reply (URL-encoded) of the next submissions
GET  /status?N                             sets their HTTP status (200 at start)
GET  /last                                 "<path> <content type> <body length> <last byte>\\n<body>"
"""
import os
import sys
import urllib.parse
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from stand_in_server import QuietHandler, serve  # noqa: E402

SUBMIT_PATH = "/cgi-bin/common/scores/Scores.fcgi"
state = {"reply": b" A\n", "status": 200, "last": b"(none)"}


class Handler(QuietHandler):
    def do_GET(self):
        path, _, query = self.path.partition("?")
        if path == "/reply":
            state["reply"] = urllib.parse.unquote_to_bytes(query)
            self.reply(b"ok")
        elif path == "/status":
            state["status"] = int(query)
            self.reply(b"ok")
        elif path == "/last":
            self.reply(state["last"])
        else:
            self.reply(b"not found", 404)

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        body = self.rfile.read(length)
        last_byte = body[-1] if body else -1
        head = "%s %s %d %d\n" % (self.path, self.headers.get("Content-Type", "-"), len(body), last_byte)
        state["last"] = head.encode() + body.rstrip(b"\0")
        if self.path != SUBMIT_PATH:
            self.reply(b"not found", 404)
        else:
            self.reply(state["reply"], state["status"])


if __name__ == "__main__":
    serve(Handler)
