"""Asset module: the six tracks' surface grids, pictures and thumbnails."""
import os
import sys
from concurrent.futures import ProcessPoolExecutor

from PIL import Image

from track_build import Track
from track_checks import build_problems
from track_designs import TRACKS
from track_paint import paint, preview

THUMB_SIZE = (256, 192)


def build(design):
    """Builds one track and refuses it when it breaks a rule the game relies on."""
    track = Track(design)
    problems = build_problems(track)
    if problems:
        message = "track %d: %s" % (design["number"], "; ".join(problems))
        if not os.environ.get("GAMEDATA_KEEP_GOING"):
            raise RuntimeError(message)
        print("gamedata: " + message, file=sys.stderr)
    return track


def make(number, with_preview):
    """Everything of one track: grid bytes, picture, thumbnail and (optionally) the preview."""
    track = build(TRACKS[number])
    picture = paint(track)
    thumb = picture.resize(THUMB_SIZE, Image.LANCZOS)
    return track.grid.tobytes(), picture, thumb, preview(track, picture) if with_preview else None


def usable_processors():
    try:
        return max(1, len(os.sched_getaffinity(0)))
    except (AttributeError, OSError):
        return os.cpu_count() or 1


def generate(ctx):
    numbers = [d["number"] for d in TRACKS]
    with_preview = bool(ctx.preview_dir)
    # The tracks are independent: build them side by side on the processors this process may
    # use (not every processor of the machine), where processes can be started.
    workers = min(len(numbers), usable_processors())
    results = None
    if workers > 1:
        try:
            with ProcessPoolExecutor(max_workers=workers) as pool:
                results = list(pool.map(make, numbers, [with_preview] * len(numbers)))
        except (OSError, NotImplementedError):
            results = None
    if results is None:
        results = [make(n, with_preview) for n in numbers]
    sheet = Image.new("RGB", (3 * 512, 2 * 384)) if with_preview else None
    for n, (grid, picture, thumb, view) in zip(numbers, results):
        ctx.write("Track%d.gal" % n, grid)            # [x][y]: byte 1024 x + y
        ctx.write_jpeg("Track%d.jpg" % n, picture)
        ctx.write_jpeg("Track%dThumb.jpg" % n, thumb)
        if view is not None:
            ctx.preview("Track%d_picture.png" % n, picture)
            ctx.preview("Track%d_preview.png" % n, view)
            sheet.paste(picture.resize((512, 384), Image.LANCZOS), ((n % 3) * 512, (n // 3) * 384))
    if sheet is not None:
        ctx.preview("Tracks.png", sheet)
