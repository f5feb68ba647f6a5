"""Rules a generated track must keep, shared by the generator (which refuses to write a broken
track) and the tests. Each function returns a list of problems, empty when all is well."""
import math

import numpy as np

import track_analysis as ta
from track_build import CHECK_FRACTIONS, START_LEAD_MAX, START_LEAD_MIN, car_outline, wrap
from track_geometry import CELL_H, CELL_W, UNIT_H, UNIT_W
from track_line import chain_problems

ROAD_CODES = (0, 1, 2, 3, 4, 7)


def grid_problems(grid):
    problems = []
    if grid.shape != (1024, 1024) or grid.dtype != np.uint8:
        return ["grid is %s %s, not 1024 x 1024 bytes" % (grid.shape, grid.dtype)]
    if grid.max() > 7:
        problems.append("grid holds codes above 7")
    for code in range(8):
        if not (grid == code).any():
            problems.append("grid holds no code %d" % code)
    return problems


def kerb_problems(grid):
    """Road never touches scenery: a kerb band at least one analysis cell across lies between,
    and nothing but scenery within two cells of the border."""
    problems = []
    road = np.isin(grid, ROAD_CODES)
    wall = grid == 6
    near = np.zeros_like(road)
    # One cell is 8 units both ways; the band must hold at least that across every direction.
    for dx in range(-8, 9):
        for dy in range(-8, 9):
            near |= np.roll(np.roll(road, dx, 0), dy, 1)
    if (near & wall).any():
        x, y = np.argwhere(near & wall)[0]
        problems.append("kerb thinner than a cell near unit %d,%d" % (x, y))
    border = np.ones_like(wall)
    border[16:-16, 16:-16] = False
    if (~wall & border).any():
        problems.append("road or kerb within two cells of the border")
    return problems


def separation_problems(track):
    """Separate sections of road keep at least three cells of scenery between their kerbs: no
    two open cells within three cells of each other lie far apart along the road (the legs of a
    hairpin near its tip are one section: they are less than 250 pixels apart along it)."""
    coarse = ta.coarse_grid(track.grid)
    s = track.S[4::8, 4::8]
    open_cells = coarse != 6
    L = track.road.length
    for dx in range(-3, 4):
        for dy in range(-3, 4):
            a = open_cells & np.roll(np.roll(open_cells, dx, 0), dy, 1)
            far = np.abs(wrap(s - np.roll(np.roll(s, dx, 0), dy, 1), L)) > 250.0
            bad = a & far
            bad[:4, :] = bad[-4:, :] = False
            bad[:, :4] = bad[:, -4:] = False
            if bad.any():
                x, y = np.argwhere(bad)[0]
                return ["sections of road closer than three cells at cell %d,%d (%d,%d px)"
                        % (x, y, x * CELL_W, y * CELL_H)]
    return []


def flag_problems(track):
    d = track.design
    grid = track.grid
    problems = []
    xs, ys = np.nonzero(grid == 4)
    x0, x1, y0, y1 = xs.min(), xs.max(), ys.min(), ys.max()
    # Racing-line units may sit inside the flag (the game turns them into road afterwards).
    inside = grid[x0:x1 + 1, y0:y1 + 1]
    if not np.isin(inside, (4, 7)).all() or (inside == 7).sum() > 4:
        problems.append("flag is not one rectangle")
    corners, _, ok = ta.flag_extremities(grid)
    want = {(x0, y0), (x1, y0), (x1, y1), (x0, y1)}
    if not ok or set(corners) != want:
        problems.append("flag outline corners %s are not the rectangle's" % (corners,))
    axis = d["flag"][0]
    thick = (x1 - x0 + 1) * UNIT_W if axis == "x" else (y1 - y0 + 1) * UNIT_H
    if not 10.0 <= thick <= 14.0:
        problems.append("flag is %.1f pixels thick" % thick)
    # Kerb at both ends of the rectangle, all along it.
    if axis == "x":
        ends = [grid[x0:x1 + 1, y0 - 1], grid[x0:x1 + 1, y1 + 1]]
    else:
        ends = [grid[x0 - 1, y0:y1 + 1], grid[x1 + 1, y0:y1 + 1]]
    if any((e != 5).any() for e in ends):
        problems.append("flag does not reach the kerb on both sides")
    # The side the cars reach first is the table's flag side, 13 to 18 pixels ahead of slot 0.
    (sx, sy), hd = d["slots"][0], d["headings"][0]
    mx, my = -math.sin(math.radians(hd)), -math.cos(math.radians(hd))
    if abs(mx) > abs(my):
        side, edge, pos = (3, x0 * UNIT_W, sx) if mx > 0 else (1, (x1 + 1) * UNIT_W, sx)
    else:
        side, edge, pos = (2, (y1 + 1) * UNIT_H, sy) if my < 0 else (0, y0 * UNIT_H, sy)
    if side != d["flag_side"]:
        problems.append("cars reach flag side %d first, the table says %d" % (side, d["flag_side"]))
    gap = abs(edge - pos)
    if not 12.5 <= gap <= 18.5:
        problems.append("flag is %.1f pixels ahead of slot 0" % gap)
    return problems


