"""Paints a track's picture from its built grid and geometry.

Surfaces come from the grid itself (road, kerb, flag, scenery), averaged over the grid units
under each picture pixel, so the painted kerbs and flag lie exactly over their codes; the
geometry adds what the grid does not hold (kerb stripes along the road, barriers, shading).
The racing line is never painted: it is road.
"""
import math

import numpy as np
from PIL import Image, ImageDraw

import texture as tx
from track_geometry import picture_points

WIDTH, HEIGHT = 1024, 768
PX = WIDTH / 640.0           # picture pixels per track pixel (1.6)

THEMES = {
    # ground base, ground spread, road base, road spread, barrier colour
    "dirt": dict(ground=(118, 80, 48), ground_var=(46, 34, 24), road=(168, 132, 92),
                 road_var=(30, 24, 18), barrier=(60, 52, 46), shoulder=(98, 66, 40)),
    "rock": dict(ground=(122, 114, 104), ground_var=(50, 48, 44), road=(74, 74, 78),
                 road_var=(18, 18, 18), barrier=(200, 200, 196), shoulder=(104, 96, 88)),
    "grass": dict(ground=(64, 134, 52), ground_var=(26, 40, 20), road=(86, 87, 92),
                  road_var=(20, 20, 20), barrier=(235, 235, 235), shoulder=(52, 116, 44)),
    "water": dict(ground=(34, 96, 168), ground_var=(24, 36, 40), road=(88, 89, 96),
                  road_var=(20, 20, 20), barrier=(238, 238, 238), shoulder=(214, 194, 142)),
    "concrete": dict(ground=(168, 168, 162), ground_var=(30, 30, 30), road=(70, 72, 78),
                     road_var=(16, 16, 16), barrier=(230, 196, 40), shoulder=(150, 150, 146)),
    "desert": dict(ground=(222, 186, 122), ground_var=(36, 32, 26), road=(108, 102, 96),
                   road_var=(20, 18, 16), barrier=(180, 60, 40), shoulder=(200, 164, 104)),
}

KERB_RED = (206, 36, 30)
KERB_WHITE = (242, 242, 236)
STRIPE = 7.0                 # kerb stripe length along the road, track pixels


def area_masks(grid):
    """Per picture pixel, the share of the grid units under it that are road, kerb, flag and
    scenery."""
    img = grid.T                               # [y][x]
    out = {}
    for name, codes in (("road", (0, 1, 2, 3, 7)), ("kerb", (5,)), ("flag", (4,)),
                        ("wall", (6,))):
        m = np.isin(img, codes).astype(np.float32)
        out[name] = np.asarray(Image.fromarray(m, mode="F").resize((WIDTH, HEIGHT), Image.BOX),
                               dtype=np.float64)
    total = out["road"] + out["kerb"] + out["flag"] + out["wall"]
    for k in out:
        out[k] = out[k] / total
    return out


def box_rect_pixels(box):
    """A text box (grid units) as picture pixels x0, y0, x1, y1."""
    x1, y1, x2, y2 = box
    return x1 * WIDTH / 1024.0, y1 * HEIGHT / 1024.0, (x2 + 1) * WIDTH / 1024.0, \
        (y2 + 1) * HEIGHT / 1024.0


def _in_boxes(x, y, boxes, margin):
    for b in boxes:
        x0, y0, x1, y1 = box_rect_pixels(b)
        if x0 - margin <= x <= x1 + margin and y0 - margin <= y <= y1 + margin:
            return True
    return False


