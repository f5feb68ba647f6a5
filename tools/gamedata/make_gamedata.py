#!/usr/bin/python3
"""Makes the game's data files (tracks, and whatever other asset modules are registered) into a
resources folder, deterministically.

    make_gamedata.py --out DIR [--preview DIR] [--only MODULE ...]
                     [--write-manifest FILE | --check-manifest FILE]

Each asset kind is one module of this folder with a `generate(ctx)` function; it writes its files
through `ctx` (see Context) so that the driver can list and hash them.
"""
import argparse
import hashlib
import importlib
import io
import os
import sys
import time

# Same bytes on every run and every machine: one BLAS thread, no hash seed effects.
os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")
os.environ.setdefault("OMP_NUM_THREADS", "1")
os.environ.setdefault("MKL_NUM_THREADS", "1")

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True          # keep the source folder free of caches

# The asset modules, in the order they run. Add one line per new module.
MODULES = [
    "tracks",
    "texts", "sounds", "music", "sprites", "atlas", "flags", "platform_icons", "pictures", "game_ads",
]


class Context:
    """What a module gets: where to write, and helpers that record every file written."""

    def __init__(self, out_dir, preview_dir):
        self.out_dir = out_dir
        self.preview_dir = preview_dir
        self.written = {}          # relative path -> sha256 hex

    def write(self, rel, data):
        """Writes one resource file (bytes) at a path relative to the resources folder."""
        if rel in self.written:
            raise ValueError("%s written twice" % rel)
        path = os.path.join(self.out_dir, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        old = None
        if os.path.exists(path):
            with open(path, "rb") as f:
                old = f.read()
        if old != data:                      # keep time stamps of unchanged files
            tmp = path + ".tmp"
            with open(tmp, "wb") as f:
                f.write(data)
            os.replace(tmp, path)
        self.written[rel] = hashlib.sha256(data).hexdigest()

    def write_image(self, rel, image, fmt, **options):
        buf = io.BytesIO()
        image.save(buf, format=fmt, **options)
        self.write(rel, buf.getvalue())

    def write_jpeg(self, rel, image, quality=90):
        self.write_image(rel, image.convert("RGB"), "JPEG", quality=quality, subsampling=0,
                         optimize=False)

    def preview(self, rel, image):
        """A picture for a person to look at; not a resource and not in the manifest."""
        if not self.preview_dir:
            return
        os.makedirs(self.preview_dir, exist_ok=True)
        path = os.path.join(self.preview_dir, rel)
        if rel.lower().endswith(".png"):
            image.save(path, compress_level=1)     # quick to write: only looked at, never shipped
        else:
            image.save(path)


def manifest_text(written):
    return "".join("%s  %s\n" % (written[k], k) for k in sorted(written))


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    ap.add_argument("--out", required=True, help="resources folder to write into")
    ap.add_argument("--preview", help="folder for preview pictures")
    ap.add_argument("--only", nargs="+", choices=MODULES, help="run only these modules")
    group = ap.add_mutually_exclusive_group()
    group.add_argument("--write-manifest", help="write the SHA-256 manifest of every file made")
    group.add_argument("--check-manifest", help="compare every file made with this manifest")
    args = ap.parse_args(argv)

    ctx = Context(os.path.abspath(args.out), args.preview and os.path.abspath(args.preview))
    os.makedirs(ctx.out_dir, exist_ok=True)
    for name in args.only or MODULES:
        start = time.time()
        importlib.import_module(name).generate(ctx)
        print("gamedata: %s done in %.1f s" % (name, time.time() - start), flush=True)

    text = manifest_text(ctx.written)
    if args.write_manifest:
        with open(args.write_manifest, "w") as f:
            f.write(text)
    if args.check_manifest:
        with open(args.check_manifest) as f:
            expected = dict(reversed(line.rstrip("\n").split("  ", 1)) for line in f if line.strip())
        if args.only:
            expected = {k: v for k, v in expected.items() if k in ctx.written}
        bad = sorted(k for k in set(expected) | set(ctx.written)
                     if expected.get(k) != ctx.written.get(k))
        for k in bad:
            print("gamedata: %s differs (manifest %s, made %s)"
                  % (k, expected.get(k, "none"), ctx.written.get(k, "none")), file=sys.stderr)
        if bad:
            return 1
        print("gamedata: %d files match the manifest" % len(ctx.written))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
