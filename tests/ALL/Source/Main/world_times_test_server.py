#!/usr/bin/python3
"""A stand-in world-times server for the game's time-trial tests: lists and submissions on one
address. Listens on 127.0.0.1 on a free port, prints the port on its first line, and stops by
itself after two minutes (or when terminated).

GET  /cgi-bin/common/scores/Scores.fcgi?...st=SET&ra=RANGE...  the list reply set last
POST /cgi-bin/common/scores/Scores.fcgi                          the submission reply set last
GET  /list?TEXT, /submit?TEXT    set the replies (URL-encoded)
GET  /lists                      the queries of every list request so far, one a line
GET  /submissions                the number of submissions so far
"""
import os
import sys
import urllib.parse
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "support"))
from stand_in_server import QuietHandler, serve  # noqa: E402

SCORES_PATH = "/cgi-bin/common/scores/Scores.fcgi"
state = {
    "list": (b"Y \n"
             b"3590000 0 0 0 17 Fast_Driver IE - 2024-03-05 L\n"
             b"3580000 0 0 0 18 Slow GB - 2023-12-31 M\n"
             b"3570000 0 0 0 19 Third US - 2022-01-02 ?\n*\n"),
    "submit": b" A\n",
    "lists": [],
    "submissions": 0,
}


class Handler(QuietHandler):
    def do_GET(self):
        path, _, query = self.path.partition("?")
        if path == SCORES_PATH:
            state["lists"].append(query)
            self.reply(state["list"])
        elif path in ("/list", "/submit"):
            state[path[1:]] = urllib.parse.unquote_to_bytes(query)
            self.reply(b"ok")
        elif path == "/lists":
            self.reply("\n".join(state["lists"]).encode())
        elif path == "/submissions":
            self.reply(str(state["submissions"]).encode())
        else:
            self.reply(b"not found", 404)

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        self.rfile.read(length)
        if self.path != SCORES_PATH:
            self.reply(b"not found", 404)
            return
        state["submissions"] += 1
        self.reply(state["submit"])


if __name__ == "__main__":
    serve(Handler)
