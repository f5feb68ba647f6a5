"""The racing line: a smooth minimum-curvature path inside the road, turned into the thin chain
of analysis cells that the game traces."""
import math

import numpy as np

from track_geometry import CELL_H, CELL_W

SAMPLE = 5.0        # spacing of the optimised line's points, track pixels


def _second_difference(n):
    a = np.zeros((n, n))
    i = np.arange(n)
    a[i, i] = -2.0
    a[i, (i - 1) % n] = 1.0
    a[i, (i + 1) % n] = 1.0
    return a


def min_curvature_offsets(centre, normal, lo, hi, rho=0.003, iterations=3000):
    """Lateral offsets o (centre + o * normal) within [lo, hi] that minimise the summed squared
    second differences of the closed path: a bounded least-squares problem, solved by ADMM with
    one factorisation (a few thousand matrix-vector products)."""
    n = len(centre)
    a = _second_difference(n)
    m = np.vstack([a * normal[:, 0][None, :], a * normal[:, 1][None, :]])
    b = np.concatenate([a @ centre[:, 0], a @ centre[:, 1]])
    h = m.T @ m
    g = m.T @ b
    k = np.linalg.inv(h + rho * np.eye(n))
    z = np.zeros(n)
    u = np.zeros(n)
    for _ in range(iterations):
        o = k @ (rho * (z - u) - g)
        z = np.clip(o + u, lo, hi)
        u += o - z
    return z


def line_samples(road, margin):
    """Centre points, normals and bounds of the optimised line's samples."""
    n = max(16, int(round(road.length / SAMPLE)))
    s = np.arange(n) * (road.length / n)
    centre = np.zeros((n, 2))
    normal = np.zeros((n, 2))
    hw = np.zeros(n)
    for i, si in enumerate(s):
        p, t, w = road.at(si)
        centre[i] = p
        normal[i] = (-t[1], t[0])
        hw[i] = w
    return s, centre, normal, hw - margin


def chain_from_path(path):
    """Cells visited by a closed path (points in track pixels), made into a thin 8-connected
    loop: no repeated cell, no corner-cutting neighbour, no turn sharper than 90 degrees."""
    dense = []
    n = len(path)
    for i in range(n):
        a = path[i]
        b = path[(i + 1) % n]
        k = max(1, int(math.ceil(np.hypot(*(b - a)) / 0.4)))
        for j in range(k):
            dense.append(a + (b - a) * (j / k))
    cells = []
    for p in dense:
        c = (int(p[0] // CELL_W), int(p[1] // CELL_H))
        if cells and c == cells[-1]:
            continue
        if cells:
            last = cells[-1]
            # A jump of two cells is filled with the cell in between (never happens at this
            # sampling, but keeps the chain connected).
            while max(abs(c[0] - last[0]), abs(c[1] - last[1])) > 1:
                last = (last[0] + np.sign(c[0] - last[0]), last[1] + np.sign(c[1] - last[1]))
                cells.append((int(last[0]), int(last[1])))
        cells.append(c)
    while len(cells) > 1 and cells[-1] == cells[0]:
        cells.pop()
    return thin_chain(cells)


def _adjacent(a, b):
    return max(abs(a[0] - b[0]), abs(a[1] - b[1])) <= 1


def _thin_pass(cells):
    out = []
    for c in cells:
        if out and out[-1] == c:
            continue
        while len(out) >= 2 and _adjacent(out[-2], c):
            out.pop()
        if out and out[-1] == c:
            continue
        out.append(c)
    while len(out) > 1 and out[-1] == out[0]:
        out.pop()
    return out


def thin_chain(cells):
    """Drops every cell whose neighbours in the chain touch each other (and every spike), until
    none is left, also across the loop's seam."""
    while True:
        before = list(cells)
        cells = _thin_pass(cells)
        half = len(cells) // 2
        cells = _thin_pass(cells[half:] + cells[:half])
        cells = cells[len(cells) - half:] + cells[:len(cells) - half]
        if cells == before:
            return cells


def chain_problems(cells):
    """Why a closed cell loop would not trace cleanly (empty when fine)."""
    problems = []
    index = {}
    for i, c in enumerate(cells):
        if c in index:
            problems.append("cell %s visited twice" % (c,))
        index[c] = i
    n = len(cells)
    for i, c in enumerate(cells):
        neighbours = 0
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                if (dx or dy) and (c[0] + dx, c[1] + dy) in index:
                    neighbours += 1
        if neighbours != 2:
            problems.append("cell %s has %d chain neighbours" % (c, neighbours))
        a, b = cells[i - 1], cells[(i + 1) % n]
        u = (c[0] - a[0], c[1] - a[1])
        v = (b[0] - c[0], b[1] - c[1])
        if u[0] * v[0] + u[1] * v[1] < 0:
            problems.append("turn sharper than 90 degrees at %s" % (c,))
    return problems