class Painter:
    def __init__(self, track):
        self.track = track
        self.design = track.design
        self.theme = THEMES[self.design["theme"]]
        self.gen = tx.rng(1000 + track.number)
        X, Y = picture_points(WIDTH, HEIGHT)
        self.X, self.Y = X, Y
        self.D, self.S, self.side = track.road.fields(X, Y)
        # The racing line's units are painted as the surface they were marked on.
        self.masks = area_masks(track.base_grid)
        self.kerb = track.kerb
        self.boxes = [self.design["box_a"], self.design["box_b"]]

    # -- layers ---------------------------------------------------------------------------------
    def ground(self):
        t = self.theme
        shape = (HEIGHT, WIDTH)
        n = tx.fbm(shape, self.gen, scales=(160, 80, 40, 20, 10, 5))
        g = tx.colour_field(t["ground"], t["ground_var"], n)
        grain = tx.smooth_noise(shape, 1.5, self.gen)
        g += (grain[..., None] - 0.5) * 14.0
        getattr(self, "ground_" + self.design["theme"])(g)
        return g

    def ground_dirt(self, g):
        # Darker patches of damp earth and pale dust.
        patches = tx.fbm((HEIGHT, WIDTH), self.gen, scales=(90, 45, 22))
        g[:] = tx.blend(g, np.array((86, 58, 36.0)), np.clip((patches - 0.62) * 3.0, 0, 0.7))
        g[:] = tx.blend(g, np.array((170, 136, 96.0)), np.clip((0.35 - patches) * 3.0, 0, 0.5))

    def ground_rock(self, g):
        # Cracks: thin dark lines where two noise fields cross zero.
        a = tx.fbm((HEIGHT, WIDTH), self.gen, scales=(70, 35, 17))
        crack = np.clip(1.0 - np.abs(a - 0.5) * 40.0, 0, 1) * 0.55
        g[:] = tx.blend(g, np.array((58, 54, 50.0)), crack)
        light = tx.fbm((HEIGHT, WIDTH), self.gen, scales=(120, 60))
        g *= (0.85 + 0.3 * light)[..., None]
        # Gravel: scattered light and dark grains.
        grains = self.gen.random((HEIGHT, WIDTH))
        g[grains > 0.96] *= 1.18
        g[grains < 0.05] *= 0.78

    def ground_grass(self, g):
        # Mown stripes across the field, slightly wavy.
        wave = tx.smooth_noise((HEIGHT, WIDTH), 120, self.gen) * 18.0
        band = ((self.X + self.Y * 0.6 + wave) / 22.0).astype(np.int64) % 2
        g *= np.where(band == 0, 1.07, 0.94)[..., None]

    def ground_water(self, g):
        ripple = tx.fbm((HEIGHT, WIDTH), self.gen, scales=(40, 20, 10, 5))
        g[:] = tx.blend(g, np.array((120, 180, 230.0)), np.clip((ripple - 0.7) * 2.2, 0, 0.5))
        deep = tx.smooth_noise((HEIGHT, WIDTH), 200, self.gen)
        g *= (0.85 + 0.25 * deep)[..., None]

    def ground_concrete(self, g):
        # Slabs with seams, each slab a little lighter or darker.
        size = 34.0 * PX
        ix = (self.X * PX / size).astype(np.int64)
        iy = (self.Y * PX / size).astype(np.int64)
        tone = self.gen.random((int(HEIGHT / size) + 2, int(WIDTH / size) + 2))
        g *= (0.93 + 0.12 * tone[iy, ix])[..., None]
        fx = self.X * PX / size - ix
        fy = self.Y * PX / size - iy
        seam = (fx < 0.035) | (fy < 0.035)
        g[seam] *= 0.72
        stains = tx.fbm((HEIGHT, WIDTH), self.gen, scales=(50, 25, 12))
        g[:] = tx.blend(g, np.array((110, 108, 104.0)), np.clip((stains - 0.7) * 2.5, 0, 0.6))

    def ground_desert(self, g):
        warp = tx.smooth_noise((HEIGHT, WIDTH), 90, self.gen) * 30.0
        phase = (self.X * 0.8 + self.Y * 0.45 + warp) / 9.0
        tri = np.abs(phase - np.floor(phase) - 0.5) * 2.0          # triangle wave 0..1
        g *= (0.92 + 0.12 * tri)[..., None]
        dunes = tx.fbm((HEIGHT, WIDTH), self.gen, scales=(220, 110))
        g *= (0.88 + 0.22 * dunes)[..., None]

    def shoulder(self, g):
        """Ground next to the kerb: a barrier line and its shadow, a bank on the water track."""
        t = self.theme
        d = self.D - self.kerb                   # track pixels beyond the kerb
        if self.design["theme"] == "water":
            bank = np.clip((15.0 - d) / 1.5, 0, 1)
            sand = tx.colour_field(t["shoulder"], (30, 28, 20), tx.smooth_noise(d.shape, 6, self.gen))
            g[:] = tx.blend(g, sand, bank)
            foam = np.clip(1.0 - np.abs(d - 15.5) / 1.2, 0, 1) * 0.7
            g[:] = tx.blend(g, np.array((236, 244, 250.0)), foam)
        else:
            near = np.clip((10.0 - d) / 6.0, 0, 1) * 0.5
            g[:] = tx.blend(g, np.array(t["shoulder"], float), near)
        shadow = np.clip(1.0 - np.abs(d - 4.0) / 2.5, 0, 1) * 0.35
        g *= (1.0 - shadow)[..., None]
        barrier = np.clip(1.0 - np.abs(d - 1.6) / 1.1, 0, 1)
        g[:] = tx.blend(g, np.array(t["barrier"], float), barrier)

    def road(self):
        t = self.theme
        n = tx.fbm((HEIGHT, WIDTH), self.gen, scales=(60, 20, 6, 2))
        r = tx.colour_field(t["road"], t["road_var"], n)
        grit = tx.smooth_noise((HEIGHT, WIDTH), 1.0, self.gen)
        r += (grit[..., None] - 0.5) * 16.0
        # Slightly darker towards the kerbs, where rubber and dust gather.
        edge = np.clip((self.D + 6.0) / 6.0, 0, 1)
        r *= (1.0 - 0.12 * edge)[..., None]
        return r

    def kerbs(self):
        stripe = np.floor(self.S / STRIPE).astype(np.int64) % 2
        k = np.where((stripe == 0)[..., None], np.array(KERB_RED, float), np.array(KERB_WHITE, float))
        # Rounded kerb: lighter in its middle, darker at both sides.
        across = np.clip(self.D / self.kerb, 0, 1)
        k *= (0.86 + 0.2 * (1.0 - np.abs(across - 0.45) * 2.0))[..., None]
        return k

    def flag(self):
        sq = 3.0                                   # chequer square, track pixels
        cx = np.floor(self.X / sq).astype(np.int64)
        cy = np.floor(self.Y / sq).astype(np.int64)
        white = ((cx + cy) % 2) == 0
        return np.where(white[..., None], np.array((240, 240, 240.0)), np.array((24, 24, 24.0)))

    # -- decorations in the scenery -------------------------------------------------------------
    def _free_spot(self, radius, clearance, tries=60):
        for _ in range(tries):
            x = self.gen.uniform(radius, WIDTH - radius)
            y = self.gen.uniform(radius, HEIGHT - radius)
            j, i = min(int(y), HEIGHT - 1), min(int(x), WIDTH - 1)
            if self.D[j, i] - self.kerb < clearance + radius / PX:
                continue
            if _in_boxes(x, y, self.boxes, radius + 6):
                continue
            return x, y
        return None

    def decorate(self, g):
        theme = self.design["theme"]
        count = dict(dirt=90, rock=70, grass=80, water=40, concrete=30, desert=70)[theme]
        for _ in range(count):
            if theme == "grass":
                r = self.gen.uniform(7, 15)
                spot = self._free_spot(r, 8)
                if spot:
                    self._tree(g, spot[0], spot[1], r)
            elif theme == "rock":
                r = self.gen.uniform(5, 15)
                spot = self._free_spot(r, 6)
                if spot:
                    self._boulder(g, spot[0], spot[1], r)
            elif theme == "dirt":
                r = self.gen.uniform(2, 6)
                spot = self._free_spot(r, 6)
                if spot:
                    self._tuft(g, spot[0], spot[1], r)
            elif theme == "desert":
                if self.gen.random() < 0.5:
                    r = self.gen.uniform(8, 14)
                    spot = self._free_spot(r, 8)
                    if spot:
                        self._cactus(g, spot[0], spot[1], r)
                else:
                    r = self.gen.uniform(5, 11)
                    spot = self._free_spot(r, 6)
                    if spot:
                        self._boulder(g, spot[0], spot[1], r, tint=(176, 132, 88))
            elif theme == "water":
                pick = self.gen.random()
                if pick < 0.25:
                    r = self.gen.uniform(14, 26)
                    spot = self._free_spot(r * 1.3, 24)
                    if spot:
                        self._island(g, spot[0], spot[1], r)
                elif pick < 0.55:
                    r = self.gen.uniform(12, 17)
                    spot = self._free_spot(r * 3, 24)
                    if spot:
                        self._boat(g, spot[0], spot[1], r)
                else:
                    r = self.gen.uniform(2.5, 4)
                    spot = self._free_spot(r, 24)
                    if spot:
                        self._buoy(g, spot[0], spot[1], r)
            elif theme == "concrete":
                r = self.gen.uniform(6, 12)
                spot = self._free_spot(r, 8)
                if spot:
                    self._oil(g, spot[0], spot[1], r)

    def _tree(self, g, x, y, r):
        tx.soft_disc(g, x + r * 0.35, y + r * 0.35, r * 1.05, (20, 48, 18), 0.45, 2.0)
        tx.soft_disc(g, x, y, r, (30, 92, 34), 1.0, 1.2)
        tx.soft_disc(g, x - r * 0.2, y - r * 0.2, r * 0.7, (48, 122, 46), 0.9, 2.0)
        tx.soft_disc(g, x - r * 0.35, y - r * 0.35, r * 0.35, (84, 158, 70), 0.8, 2.0)

    def _boulder(self, g, x, y, r, tint=(128, 118, 106)):
        """A lumpy rock: a few overlapping discs, lit from the top left, with its shadow."""
        base = np.asarray(tint, float)
        lumps = [(self.gen.uniform(-0.35, 0.35) * r, self.gen.uniform(-0.3, 0.3) * r,
                  self.gen.uniform(0.55, 0.8) * r) for _ in range(int(self.gen.integers(3, 5)))]
        for dx, dy, rr in lumps:
            tx.soft_disc(g, x + dx + r * 0.35, y + dy + r * 0.3, rr, (30, 26, 22), 0.4, 2.0)
        for dx, dy, rr in lumps:
            tx.soft_disc(g, x + dx, y + dy, rr, base * 0.62, 1.0, 1.0)
        for dx, dy, rr in lumps:
            tx.soft_disc(g, x + dx - rr * 0.18, y + dy - rr * 0.2, rr * 0.72, base * 0.85, 1.0, 1.5)
        dx, dy, rr = lumps[0]
        tx.soft_disc(g, x + dx - rr * 0.35, y + dy - rr * 0.35, rr * 0.3, np.minimum(base * 1.15, 255),
                     0.8, 1.5)

    def _tuft(self, g, x, y, r):
        for _ in range(4):
            dx, dy = self.gen.uniform(-r, r, 2)
            tx.soft_disc(g, x + dx, y + dy, r * 0.6, (104, 112, 46), 0.85, 1.0)
        tx.soft_disc(g, x, y, r * 0.4, (140, 140, 70), 0.7, 1.0)

    def _cactus(self, g, x, y, r):
        """A saguaro seen from above: a round crown with arms, and its long shadow."""
        arms = int(self.gen.integers(2, 5))
        turn = self.gen.uniform(0, 2 * math.pi)
        tx.soft_ellipse(g, x + r * 0.9, y + r * 0.6, r * 1.2, r * 0.35, 0.55, (150, 112, 62), 0.55, 2.0)
        for a in range(arms):
            ang = turn + a * 2 * math.pi / arms
            ax, ay = x + math.cos(ang) * r * 0.55, y + math.sin(ang) * r * 0.55
            tx.soft_ellipse(g, ax, ay, r * 0.55, r * 0.3, ang, (38, 96, 46), 1.0, 1.0)
            tx.soft_disc(g, ax + math.cos(ang) * r * 0.45, ay + math.sin(ang) * r * 0.45, r * 0.3,
                         (60, 128, 62), 1.0, 1.0)
        tx.soft_disc(g, x, y, r * 0.5, (44, 108, 52), 1.0, 1.0)
        tx.soft_disc(g, x - r * 0.12, y - r * 0.12, r * 0.32, (82, 150, 78), 1.0, 1.0)
        tx.soft_disc(g, x, y, r * 0.08, (236, 208, 120), 1.0, 0.8)

    def _island(self, g, x, y, r):
        tx.soft_disc(g, x, y, r * 1.25, (120, 190, 220), 0.5, 3.0, 0.8)
        tx.soft_disc(g, x, y, r, (214, 194, 142), 1.0, 1.5, 0.8)
        tx.soft_disc(g, x - r * 0.1, y - r * 0.1, r * 0.75, (96, 150, 60), 1.0, 2.0, 0.8)
        for _ in range(int(self.gen.integers(1, 4))):
            px, py = x + self.gen.uniform(-0.4, 0.4) * r, y + self.gen.uniform(-0.3, 0.3) * r
            for a in range(6):
                ang = a * math.pi / 3 + self.gen.uniform(-0.2, 0.2)
                tx.soft_ellipse(g, px + math.cos(ang) * r * 0.22, py + math.sin(ang) * r * 0.22,
                                r * 0.25, r * 0.08, ang, (34, 110, 40), 1.0, 1.0)
            tx.soft_disc(g, px, py, r * 0.08, (110, 80, 40), 1.0, 1.0)

    def _boat(self, g, x, y, r):
        ang = self.gen.uniform(0, 2 * math.pi)
        c, s = math.cos(ang), math.sin(ang)
        for k in range(1, 6):
            # The wake: fading foam behind the boat, widening as it goes.
            tx.soft_ellipse(g, x - c * r * (0.9 + k * 0.7), y - s * r * (0.9 + k * 0.7),
                            r * 0.5, r * (0.2 + 0.12 * k), ang, (220, 236, 246), 0.5 - 0.08 * k, 2.0)
        tx.soft_ellipse(g, x + 1.5, y + 1.5, r, r * 0.38, ang, (16, 54, 100), 0.5, 1.5)
        tx.soft_ellipse(g, x, y, r, r * 0.38, ang, (246, 246, 244), 1.0, 1.0)
        tx.soft_ellipse(g, x - c * r * 0.15, y - s * r * 0.15, r * 0.45, r * 0.22, ang,
                        (70, 130, 190), 1.0, 1.0)

    def _buoy(self, g, x, y, r):
        tx.soft_disc(g, x + 1.5, y + 1.5, r, (20, 60, 110), 0.5, 2.0)
        tx.soft_disc(g, x, y, r, (236, 92, 30), 1.0, 1.0)
        tx.soft_disc(g, x - r * 0.3, y - r * 0.3, r * 0.35, (255, 200, 160), 0.8, 1.0)

    def _oil(self, g, x, y, r):
        tx.soft_disc(g, x, y, r, (80, 80, 84), 0.35, 4.0, 0.7)
        tx.soft_disc(g, x + r * 0.3, y, r * 0.5, (60, 60, 64), 0.3, 3.0, 0.7)

    # -- trackside ------------------------------------------------------------------------------
    def _fits(self, mask, clearance):
        """True when the picture pixels of mask all lie in scenery, clear of the kerbs and the
        text boxes."""
        if not mask.any():
            return False
        if (self.D[mask] - self.kerb < clearance).any():
            return False
        for b in self.boxes:
            x0, y0, x1, y1 = box_rect_pixels(b)
            if mask[max(int(y0) - 4, 0):int(y1) + 5, max(int(x0) - 4, 0):int(x1) + 5].any():
                return False
        return True

    def grandstand(self, g):
        """A stand full of spectators beside the start line, on whichever side has room."""
        p, t, hw = self.track.road.at(self.track.s_flag)
        n = np.array((-t[1], t[0]))
        for length in (110.0, 80.0, 56.0):
            for sign in (1.0, -1.0):
                depth = 16.0
                c = p + n * sign * (hw + self.kerb + 6.0 + depth / 2)
                u = (self.X - c[0]) * t[0] + (self.Y - c[1]) * t[1]
                v = ((self.X - c[0]) * n[0] + (self.Y - c[1]) * n[1]) * sign
                box = (np.abs(u) <= length / 2) & (np.abs(v) <= depth / 2)
                edge = (self.X < 1) | (self.Y < 1) | (self.X > 639) | (self.Y > 479)
                if (box & edge).any() or not self._fits(box, 4.0):
                    continue
                self._paint_stand(g, box, u, v, depth, length)
                return

    def _paint_stand(self, g, box, u, v, depth, length):
        shadow = (np.abs(u) <= length / 2 + 2) & (v > -depth / 2) & (v <= depth / 2 + 3)
        g[shadow] *= 0.6
        # Rows of seats, the back row highest and lightest.
        row = np.clip(((v + depth / 2) / (depth / 5)).astype(np.int64), 0, 4)
        tone = 110 + row * 18
        g[box] = np.stack([tone[box], tone[box], tone[box] + 8], axis=-1)
        # Spectators: one random colour per seat, some seats empty.
        hues = np.array([(220, 60, 50), (250, 210, 60), (60, 110, 220), (240, 240, 240),
                         (60, 170, 80), (240, 140, 40), (40, 40, 48)], float)
        seat_len = 2.4
        col = np.clip(((u + length / 2) / seat_len).astype(np.int64), 0, int(length / seat_len) + 1)
        table = self.gen.integers(0, len(hues) + 3, (5, int(length / seat_len) + 2))
        pick = table[row, col]
        in_seat = (np.abs(((v + depth / 2) % (depth / 5)) - depth / 10) < depth / 13) & \
            (np.abs(((u + length / 2) % seat_len) - seat_len / 2) < seat_len * 0.36)
        seat = box & in_seat & (pick < len(hues))
        g[seat] = hues[pick[seat]] * 0.92
        roof = box & (v > depth / 2 - 1.6)
        g[roof] = (200, 40, 40)

    def tyre_walls(self, g):
        """Stacks of tyres outside the tighter corners, behind the barrier."""
        road = self.track.road
        for piece in road.pieces:
            if piece.kind != "arc" or piece.length < 20:
                continue
            hay = self.design["theme"] == "dirt"
            steps = int(piece.length / (8.0 if hay else 3.2))
            for k in range(steps + 1):
                pt, tan, hw = piece.point(piece.length * k / max(steps, 1))
                out = (pt - piece.o) / np.linalg.norm(pt - piece.o)
                radius = np.linalg.norm(pt - piece.o)
                # The outside of the corner lies away from the arc's centre.
                q = piece.o + out * (radius + hw + self.kerb + 4.6)
                x, y = q[0] * PX, q[1] * PX
                if not (4 <= x < WIDTH - 4 and 4 <= y < HEIGHT - 4):
                    continue
                if self.D[int(y), int(x)] - self.kerb < 3.0 or _in_boxes(x, y, self.boxes, 6):
                    continue
                if hay:
                    # Straw bales along the outside of the corner.
                    ang = math.atan2(tan[1], tan[0])
                    x, y = x + out[0] * 1.6, y + out[1] * 1.6
                    tx.soft_ellipse(g, x + 1.5, y + 1.5, 6.6, 4.2, ang, (0, 0, 0), 0.35, 1.5)
                    tx.soft_ellipse(g, x, y, 6.4, 4.0, ang, (190, 156, 72), 1.0, 0.8)
                    tx.soft_ellipse(g, x - 0.7, y - 0.7, 4.8, 2.5, ang, (226, 198, 116), 0.9, 1.2)
                    continue
                tx.soft_disc(g, x + 1.2, y + 1.2, 3.4, (0, 0, 0), 0.35, 1.5)
                tx.soft_disc(g, x, y, 3.2, (26, 26, 28), 1.0, 0.8)
                tx.soft_disc(g, x, y, 1.3, (70, 70, 74), 1.0, 0.8)

    def text_shade(self, g):
        """Race texts are drawn in light colours inside the text boxes: keep the plain ground
        there a little darker on the light themes, fading out softly round the box."""
        strength = dict(desert=0.28, concrete=0.28, dirt=0.12, rock=0.16, grass=0.1,
                        water=0.08)[self.design["theme"]]
        px = np.arange(WIDTH) + 0.5
        py = np.arange(HEIGHT) + 0.5
        for b in self.boxes:
            x0, y0, x1, y1 = box_rect_pixels(b)
            fx = np.clip(np.minimum(px - x0, x1 - px) / 24.0 + 0.5, 0, 1)
            fy = np.clip(np.minimum(py - y0, y1 - py) / 24.0 + 0.5, 0, 1)
            m = fy[:, None] * fx[None, :]
            m = m * m * (3.0 - 2.0 * m)
            g *= (1.0 - strength * m)[..., None]

    # -- grid boxes -----------------------------------------------------------------------------
    def grid_boxes(self, img):
        draw = ImageDraw.Draw(img)
        size = self.design["car_size"]
        for (x, y), hd in zip(self.design["slots"], self.design["headings"]):
            th = math.radians(hd)
            fwd = (-math.sin(th), -math.cos(th))
            right = (math.cos(th), -math.sin(th))
            half = size * 0.5
            front = (x + fwd[0] * size * 0.6, y + fwd[1] * size * 0.6)
            back = size * 1.05

            def p(pt):
                return (pt[0] * PX, pt[1] * PX)
            a = (front[0] - right[0] * half, front[1] - right[1] * half)
            b = (front[0] + right[0] * half, front[1] + right[1] * half)
            a2 = (a[0] - fwd[0] * back, a[1] - fwd[1] * back)
            b2 = (b[0] - fwd[0] * back, b[1] - fwd[1] * back)
            draw.line([p(a2), p(a), p(b), p(b2)], fill=(236, 236, 230), width=2, joint="curve")

    # -- whole picture --------------------------------------------------------------------------
    def paint(self):
        g = self.ground()
        self.decorate(g)
        self.shoulder(g)
        self.tyre_walls(g)
        self.grandstand(g)
        self.text_shade(g)
        m = self.masks
        out = g * m["wall"][..., None] + self.road() * m["road"][..., None] \
            + self.kerbs() * m["kerb"][..., None] + self.flag() * m["flag"][..., None]
        img = tx.to_image(out)
        self.grid_boxes(img)
        return img


