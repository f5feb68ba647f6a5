"""A Python model of the game's track analysis, used to prove the generated grids.

It follows the game's rules for the coarse 128 x 128 grid, the flag outline and start line,
the two wall traces, the racing-line trace and the nearest-visible-line-point search, and
reports every way they would fail. Grids are numpy arrays indexed [x][y].
"""
import math

import numpy as np

EDGE_CODES = (5, 10, 11)
WALL = 6
LINE = 7

STEPS = [(-1, -1), (0, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (0, 1), (1, 1)]
BACK = {0: (7, 4, 6), 1: (6, 5, 7), 2: (5, 3, 6), 3: (4, 2, 7), 4: (3, 0, 5), 5: (2, 1, 4),
        6: (1, 0, 2), 7: (0, 1, 3)}
WALL_TURNS = (0, -1, 1, -2, 2, -3, 3, 4)


def steps(reverse):
    return [(-dx, -dy) for dx, dy in STEPS] if reverse else list(STEPS)


def coarse_grid(grid):
    """Each 8 x 8 block takes its highest code; every racing-line code wins (codes 8..11 are
    not used by these tracks, so the highest code is enough)."""
    return grid.reshape(128, 8, 128, 8).max(axis=(1, 3))


def _half(a, b):
    d = b - a
    return a + (abs(d) // 2) * (1 if d >= 0 else -1)


def centre(a, b):
    return (_half(a[0], b[0]), _half(a[1], b[1]))


def flag_limits(grid, mode):
    xs, ys = np.nonzero(grid == 4)
    if len(xs) == 0:
        return None, False
    minx, maxx, miny, maxy = xs.min(), xs.max(), ys.min(), ys.max()

    def pick(mask, key):
        i = np.nonzero(mask)[0]
        j = i[np.argmin(key[i])] if key is not None else i[0]
        return (int(xs[j]), int(ys[j]))

    if mode == 0:
        p0 = pick(ys == miny, xs)          # row min y, smallest x
        p1 = pick(xs == maxx, ys)          # column max x, smallest y
        p2 = pick(ys == maxy, -xs)         # row max y, largest x
        p3 = pick(xs == minx, -ys)         # column min x, largest y
    else:
        p0 = pick(xs == minx, ys)
        p1 = pick(ys == miny, -xs)
        p2 = pick(xs == maxx, -ys)
        p3 = pick(ys == maxy, xs)
    ok = (p0 != p1 and p0 != p2 and p0 != p3 and p1 != p2 and p0[1] < p2[1] and p0[0] < p2[0]
          and p2 != p3 and (p1[0] != p3[0] or p1[1] != p3[1]))
    return [p0, p1, p2, p3], ok


def flag_extremities(grid):
    corners, ok = flag_limits(grid, 0)
    if not ok:
        corners, ok = flag_limits(grid, 1)
    if corners is None:
        return None, None, False
    centres = [centre(corners[i], corners[(i + 1) % 4]) for i in range(4)]
    return corners, centres, ok


def to_cell(v):
    c = int(v / 8)          # truncates towards zero like the game's integer division
    return min(max(c, 0), 127)


def inside(c):
    return 0 <= c[0] < 128 and 0 <= c[1] < 128


def has_wall_neighbour(coarse, c):
    for dx in (-1, 0, 1):
        for dy in (-1, 0, 1):
            if dx == 0 and dy == 0:
                continue
            n = (c[0] + dx, c[1] + dy)
            if not inside(n) or coarse[n] == WALL:
                return True
    return False


def trace_wall(coarse, side, corners, flag_side, reverse):
    """Returns (points, error)."""
    st = steps(reverse)
    corner = corners[(flag_side + 1) % 4] if side == 0 else corners[flag_side]
    g = (to_cell(corner[0]), to_cell(corner[1]))
    found = False
    for r in range(4):
        for d in range(8):
            c = (g[0] + r * st[d][0], g[1] + r * st[d][1])
            n = (c[0] + st[d][0], c[1] + st[d][1])
            if inside(c) and coarse[c] in EDGE_CODES and inside(n) and coarse[n] == WALL:
                g = c
                found = True
                break
        if found:
            break
    if coarse[g] not in EDGE_CODES:
        return None, "Could not get starting wall pos (side %d)" % side
    pts = [g]
    cur = g
    pd = None
    while True:
        nxt = None
        for k in range(8):
            d = k if pd is None else (pd + WALL_TURNS[k]) % 8
            n = (cur[0] + st[d][0], cur[1] + st[d][1])
            nn = (n[0] + st[d][0], n[1] + st[d][1])
            if not (inside(n) and inside(nn)) or (pd is not None and d in BACK[pd]):
                continue
            if coarse[n] in (5, 7) and has_wall_neighbour(coarse, n):
                nxt, nd = n, d
                break
        if nxt is None:
            return pts, "Side %d stuck at point %d [%d,%d]" % (side, len(pts), cur[0], cur[1])
        if len(pts) >= 2000:
            return pts, "Too many points for side %d" % side
        pts.append(nxt)
        cur, pd = nxt, nd
        if len(pts) >= 21 and abs(cur[0] - g[0]) <= 1 and abs(cur[1] - g[1]) <= 1:
            return pts, None


def trace_line(coarse, start_centre, reverse):
    """Returns (points, error). start_centre is the start line's centre in grid units."""
    st = steps(reverse)
    s = (to_cell(start_centre[0]), to_cell(start_centre[1]))
    start = s
    found = False
    for r in range(50):
        for d in range(8):
            c = (s[0] + r * st[d][0], s[1] + r * st[d][1])
            if inside(c) and coarse[c] == LINE:
                start = c
                found = True
                break
        if found:
            break
    if coarse[start] != LINE:
        return None, "Could not get starting line pos"
    pts = [start]
    cur = start
    pd = None
    while True:
        nxt = None
        for k in range(8):
            d = k if pd is None else (pd + k) % 8
            n = (cur[0] + st[d][0], cur[1] + st[d][1])
            if not inside(n) or (pd is not None and d in BACK[pd]):
                continue
            if coarse[n] == LINE:
                nxt, nd = n, d
                break
        if nxt is None:
            return pts, "Stuck"
        if len(pts) >= 2000:
            return pts, "Too many best points"
        before = len(pts)
        pts.append(nxt)
        cur, pd = nxt, nd
        if before >= 10 and abs(nxt[0] - start[0]) <= 2 and abs(nxt[1] - start[1]) < 3:
            return pts, None


def nearest_visible(coarse, line):
    """Cells that are not walls but see no racing-line point (the game logs them and leaves
    them without a heading)."""
    pts = np.array(line, dtype=np.int64)
    blind = []
    cells = np.argwhere(coarse != WALL)
    for x, y in cells:
        dx = pts[:, 0] - x
        dy = pts[:, 1] - y
        q = dx * dx + dy * dy
        order = np.lexsort((np.arange(len(q)), q))
        ok = False
        for j in order:
            if q[j] >= 32768:
                break
            dist = math.sqrt(q[j])
            if dist > 42:
                break
            if dist <= 4 or _walk_clear(coarse, x, y, dx[j], dy[j], dist):
                ok = True
                break
        if not ok:
            blind.append((int(x), int(y)))
    return blind


def _walk_clear(coarse, x, y, dx, dy, dist):
    fx, fy = float(x), float(y)
    inc = max(1, int(dist / 4))
    count = 0
    while count < int(dist):
        fx += dx / 4.0
        fy += dy / 4.0
        c = (int(fx), int(fy))
        if not inside(c) or coarse[c] == WALL:
            return False
        count += inc
    return True


def analyse(grid, flag_side, reverse, visibility=True):
    """Runs the model on one grid. Returns a dict with the traces and a list of problems."""
    problems = []
    coarse = coarse_grid(grid)
    corners, centres, ok = flag_extremities(grid)
    result = dict(coarse=coarse, corners=corners, centres=centres, walls=[None, None], line=None,
                  problems=problems)
    if corners is None:
        problems.append("No flag cells")
        return result
    if not ok:
        problems.append("Could not get limits")
    for side in (0, 1):
        pts, err = trace_wall(coarse, side, corners, flag_side, reverse)
        result["walls"][side] = pts
        if err:
            problems.append(err)
    line, err = trace_line(coarse, centres[flag_side], reverse)
    result["line"] = line
    if err:
        problems.append(err)
    elif visibility:
        blind = nearest_visible(coarse, line)
        if blind:
            problems.append("%d cells see no line point, e.g. %s" % (len(blind), blind[:3]))
    return result
