"""Builds one track's surface grid and racing line from its design (see track_designs.py)."""
import math

import numpy as np

import track_analysis as ta
from track_geometry import CELL_H, CELL_W, GRID, Road, grid_points
from track_line import chain_from_path, chain_problems, line_samples, min_curvature_offsets

ROAD, CHECK1, CHECK2, CHECK3, FLAG, EDGE, WALL, LINE = range(8)

LINE_MARGIN = 13.0          # the racing line keeps this far from the road's edge (pixels)
STRIP_HALF = 6.0            # checkpoint strips are 12 pixels thick
CHECK_FRACTIONS = (0.25, 0.5, 0.75)
# Where the racing line's first cell should lie against the start line (pixels along the road):
# at or a little behind it, so that lap progress starts where laps are counted.
START_LEAD = -4.0
START_LEAD_MIN, START_LEAD_MAX = -12.0, 4.0


def wrap(d, length):
    """Signed difference of two arc lengths on a loop, in (-length/2, length/2]."""
    return (d + length / 2.0) % length - length / 2.0


class Track:
    """Everything the picture painter and the checks need about one built track."""

    def __init__(self, design):
        self.design = design
        self.number = design["number"]
        self.road = Road(design["corners"], design["kerb"])
        self.kerb = float(design["kerb"])
        gx, gy = grid_points()
        self.D, self.S, self.side = self.road.fields(gx, gy)
        grid = np.full((GRID, GRID), WALL, np.uint8)
        grid[self.D <= self.kerb] = EDGE
        grid[self.D <= 0.0] = ROAD
        self.s_flag = self._flag_arc_length()
        self.flag_rect = self._place_flag(grid, gx, gy)
        self.checkpoints = self._place_checkpoints(grid)
        self.base_grid = grid
        self.line_path, self.chain, self.grid, self.analysis = self._place_line(grid)

    # -- flag and checkpoints ----------------------------------------------------------------
    def _flag_arc_length(self):
        """Arc length of the centre line where it crosses the middle of the flag strip, the
        crossing nearest grid slot 0."""
        axis, lo, hi = self.design["flag"]
        mid = (lo + hi) / 2.0
        k = 0 if axis == "x" else 1
        slot0 = np.array(self.design["slots"][0], float)
        best = None
        n = int(self.road.length * 4)
        for i in range(n):
            s = i * self.road.length / n
            p, _, _ = self.road.at(s)
            if abs(p[k] - mid) <= 0.3:
                d = np.hypot(*(p - slot0))
                if best is None or d < best[0]:
                    best = (d, s)
        assert best is not None and best[0] < 60, "flag strip does not cross the road near slot 0"
        return best[1]

    def _place_flag(self, grid, gx, gy):
        """The flag: one axis-aligned rectangle of road units from kerb to kerb. Road units of the
        strip that the rectangle cannot cover (a slanting road) become kerb."""
        axis, lo, hi = self.design["flag"]
        L = self.road.length
        near = (np.abs(wrap(self.S - self.s_flag, L)) < 80.0) & (self.D <= 0.0)
        along = gx if axis == "x" else gy
        strip = near & (along >= lo) & (along < hi)
        xs, ys = np.nonzero(strip)
        if axis == "x":
            cols = np.unique(xs)
            a = max(ys[xs == c].min() for c in cols)
            b = min(ys[xs == c].max() for c in cols)
            rect = (cols.min(), a, cols.max(), b)
        else:
            rows = np.unique(ys)
            a = max(xs[ys == r].min() for r in rows)
            b = min(xs[ys == r].max() for r in rows)
            rect = (a, rows.min(), b, rows.max())
        x0, y0, x1, y1 = (int(v) for v in rect)
        inrect = np.zeros_like(strip)
        inrect[x0:x1 + 1, y0:y1 + 1] = True
        grid[strip & ~inrect] = EDGE
        grid[inrect] = FLAG
        assert (self.D[inrect] <= 0.0).all()
        return (x0, y0, x1, y1)

    def _place_checkpoints(self, grid):
        L = self.road.length
        straights = [p for p in self.road.pieces if p.kind == "straight" and p.length >= 40]
        placed = []
        for code, f in zip((CHECK1, CHECK2, CHECK3), CHECK_FRACTIONS):
            target = (self.s_flag + f * L) % L
            best = None
            for p in straights:
                rel = wrap(target - p.s0, L)
                s = p.s0 + min(max(rel, 15.0), p.length - 15.0)
                d = abs(wrap(s - target, L))
                if best is None or d < best[0]:
                    best = (d, s % L)
            s_c = best[1]
            strip = (np.abs(wrap(self.S - s_c, L)) <= STRIP_HALF) & (grid == ROAD)
            grid[strip] = code
            placed.append(s_c)
        return placed

    # -- racing line ---------------------------------------------------------------------------
    def _place_line(self, grid):
        """The racing line: the minimum-curvature path, bent near the start line until the
        game's trace starts on the start line, leaves it forwards and closes cleanly."""
        s, centre, normal, bound = line_samples(self.road, LINE_MARGIN)
        base = min_curvature_offsets(centre, normal, -bound, bound)
        L = self.road.length
        rel = wrap(s - self.s_flag, L)
        # Bends near the start fade out gently over 150 pixels each way.
        window = np.clip(1.0 - (np.abs(rel) - 20.0) / 130.0, 0.0, 1.0)
        window = window * window * (3.0 - 2.0 * window)
        coarse_walls = ta.coarse_grid(grid) == WALL
        _, centres, _ = ta.flag_extremities(grid)
        start_centre = centres[self.design["flag_side"]]
        # The trace starts at the line cell nearest the start line's middle: a line through the
        # middle of the road there puts that cell on the start line itself.
        to_middle = -base[int(np.argmin(np.abs(rel)))]
        steps = (0.0, 0.6, -0.6, 1.2, -1.2, 1.8, -1.8, 2.4, -2.4, 3.0, -3.0)
        shifts = [to_middle + d for d in steps] + list(steps)
        tries = [(shift, tilt) for tilt in (0.0, 1.5, -1.5, 3.0, -3.0) for shift in shifts]
        failures = []
        best = None
        for shift, tilt in tries:
            o = np.clip(base + window * (shift + tilt * rel / 30.0), -bound, bound)
            path = centre + normal * o[:, None]
            chain = chain_from_path(path)
            problems = chain_problems(chain)
            if not problems:
                final = grid.copy()
                for cx, cy in chain:
                    final[8 * cx + 4, 8 * cy + 4] = LINE
                line, err = ta.trace_line(ta.coarse_grid(final), start_centre,
                                          self.design["reverse"])
                problems = ([err] if err else []) + self._line_problems(chain, line, coarse_walls)
            if problems:
                failures.append((shift, tilt, problems[:2]))
                continue
            lead = self.start_lead(line[0])
            if best is None or abs(lead - START_LEAD) < abs(best[0] - START_LEAD):
                best = (lead, path, chain, final)
            if START_LEAD_MIN <= lead <= START_LEAD_MAX:
                break
        if best is None:
            raise RuntimeError("track %d: no racing line traces cleanly: %s" %
                               (self.number, failures[:4]))
        _, path, chain, final = best
        result = ta.analyse(final, self.design["flag_side"], self.design["reverse"],
                            visibility=False)
        return path, chain, final, result

    def start_lead(self, cell):
        """How far (pixels along the road) a line cell lies past the edge of the flag that the
        cars reach first; negative behind it."""
        s = self.S[8 * cell[0] + 4, 8 * cell[1] + 4]
        axis, lo, hi = self.design["flag"]
        return wrap(s - (self.s_flag - (hi - lo) / 2.0), self.road.length)

    def _line_problems(self, chain, traced, coarse_walls):
        problems = []
        for cx, cy in chain:
            block = coarse_walls[max(cx - 1, 0):cx + 2, max(cy - 1, 0):cy + 2]
            if block.any():
                problems.append("line cell %d,%d touches a wall cell" % (cx, cy))
                break
        traced = traced or []
        if len(traced) < 2:
            return problems + ["line not traced"]
        index = {c: i for i, c in enumerate(chain)}
        i0 = index[traced[0]]
        if traced[1] != chain[(i0 + 1) % len(chain)]:
            problems.append("line leaves the start backwards")
        if len(traced) < len(chain) - 3:
            problems.append("line closes early (%d of %d)" % (len(traced), len(chain)))
        return problems

    # -- facts used by the checks and the picture ---------------------------------------------
    def line_length(self):
        """Length of the traced racing line in track pixels."""
        pts = self.analysis["line"]
        total = 0.0
        for a, b in zip(pts, pts[1:] + pts[:1]):
            total += math.hypot((b[0] - a[0]) * CELL_W, (b[1] - a[1]) * CELL_H)
        return total

    def road_distance(self, x, y):
        """Distance of a track-pixel point to the road edge (negative on road), and its arc
        length along the centre line."""
        D, S, _ = self.road.fields(np.array([float(x)]), np.array([float(y)]))
        return float(D[0]), float(S[0])


def car_outline(x, y, heading_deg, size):
    """The four corners of a car's outline in track pixels and the grid units the game samples
    for them."""
    th = heading_deg * 0.017453292
    c, s = math.cos(th), math.sin(th)
    w = h = size / 2.0
    raw = [(-0.85 * w, -1.15 * h), (0.85 * w, -1.15 * h), (0.95 * w, 1.3 * h), (-0.95 * w, 1.3 * h)]
    corners, samples = [], []
    for a, b in raw:
        a, b = a * 0.9, b * 0.9
        ox, oy = a * c + b * s, -a * s + b * c
        corners.append((x + 0.9 * ox, y + 0.9 * oy))
        samples.append((int(x / 640.0 * 1024 + 1.6 * ox), int(y / 480.0 * 1024 + 1.6 * oy)))
    return corners, samples
