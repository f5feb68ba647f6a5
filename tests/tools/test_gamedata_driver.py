#!/usr/bin/python3
"""The generator driver: files go through the context, are hashed, and a manifest that does not
match what was made is reported."""
import hashlib
import os
import sys
import tempfile
import unittest

SOURCE = os.environ.get("TARVO_SOURCE_DIR",
                        os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(SOURCE, "tools", "gamedata"))
sys.dont_write_bytecode = True

import make_gamedata as mg  # noqa: E402

MANIFEST = os.path.join(SOURCE, "tools", "gamedata", "manifest.sha256")


class Driver(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.out = self.tmp.name

    def tearDown(self):
        self.tmp.cleanup()

    def test_context_writes_hashes_and_refuses_a_second_write(self):
        ctx = mg.Context(self.out, None)
        ctx.write("Sub/A.txt", b"abc")
        with open(os.path.join(self.out, "Sub", "A.txt"), "rb") as f:
            self.assertEqual(f.read(), b"abc")
        self.assertEqual(ctx.written["Sub/A.txt"], hashlib.sha256(b"abc").hexdigest())
        with self.assertRaises(ValueError):
            ctx.write("Sub/A.txt", b"abc")
        self.assertEqual(mg.manifest_text(ctx.written),
                         hashlib.sha256(b"abc").hexdigest() + "  Sub/A.txt\n")

    def test_unchanged_file_keeps_its_time_stamp(self):
        path = os.path.join(self.out, "B.bin")
        mg.Context(self.out, None).write("B.bin", b"same")
        os.utime(path, (1000, 1000))
        mg.Context(self.out, None).write("B.bin", b"same")
        self.assertEqual(os.stat(path).st_mtime, 1000)
        mg.Context(self.out, None).write("B.bin", b"other")
        self.assertNotEqual(os.stat(path).st_mtime, 1000)

    def test_a_wrong_manifest_fails_and_a_right_one_passes(self):
        manifest = os.path.join(self.out, "manifest.sha256")
        made = os.path.join(self.out, "made")
        self.assertEqual(mg.main(["--out", made, "--only", "texts", "--write-manifest", manifest]), 0)
        self.assertEqual(mg.main(["--out", made, "--only", "texts", "--check-manifest", manifest]), 0)
        with open(manifest) as f:
            lines = f.readlines()
        lines[0] = "0" * 64 + lines[0][64:]
        with open(manifest, "w") as f:
            f.writelines(lines)
        self.assertEqual(mg.main(["--out", made, "--only", "texts", "--check-manifest", manifest]), 1)

    def test_tracks_built_in_one_process_match_the_manifest(self):
        # The build spreads the tracks over the processors it may use; on one it builds them
        # in turn, and the files must not change with that.
        import tracks
        saved = tracks.usable_processors
        tracks.usable_processors = lambda: 1
        try:
            self.assertEqual(mg.main(["--out", self.out, "--only", "tracks", "--check-manifest", MANIFEST]), 0)
        finally:
            tracks.usable_processors = saved

    def test_text_pictures_do_not_depend_on_pils_optional_layout_engine(self):
        # PIL lays text out with libraqm when it finds the library, which kerns differently;
        # without it the pictures with text must still hash to the committed manifest.
        from PIL import ImageFont
        had = ImageFont.core.HAVE_RAQM
        ImageFont.core.HAVE_RAQM = False
        try:
            self.assertEqual(mg.main(["--out", self.out, "--only", "platform_icons", "pictures",
                                      "--check-manifest", MANIFEST]), 0)
        finally:
            ImageFont.core.HAVE_RAQM = had


if __name__ == "__main__":
    unittest.main(verbosity=2)
