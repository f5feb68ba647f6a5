"""Road geometry of one track: a closed centre line of straights and filleted corners.

Everything is in track pixels (the 640 x 480 space of the picture, y downwards). The same
`Road` is sampled for the surface grid and for the picture, so the two always agree.
"""
import math

import numpy as np

GRID = 1024
CELLS = 128
CELL_W = 640.0 / CELLS      # 5 track pixels
CELL_H = 480.0 / CELLS      # 3.75 track pixels
UNIT_W = 640.0 / GRID       # 0.625
UNIT_H = 480.0 / GRID       # 0.46875

BIG = 1.0e6


class Piece:
    """One straight or one corner arc of the centre line."""

    def __init__(self, kind, s0, length, **kw):
        self.kind = kind
        self.s0 = s0
        self.length = length
        self.__dict__.update(kw)

    def point(self, t):
        """Centre-line point, unit tangent and half-width at distance t along the piece."""
        if self.kind == "straight":
            p = self.a + self.u * t
            hw = self.hw_a + (self.hw_b - self.hw_a) * (t / self.length if self.length > 0 else 0.0)
            return p, self.u, hw
        ang = t / self.r * self.sign
        c, s = math.cos(ang), math.sin(ang)
        v = np.array([self.v0[0] * c - self.v0[1] * s, self.v0[0] * s + self.v0[1] * c])
        tangent = np.array([-v[1], v[0]]) * self.sign
        return self.o + v * self.r, tangent, self.hw