def checkpoint_problems(track):
    problems = []
    L = track.road.length
    for code, frac in zip((1, 2, 3), CHECK_FRACTIONS):
        m = track.grid == code
        if not m.any():
            problems.append("no checkpoint %d" % code)
            continue
        s = track.S[m]
        rel = wrap(s - s.mean(), L)
        thick = rel.max() - rel.min()
        if thick < 10.0:
            problems.append("checkpoint %d is %.1f pixels thick" % (code, thick))
        at = (wrap(s.mean() - track.s_flag, L) % L) / L
        if abs(at - frac) > 0.12:
            problems.append("checkpoint %d at %.2f of the lap" % (code, at))
        piece = track.road.piece_at(s.mean())
        if piece.kind != "straight":
            problems.append("checkpoint %d not on a straight" % code)
    return problems


def slot_problems(track):
    """All eight starting places lie on road with their outline, behind the line, in order."""
    d = track.design
    problems = []
    L = track.road.length
    behind = []
    flag_s = track.s_flag
    for k, ((x, y), hd) in enumerate(zip(d["slots"], d["headings"])):
        D, S = track.road_distance(x, y)
        corners, samples = car_outline(x, y, hd, d["car_size"])
        if D > -2.0:
            problems.append("slot %d centre is not on the road" % k)
        for cx, cy in corners:
            if track.road_distance(cx, cy)[0] > 0.0:
                problems.append("slot %d: car outline leaves the road" % k)
                break
        for ux, uy in samples:
            if track.grid[ux, uy] not in ROAD_CODES:
                problems.append("slot %d: grid check point %d,%d is code %d"
                                % (k, ux, uy, track.grid[ux, uy]))
                break
        behind.append(wrap(flag_s - S, L) % L)
    if any(b >= L / 2 for b in behind):
        problems.append("a slot is not behind the line: %s" % [round(b) for b in behind])
    if behind != sorted(behind):
        problems.append("slots are not in order behind the line: %s" % [round(b) for b in behind])
    return problems


def text_box_problems(track):
    problems = []
    for name in ("box_a", "box_b"):
        x1, y1, x2, y2 = track.design[name]
        block = track.grid[x1:x2 + 1, y1:y2 + 1]
        if (block != 6).any():
            problems.append("text %s holds road or kerb" % name)
    return problems


def line_problems(track):
    """The racing line traced by the game's rules: a clean chain from the start cell forwards,
    one marked unit per cell, 11 to 14 pixels or more inside the road edge."""
    problems = []
    a = track.analysis
    line = a["line"]
    if not line or a["problems"]:
        return ["analysis: %s" % a["problems"]]
    # The trace stops within two cells of the start; the cells it leaves out close the loop.
    traced = set(line)
    missing = [c for c in track.chain if c not in traced]
    if len(missing) > 3:
        problems.append("the trace leaves %d line cells out" % len(missing))
    problems += chain_problems(track.chain)
    units = np.argwhere(track.grid == 7)
    if len(units) != len(track.chain):
        problems.append("%d line units for %d chain cells" % (len(units), len(track.chain)))
    depth = -track.D[units[:, 0], units[:, 1]]
    if depth.min() < 10.5:
        problems.append("racing line comes %.1f pixels from the road edge" % depth.min())
    start = line[0]
    lead = track.start_lead(start)
    if not START_LEAD_MIN <= lead <= START_LEAD_MAX:
        problems.append("line starts %.1f pixels from the start line" % lead)
    for i, c in enumerate(track.chain):
        j = track.chain.index(start)
        k = (i - j) % len(track.chain)
        if 3 <= k <= len(track.chain) - 4 and max(abs(c[0] - start[0]), abs(c[1] - start[1])) <= 2:
            problems.append("line passes within two cells of the start at %s" % (c,))
            break
    return problems


def lap_length_problems(track):
    """Lap scale is roughly the lap's time at the track's car speed (top speed x car scale)."""
    d = track.design
    ratio = track.line_length() / (d["lap_scale"] * d["top_speed"] * d["car_size"] / 25.0)
    if not 0.8 <= ratio <= 1.25:
        return ["racing line %.0f pixels long, %.2f of the lap scale's" %
                (track.line_length(), ratio)]
    return []


def build_problems(track, visibility=True):
    problems = grid_problems(track.grid)
    problems += kerb_problems(track.grid)
    problems += separation_problems(track)
    problems += flag_problems(track)
    problems += checkpoint_problems(track)
    problems += slot_problems(track)
    problems += text_box_problems(track)
    problems += line_problems(track)
    problems += lap_length_problems(track)
    if visibility and track.analysis["line"]:
        blind = ta.nearest_visible(track.analysis["coarse"], track.analysis["line"])
        if blind:
            problems.append("%d cells see no racing-line point" % len(blind))
    return problems