def paint(track):
    return Painter(track).paint()


CODE_COLOURS = [(82, 184, 255), (255, 216, 0), (255, 207, 92), (204, 166, 74), (255, 255, 81),
                (255, 166, 137), (0, 0, 0), (255, 255, 255)]


def preview(track, picture):
    """The picture with the grid's codes laid over it, the traced walls and racing line, the
    starting places and the text boxes: for a person checking the track."""
    from track_build import car_outline
    from track_geometry import CELL_H, CELL_W
    base = np.asarray(picture, dtype=np.float64)
    codes = track.grid.T
    rows = (np.arange(HEIGHT) * 1024 // HEIGHT)
    sub = codes[rows][:, np.arange(WIDTH)]
    pal = np.array(CODE_COLOURS, float)
    over = pal[sub]
    alpha = np.where(sub == 6, 0.25, 0.35)
    img = tx.to_image(tx.blend(base, over, alpha))
    draw = ImageDraw.Draw(img)
    a = track.analysis

    def cell(c):
        return ((c[0] + 0.5) * CELL_W * PX, (c[1] + 0.5) * CELL_H * PX)
    for pts, colour in ((a["walls"][0], (255, 0, 255)), (a["walls"][1], (255, 140, 0))):
        if pts:
            draw.line([cell(c) for c in pts], fill=colour, width=1)
    line = a["line"]
    if line:
        draw.line([cell(c) for c in line] + [cell(line[0])], fill=(255, 255, 255), width=1)
        sx, sy = cell(line[0])
        draw.ellipse([sx - 4, sy - 4, sx + 4, sy + 4], outline=(0, 255, 0), width=2)
    for (x, y), hd in zip(track.design["slots"], track.design["headings"]):
        corners, _ = car_outline(x, y, hd, track.design["car_size"])
        draw.polygon([(cx * PX, cy * PX) for cx, cy in corners], outline=(255, 255, 0))
    for b in (track.design["box_a"], track.design["box_b"]):
        draw.rectangle(box_rect_pixels(b), outline=(0, 255, 255), width=2)
    return img
