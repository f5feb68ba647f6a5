#!/usr/bin/python3
"""A stand-in world-times server for the scores tests. Listens on 127.0.0.1 on a free port,
prints the port on its first line, and stops by itself after two minutes (or when terminated).

GET /cgi-bin/common/scores/Scores.fcgi?zz=1&gv=..&pr=..&st=SET&ra=..&sp=..&ep=..
answers with a canned reply chosen by the set number:
  1  a good list of three scores      2  an empty list ("*" at once)
  3  " X " server error               4  " M " message for the player
  5  " V 140 141 0" version notice    6  damaged text
  7  150 good lines                   8  a reply of exactly 8192 bytes
  9  never answers                    10 good lines mixed with bad ones
GET /cgi-bin/common/scores/ScoresDelete.cgi?...   "\\nY"
GET /last, /lastdelete                             the query of the last list or deletion request
"""
import os
import sys
import time
import urllib.parse
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from stand_in_server import QuietHandler, serve  # noqa: E402

LIST_PATH = "/cgi-bin/common/scores/Scores.fcgi"
DELETE_PATH = "/cgi-bin/common/scores/ScoresDelete.cgi"

GOOD = (
    "3590000 0 0 0 17 Fast_Driver IE - 2024-03-05 L\n"
    "3580000 0 0 0 18 Slow GB - 2023-12-31 M\n"
    "3570000 1 2 3 19 Third US - 2022-01-02 W\n"
)


def line(i):
    return "%d 0 0 0 %d Driver%d IE - 2024-01-01 L\n" % (3000000 - i, i + 1, i)


REPLIES = {
    "1": "Y \n" + GOOD + "*\n",
    "2": "Y \n*\n",
    "3": " X Database down",
    "4": " M Hello players",
    "5": " V 140 141 0",
    "6": "garbage\x01\x02 reply",
    "7": "Y \n" + "".join(line(i) for i in range(150)) + "*\n",
    "8": "Y \n" + "x" * (8192 - 3),
    "10": "Y \n"
    + "1 2 3\n"  # too few fields
    + "5 0 0 0 0 Zero IE - 2024-01-01 L\n"  # uid 0
    + "5 0 0 0 1 Bad Z! - 2024-01-01 L\n"  # not a country code
    + "5 0 0 0 1 Old IE - 1999-01-01 L\n"  # year before 2000
    + "5 0 0 0 1 AVeryLongNameThatIsMuchTooLongForIt IE - 2024-01-01 L\n"
    + "5 0 0 0 70000 Big IE - 2024-01-01 L\n"  # uid beyond 16 bits
    + "-5 0 0 0 1 Neg IE - 2024-01-01 L\n"  # negative score
    + "5 0 0 0 1 Date IE - 2024-13-01 L\n"  # month 13
    + "7 0 0 0 2 Kept IE - 2024-02-29 L\n"
    + "8 0 0 0 3 Tail IE - 2024-02-29 L",  # no line feed: not read
}

last_query = ""
last_delete_query = ""


class Handler(QuietHandler):

    def do_GET(self):
        global last_query, last_delete_query
        url = urllib.parse.urlsplit(self.path)
        query = urllib.parse.parse_qs(url.query)
        try:
            if url.path == LIST_PATH:
                last_query = url.query
                st = query.get("st", [""])[0]
                if st == "9":
                    time.sleep(60)
                    return
                self.reply(REPLIES.get(st, " X Unknown set").encode("latin-1"))
            elif url.path == DELETE_PATH:
                last_delete_query = url.query
                self.reply(b"\nY")
            elif url.path == "/last":
                self.reply(last_query.encode())
            elif url.path == "/lastdelete":
                self.reply(last_delete_query.encode())
            else:
                self.send_response(404)
                self.send_header("Content-Length", "0")
                self.end_headers()
        except (BrokenPipeError, ConnectionResetError):
            pass


def main():
    serve(Handler)


if __name__ == "__main__":
    main()
