#!/usr/bin/python3
"""Checks the six generated tracks in the resources folder: grid files, pictures and thumbnails,
and the rules the game's track analysis relies on (run through the generator's model of it)."""
import os
import sys
import unittest

# The same single-threaded arithmetic as the generator, so tracks rebuild to the same bytes.
os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")
os.environ.setdefault("OMP_NUM_THREADS", "1")

import numpy as np  # noqa: E402
from PIL import Image  # noqa: E402

SOURCE = os.environ.get("TARVO_SOURCE_DIR",
                        os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
RESOURCES = os.environ.get("TARVO_RESOURCES_DIR", "")
sys.path.insert(0, os.path.join(SOURCE, "tools", "gamedata"))
sys.dont_write_bytecode = True

import track_analysis as ta          # noqa: E402
import track_checks as tc            # noqa: E402
from track_build import Track        # noqa: E402
from track_designs import TRACKS     # noqa: E402
from track_paint import THEMES, area_masks  # noqa: E402

_built = {}


def built(n):
    if n not in _built:
        _built[n] = Track(TRACKS[n])
    return _built[n]


def resource(name):
    return os.path.join(RESOURCES, name)


def read_grid(n):
    with open(resource("Track%d.gal" % n), "rb") as f:
        data = f.read()
    return data


def kerb_like(rgb):
    r, g, b = rgb[..., 0], rgb[..., 1], rgb[..., 2]
    return (r > 150) & ((r - np.maximum(g, b) > 50) | (np.minimum(np.minimum(r, g), b) > 165))


def erode(mask, k):
    out = mask.copy()
    for dy in range(-k, k + 1):
        for dx in range(-k, k + 1):
            out &= np.roll(np.roll(mask, dy, 0), dx, 1)
    return out


class TrackFiles(unittest.TestCase):
    def test_grid_files_are_the_built_tracks(self):
        for d in TRACKS:
            with self.subTest(track=d["number"]):
                data = read_grid(d["number"])
                self.assertEqual(len(data), 1048576)
                grid = np.frombuffer(data, np.uint8).reshape(1024, 1024)
                self.assertLessEqual(int(grid.max()), 7)
                self.assertTrue(np.array_equal(grid, built(d["number"]).grid))
                self.assertFalse(os.path.exists(resource("Track%dT.gal" % d["number"])))

    def test_pictures_and_thumbnails_are_4_by_3_rgb_jpegs(self):
        for d in TRACKS:
            for name, size in (("Track%d.jpg", (1024, 768)), ("Track%dThumb.jpg", (256, 192))):
                with self.subTest(file=name % d["number"]):
                    with Image.open(resource(name % d["number"])) as img:
                        self.assertEqual(img.format, "JPEG")
                        self.assertEqual(img.mode, "RGB")
                        self.assertEqual(img.size, size)


class Previews(unittest.TestCase):
    def test_each_track_has_a_preview_with_the_grid_laid_over_its_picture(self):
        folder = os.environ.get("TARVO_PREVIEW_DIR")
        if not folder:
            self.skipTest("TARVO_PREVIEW_DIR is not set")
        for d in TRACKS:
            with self.subTest(track=d["number"]):
                with Image.open(os.path.join(folder, "Track%d_preview.png" % d["number"])) as img:
                    view = np.asarray(img.convert("RGB"), np.int32)
                with Image.open(resource("Track%d.jpg" % d["number"])) as img:
                    picture = np.asarray(img.convert("RGB"), np.int32)
                self.assertEqual(view.shape, picture.shape)
                # The overlay tints most of the picture.
                self.assertGreater((np.abs(view - picture).max(axis=2) > 12).mean(), 0.5)


class TrackRules(unittest.TestCase):
    def check(self, fn):
        for d in TRACKS:
            with self.subTest(track=d["number"]):
                self.assertEqual(fn(built(d["number"])), [])

    def test_codes_kerbs_and_border(self):
        self.check(lambda t: tc.grid_problems(t.grid) + tc.kerb_problems(t.grid))

    def test_separate_sections_keep_apart(self):
        self.check(tc.separation_problems)

    def test_flag_strip(self):
        self.check(tc.flag_problems)

    def test_checkpoints(self):
        self.check(tc.checkpoint_problems)

    def test_starting_places_on_road_in_order_behind_the_line(self):
        self.check(tc.slot_problems)

    def test_text_boxes_hold_no_road(self):
        self.check(tc.text_box_problems)

    def test_racing_line_chain(self):
        self.check(tc.line_problems)

    def test_lap_lengths_follow_the_lap_scale(self):
        self.check(tc.lap_length_problems)

    def test_analysis_model_traces_walls_and_line_with_every_cell_seeing_the_line(self):
        for d in TRACKS:
            with self.subTest(track=d["number"]):
                grid = np.frombuffer(read_grid(d["number"]), np.uint8).reshape(1024, 1024)
                result = ta.analyse(grid, d["flag_side"], d["reverse"])
                self.assertEqual(result["problems"], [])
                self.assertGreater(len(result["walls"][0]), 100)
                self.assertGreater(len(result["walls"][1]), 100)

    def test_a_broken_kerb_and_a_cut_line_are_caught(self):
        t = built(0)
        grid = t.grid.copy()
        x, y = np.argwhere(grid == 5)[len(np.argwhere(grid == 5)) // 2]
        grid[x - 12:x + 12, y - 12:y + 12] = 0
        self.assertNotEqual(tc.kerb_problems(grid), [])
        grid = t.grid.copy()
        cx, cy = t.chain[len(t.chain) // 2]
        grid[8 * cx + 4, 8 * cy + 4] = 0
        result = ta.analyse(grid, 3, 0, visibility=False)
        self.assertIn("Stuck", result["problems"])


class GeneratorRefusesBrokenTracks(unittest.TestCase):
    def test_a_text_box_over_the_road_stops_the_build(self):
        import tracks
        os.environ.pop("GAMEDATA_KEEP_GOING", None)
        with self.assertRaisesRegex(RuntimeError, "box_a holds road"):
            tracks.build(dict(TRACKS[0], box_a=(400, 60, 600, 200)))

    def test_a_starting_place_off_the_road_stops_the_build(self):
        import tracks
        os.environ.pop("GAMEDATA_KEEP_GOING", None)
        slots = list(TRACKS[1]["slots"])
        slots[4] = (300, 240)                      # the middle of the infield
        with self.assertRaisesRegex(RuntimeError, "slot 4"):
            tracks.build(dict(TRACKS[1], slots=slots))


class PictureAgreesWithGrid(unittest.TestCase):
    def test_kerbs_flag_and_road_are_painted_over_their_codes(self):
        for d in TRACKS:
            with self.subTest(track=d["number"]):
                t = built(d["number"])
                with Image.open(resource("Track%d.jpg" % d["number"])) as img:
                    rgb = np.asarray(img.convert("RGB"), np.int32)
                masks = area_masks(t.base_grid)
                kerb = erode(masks["kerb"] > 0.999, 2)
                road = erode(masks["road"] > 0.999, 2)
                flag = erode(masks["flag"] > 0.999, 2)
                # Grid boxes are painted on the road at the starting places.
                ys, xs = np.mgrid[0:768, 0:1024]
                for (sx, sy) in d["slots"]:
                    road &= (xs - sx * 1.6) ** 2 + (ys - sy * 1.6) ** 2 > (d["car_size"] * 1.6 * 1.3) ** 2
                self.assertGreater(kerb_like(rgb[kerb]).mean(), 0.97)
                self.assertLess(kerb_like(rgb[road]).mean(), 0.02)
                mono = np.abs(rgb[flag] - rgb[flag].mean(axis=1, keepdims=True)).max(axis=1) < 30
                self.assertGreater(mono.mean(), 0.95)
                dark = rgb[flag].max(axis=1) < 90
                self.assertTrue(0.3 < dark.mean() < 0.7)
                want = np.array(THEMES[d["theme"]]["road"])
                self.assertLess(np.abs(np.median(rgb[road], axis=0) - want).max(), 30)


if __name__ == "__main__":
    if not RESOURCES:
        sys.exit("TARVO_RESOURCES_DIR is not set")
    unittest.main(verbosity=2)
