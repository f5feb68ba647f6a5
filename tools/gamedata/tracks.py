"""Asset module: the six tracks' surface grids, pictures and thumbnails."""
import os
import sys

from PIL import Image

from track_build import Track
from track_checks import build_problems
from track_designs import TRACKS
from track_paint import paint, preview

THUMB_SIZE = (256, 192)


def build(design):
    track = Track(design)
    problems = build_problems(track)
    if problems:
        message = "track %d: %s" % (design["number"], "; ".join(problems))
        if not os.environ.get("GAMEDATA_KEEP_GOING"):
            raise RuntimeError(message)
        print("gamedata: " + message, file=sys.stderr)
    return track


def generate(ctx):
    for design in TRACKS:
        n = design["number"]
        track = build(design)
        ctx.write("Track%d.gal" % n, track.grid.tobytes())        # [x][y]: byte 1024 x + y
        picture = paint(track)
        ctx.write_jpeg("Track%d.jpg" % n, picture)
        ctx.write_jpeg("Track%dThumb.jpg" % n, picture.resize(THUMB_SIZE, Image.LANCZOS))
        ctx.preview("Track%d_picture.png" % n, picture)
        ctx.preview("Track%d_preview.png" % n, preview(track, picture))