class Road:
    """Closed road from corners (x, y, fillet radius, half-width), in race order."""

    def __init__(self, corners, kerb):
        self.kerb = float(kerb)
        pts = [np.array([c[0], c[1]], float) for c in corners]
        n = len(pts)
        turns = []
        for i in range(n):
            prev, cur, nxt = pts[i - 1], pts[i], pts[(i + 1) % n]
            u_in = (cur - prev) / np.linalg.norm(cur - prev)
            u_out = (nxt - cur) / np.linalg.norm(nxt - cur)
            phi = math.acos(float(np.clip(u_in @ u_out, -1.0, 1.0)))
            turns.append((u_in, u_out, phi, float(corners[i][2]) * math.tan(phi / 2.0)))
        # Fillets that would overlap on a short edge are shrunk to meet on it.
        scale = [1.0] * n
        for i in range(n):
            j = (i + 1) % n
            edge = float(np.linalg.norm(pts[j] - pts[i]))
            need = turns[i][3] + turns[j][3]
            if need > edge:
                scale[i] = min(scale[i], edge / need)
                scale[j] = min(scale[j], edge / need)
        arcs = []
        for i in range(n):
            cur = pts[i]
            u_in, u_out, phi, t = turns[i]
            cross = u_in[0] * u_out[1] - u_in[1] * u_out[0]
            r = float(corners[i][2]) * scale[i]
            t = t * scale[i]
            sign = 1.0 if cross > 0 else -1.0
            t_in = cur - u_in * t
            t_out = cur + u_out * t
            perp = np.array([-u_in[1], u_in[0]])
            o = t_in + perp * sign * r
            arcs.append(dict(t_in=t_in, t_out=t_out, o=o, r=r, phi=phi, sign=sign,
                             hw=float(corners[i][3]), tlen=t))
        self.pieces = []
        s = 0.0
        for i in range(n):
            a = arcs[i]
            v0 = (a["t_in"] - a["o"]) / a["r"]
            v1 = (a["t_out"] - a["o"]) / a["r"]
            length = a["r"] * a["phi"]
            self.pieces.append(Piece("arc", s, length, o=a["o"], r=a["r"], v0=v0, v1=v1,
                                     sign=a["sign"], hw=a["hw"], corner=i))
            s += length
            b = arcs[(i + 1) % n]
            seg = b["t_in"] - a["t_out"]
            seg_len = float(np.linalg.norm(seg))
            edge_len = float(np.linalg.norm(pts[(i + 1) % n] - pts[i]))
            if a["tlen"] + b["tlen"] > edge_len + 1e-6:
                raise ValueError("corners %d and %d: fillets overlap" % (i, (i + 1) % n))
            self.pieces.append(Piece("straight", s, seg_len, a=a["t_out"], b=b["t_in"],
                                     u=seg / max(seg_len, 1e-9), hw_a=a["hw"], hw_b=b["hw"],
                                     corner=i))
            s += seg_len
        self.length = s

    # -- centre line -------------------------------------------------------------------------
    def at(self, s):
        """(point, unit tangent, half-width) at arc length s (wrapped)."""
        s = s % self.length
        for p in self.pieces:
            if s <= p.s0 + p.length or p is self.pieces[-1]:
                return p.point(min(max(s - p.s0, 0.0), p.length))
        raise AssertionError

    def piece_at(self, s):
        s = s % self.length
        for p in self.pieces:
            if s <= p.s0 + p.length:
                return p
        return self.pieces[-1]

    # -- fields over a set of points ---------------------------------------------------------
    def fields(self, px, py):
        """For arrays of track-pixel points: D = distance to the road edge (negative on road),
        s = centre-line arc length of the nearest piece point, side = +1 where the cross product
        of the driving direction with the offset is positive (the right-hand side on screen),
        -1 on the other side."""
        D = np.full(px.shape, BIG)
        S = np.zeros(px.shape)
        side = np.zeros(px.shape)
        reach = self.kerb + 40.0
        for p in self.pieces:
            if p.kind == "straight":
                lo = np.minimum(p.a, p.b) - (max(p.hw_a, p.hw_b) + reach)
                hi = np.maximum(p.a, p.b) + (max(p.hw_a, p.hw_b) + reach)
            else:
                lo = p.o - (p.r + p.hw + reach)
                hi = p.o + (p.r + p.hw + reach)
            m = (px >= lo[0]) & (px <= hi[0]) & (py >= lo[1]) & (py <= hi[1])
            if not m.any():
                continue
            x = px[m]
            y = py[m]
            if p.kind == "straight":
                dx = x - p.a[0]
                dy = y - p.a[1]
                t = np.clip(dx * p.u[0] + dy * p.u[1], 0.0, p.length)
                qx = dx - t * p.u[0]
                qy = dy - t * p.u[1]
                frac = t / p.length if p.length > 0 else 0.0
                d = np.sqrt(qx * qx + qy * qy) - (p.hw_a + (p.hw_b - p.hw_a) * frac)
                sd = np.where(p.u[0] * dy - p.u[1] * dx >= 0, 1.0, -1.0)
                ss = p.s0 + t
            else:
                wx = x - p.o[0]
                wy = y - p.o[1]
                c0 = (p.v0[0] * wy - p.v0[1] * wx) * p.sign
                c1 = (wx * p.v1[1] - wy * p.v1[0]) * p.sign
                inside = (c0 >= 0) & (c1 >= 0)
                rho = np.sqrt(wx * wx + wy * wy)
                d = np.where(inside, np.abs(rho - p.r) - p.hw, BIG)
                ang = np.arctan2(c0, p.v0[0] * wx + p.v0[1] * wy)
                ss = p.s0 + np.clip(ang, 0.0, p.length / p.r) * p.r
                # The arc's centre lies on the positive side when sign > 0.
                sd = np.where(rho <= p.r, p.sign, -p.sign)
            cur = D[m]
            better = d < cur
            if better.any():
                cur = np.where(better, d, cur)
                D[m] = cur
                S[m] = np.where(better, ss, S[m])
                side[m] = np.where(better, sd, side[m])
        return D, S, side


def grid_points():
    """Track-pixel centres of the 1024 x 1024 grid units, indexed [x][y]."""
    gx = (np.arange(GRID) + 0.5) * UNIT_W
    gy = (np.arange(GRID) + 0.5) * UNIT_H
    return np.meshgrid(gx, gy, indexing="ij")


def picture_points(width, height):
    """Track-pixel centres of the picture's pixels, indexed [row][column]."""
    px = (np.arange(width) + 0.5) * (640.0 / width)
    py = (np.arange(height) + 0.5) * (480.0 / height)
    X, Y = np.meshgrid(px, py, indexing="xy")
    return X, Y
