"""The interface atlas "TarvoButtons.tga" (512 x 512, 32-bit with straight alpha).

The skin cuts its texture buttons out of this picture by fixed rectangles, some of them shared
(the framed box also serves as the tab-panel heading, the vertical scroll track as the column
divider, slices of the push buttons' middles as table rows) and some overlapping. Each face is
designed at the size it is shown on screen and mapped into its rectangle through the same
slicing the toolkit draws it with (end caps keep their size, middles stretch), so it looks right
where it is used. Rectangles of texture buttons the game never shows are left to be covered by
the ones it does."""
import math

import numpy as np

import drawing
from drawing import Canvas, Layer, bevel

SIZE = 512
K = 4            # face pixels per virtual pixel
SUB = 4          # samples per atlas pixel and axis


# ---------------------------------------------------------------------------------------------
# Placing a face into a rectangle of the atlas


def _axis_map(f, style, cap_frac, cap_size, nominal, vertical):
    """Fractions across a rectangle -> virtual units on the face, the inverse of the toolkit's
    slicing along one axis (vertical caps are drawn 1.333333 times their size)."""
    if style >= 2 and cap_frac > 0 and cap_size > 0:
        c = cap_size * (1.333333 if vertical else 1.0)
        return np.where(f < cap_frac, f / cap_frac * c,
                        np.where(f > 1.0 - cap_frac, nominal - (1.0 - f) / cap_frac * c,
                                 c + (f - cap_frac) / (1.0 - 2.0 * cap_frac) * (nominal - 2.0 * c)))
    return f * nominal


def _bilinear(field, y, x):
    h, w = field.shape[:2]
    x = np.clip(x - 0.5, 0, w - 1.001)
    y = np.clip(y - 0.5, 0, h - 1.001)
    x0 = x.astype(np.int64)
    y0 = y.astype(np.int64)
    fx = x - x0
    fy = y - y0
    if field.ndim == 3:
        fx = fx[..., None]
        fy = fy[..., None]
    return (field[y0, x0] * (1 - fx) * (1 - fy) + field[y0, x0 + 1] * fx * (1 - fy)
            + field[y0 + 1, x0] * (1 - fx) * fy + field[y0 + 1, x0 + 1] * fx * fy)


class Atlas:
    def __init__(self):
        self.rgb = np.zeros((SIZE, SIZE, 3))
        self.a = np.zeros((SIZE, SIZE))

    def place(self, rect, face, nominal, hstyle=(1, 0, 0), vstyle=(1, 0, 0), grow=1):
        """Writes face (a Canvas at K pixels per virtual unit, nominal = its (w, h) in virtual
        units) into rect (left, top, right, bottom fractions), replacing what was there."""
        l, t, r, b = rect
        if l > r:
            l, r = r, l
        x0, x1, y0, y1 = l * SIZE, r * SIZE, t * SIZE, b * SIZE
        px0, px1 = max(int(math.floor(x0)) - grow, 0), min(int(math.ceil(x1)) + grow, SIZE)
        py0, py1 = max(int(math.floor(y0)) - grow, 0), min(int(math.ceil(y1)) + grow, SIZE)
        xs = px0 + (np.arange((px1 - px0) * SUB) + 0.5) / SUB
        ys = py0 + (np.arange((py1 - py0) * SUB) + 0.5) / SUB
        fx = np.clip((xs - x0) / (x1 - x0), 0.0, 1.0)
        fy = np.clip((ys - y0) / (y1 - y0), 0.0, 1.0)
        wn, hn = nominal
        sx = _axis_map(fx, *hstyle, wn, False) * K
        sy = _axis_map(fy, *vstyle, hn, True) * K
        gy, gx = np.meshgrid(sy, sx, indexing="ij")
        a = _bilinear(face.a, gy, gx)
        pre = _bilinear(face.rgb * face.a[..., None], gy, gx)
        hh, ww = py1 - py0, px1 - px0
        a = a.reshape(hh, SUB, ww, SUB).mean(axis=(1, 3))
        pre = pre.reshape(hh, SUB, ww, SUB, 3).mean(axis=(1, 3))
        safe = np.where(a > 1e-6, a, 1.0)
        self.rgb[py0:py1, px0:px1] = pre / safe[..., None]
        self.a[py0:py1, px0:px1] = a

    def image(self):
        c = Canvas(SIZE, SIZE)
        c.rgb, c.a = self.rgb, self.a
        return c.image()


# ---------------------------------------------------------------------------------------------
# Faces


def gradient(h, top, bottom, mid=None):
    v = (np.arange(h) + 0.5) / h
    top, bottom = np.array(top), np.array(bottom)
    col = top[None, :] * (1 - v[:, None]) + bottom[None, :] * v[:, None]
    if mid is not None:
        bump = np.clip(1.0 - np.abs(v - 0.5) * 2.0, 0, 1) ** 2
        col += (np.array(mid) - col) * bump[:, None] * 0.5
    return col


def button_face(wn, hn, top, bottom, border, radius, alpha=1.0, gloss=0.18, border_w=1.2, glow=None):
    """A rounded button lit from above: vertical gradient body, soft gloss over its upper half,
    a light rim and a thin dark outline."""
    W, H = int(round(wn * K)), int(round(hn * K))
    c = Canvas(W, H)
    unit = (wn, hn)
    outer = Layer(W, H, 1, unit=unit).rect(0, 0, wn, hn, radius=radius).array()
    inner = Layer(W, H, 1, unit=unit).rect(border_w, border_w, wn - border_w, hn - border_w,
                                             radius=max(radius - border_w, 0.5)).array()
    c.over((0.02, 0.03, 0.05), outer * alpha)
    c.over(np.array(border)[None, None, :] * np.ones((H, W, 3)), outer * alpha)
    body = gradient(H, top, bottom)[:, None, :] * np.ones((1, W, 1))
    v = ((np.arange(H) + 0.5) / H)[:, None]
    sheen = gloss * np.clip(1.0 - v / 0.55, 0.0, 1.0) ** 1.5
    body = body + sheen[..., None] * np.ones((1, W, 1))
    c.over(body, inner * alpha)
    if glow is not None:
        g = drawing.blur(inner, K * 2.0)
        c.over(np.array(glow)[None, None, :] * np.ones((H, W, 3)), np.clip(inner - g, 0, 1) * 0.7 * alpha)
    return c


def chequer_ends(face, wn, hn, alpha=1.0):
    """Small chequered patches at both ends of the start button."""
    W, H = face.a.shape[1], face.a.shape[0]
    ys, xs = np.mgrid[0:H, 0:W]
    x = (xs + 0.5) / K
    y = (ys + 0.5) / K
    sq = 5.0
    y0, y1 = 9.0, hn - 9.0
    for xa in (9.0, wn - 9.0 - 3 * sq):
        inside = (x >= xa) & (x < xa + 3 * sq) & (y >= y0) & (y < y1)
        dark = ((np.floor((x - xa) / sq) + np.floor((y - y0) / sq)) % 2) > 0
        col = np.where(dark[..., None], np.array([0.05, 0.05, 0.06]), np.array([0.96, 0.96, 0.96]))
        face.over(col, inside * 0.8 * alpha)
    return face


def frame_face(w, h, fill, fill_alpha, border, radius, border_w=2.0, inner_line=None, border_h=None):
    """A framed box drawn directly at its rectangle's own pixel size (it is stretched whole or
    through caps by several texture buttons)."""
    W, H = int(round(w * K)), int(round(h * K))
    c = Canvas(W, H)
    unit = (w, h)
    outer = Layer(W, H, 1, unit=unit).rect(0.5, 0.5, w - 0.5, h - 0.5, radius=radius).array()
    bh = border_w if border_h is None else border_h
    inner = Layer(W, H, 1, unit=unit).rect(0.5 + border_w, 0.5 + bh, w - 0.5 - border_w, h - 0.5 - bh,
                                             radius=max(radius - border_w, 0.5)).array()
    c.over(border, np.clip(outer - inner, 0, 1))      # an opaque rim round a see-through fill
    body = gradient(H, fill[0], fill[1])[:, None, :] * np.ones((1, W, 1))
    c.over(body, inner * fill_alpha)
    if inner_line is not None:
        il = Layer(W, H, 1, unit=unit).rect(0.5 + border_w + 1.5, 0.5 + border_w + 1.5,
                                             w - 2.0 - border_w, h - 2.0 - border_w,
                                             radius=max(radius - border_w - 1.5, 0.5)).array()
        il2 = Layer(W, H, 1, unit=unit).rect(0.5 + border_w + 2.5, 0.5 + border_w + 2.5,
                                              w - 3.0 - border_w, h - 3.0 - border_w,
                                              radius=max(radius - border_w - 2.5, 0.5)).array()
        c.over(inner_line[0], np.clip(il - il2, 0, 1) * inner_line[1])
    return c


def arrow_face(w, h, direction, colour, outline=(0.02, 0.03, 0.06)):
    """A solid triangle pointing left, right, up or down, with a dark edge, on transparency."""
    W, H = int(round(w * K)), int(round(h * K))
    c = Canvas(W, H)
    unit = (1.0, 1.0)
    pts = {
        "left": [(0.2, 0.5), (0.78, 0.14), (0.78, 0.86)],
        "right": [(0.8, 0.5), (0.22, 0.14), (0.22, 0.86)],
        "up": [(0.5, 0.18), (0.86, 0.8), (0.14, 0.8)],
        "down": [(0.5, 0.82), (0.86, 0.2), (0.14, 0.2)],
    }[direction]
    m = Layer(W, H, 1, unit=unit).poly(pts).array()
    grown = np.clip(drawing.blur(m, K * 0.8) * 2.2, 0, 1)
    c.over(outline, grown * 0.85)
    shade = bevel(m, K * 1.0, 0.8)
    c.over(np.array(colour)[None, None, :] * shade[..., None], m)
    return c


def pill_face(w, h, colour, alpha, radius, border=None, gloss=0.15, vertical=False):
    W, H = int(round(w * K)), int(round(h * K))
    c = Canvas(W, H)
    unit = (w, h)
    m = Layer(W, H, 1, unit=unit).rect(0, 0, w, h, radius=radius).array()
    if border is not None:
        c.over(border, m * alpha)
        m2 = Layer(W, H, 1, unit=unit).rect(1, 1, w - 1, h - 1, radius=max(radius - 1, 0.5)).array()
    else:
        m2 = m
    if vertical:
        u = (np.arange(W) + 0.5) / W
        across = 1.0 - (2 * u - 1) ** 2
        body = np.array(colour)[None, None, :] * (0.7 + 0.45 * across)[None, :, None] * np.ones((H, 1, 1))
    else:
        v = (np.arange(H) + 0.5) / H
        across = 1.0 - (2 * v - 1) ** 2
        body = np.array(colour)[None, None, :] * (0.7 + 0.45 * across)[:, None, None] * np.ones((1, W, 1))
    c.over(body, m2 * alpha)
    return c


def checkbox_face(ticked):
    n = 20
    W = n * K
    box = button_face(n - 1.0, n - 1.0, (0.16, 0.2, 0.3), (0.05, 0.07, 0.12), (0.6, 0.7, 0.85), 4.0, gloss=0.12,
                      border_w=1.5)
    c = Canvas(W, W)
    pad = (W - box.a.shape[0]) // 2
    c.rgb[pad:pad + box.a.shape[0], pad:pad + box.a.shape[1]] = box.rgb
    c.a[pad:pad + box.a.shape[0], pad:pad + box.a.shape[1]] = box.a
    if ticked:
        t = Layer(W, W, 1, unit=(1.0, 1.0)).line([(0.24, 0.52), (0.43, 0.72), (0.78, 0.26)], 0.14).array()
        glow = drawing.blur(t, K * 1.2)
        c.over((0.3, 1.0, 0.4), np.clip(glow * 0.8, 0, 1))
        c.over((0.85, 1.0, 0.85), t)
    return c


def list_face(w, h):
    """The open drop-down list: rounded top edge, plain body, rounded bottom edge, and a lighter
    band between the body slice and the bottom edge (seen only through the selection slice)."""
    c = frame_face(w, h, ((0.10, 0.13, 0.2), (0.06, 0.08, 0.13)), 0.95, (0.55, 0.65, 0.8), 7.0, border_w=1.5)
    W, H = c.a.shape[1], c.a.shape[0]
    band = np.zeros((H, W))
    y = (np.arange(H) + 0.5) / K
    rows = (y > 0.112 / 0.187 * h) & (y < 0.154 / 0.187 * h)
    band[rows, int(3 * K):W - int(3 * K)] = 1.0
    c.over((0.35, 0.5, 0.8), drawing.blur(band, K) * 0.8)
    return c


# ---------------------------------------------------------------------------------------------
# The atlas


MAIN = [((0.003, 0.507, 0.25, 0.748), "normal"), ((0.253, 0.507, 0.5, 0.748), "active"),
        ((0.503, 0.507, 0.75, 0.748), "pressed"), ((0.753, 0.507, 1.0, 0.748), "disabled")]
START = [((0.0, 0.75, 0.25, 1.0), "normal"), ((0.251, 0.75, 0.499, 1.0), "active"),
         ((0.501, 0.75, 0.749, 1.0), "pressed"), ((0.751, 0.75, 0.999, 1.0), "disabled")]
PANEL = [((0.501, 0.189, 0.749, 0.311), "normal"), ((0.501, 0.314, 0.749, 0.435), "active"),
         ((0.751, 0.189, 0.999, 0.311), "pressed"), ((0.751, 0.314, 0.999, 0.435), "disabled")]

MAIN_LOOK = {
    "normal": dict(top=(0.20, 0.28, 0.42), bottom=(0.07, 0.10, 0.18), border=(0.50, 0.60, 0.76)),
    "active": dict(top=(0.28, 0.42, 0.64), bottom=(0.11, 0.18, 0.34), border=(0.80, 0.90, 1.00)),
    "pressed": dict(top=(0.05, 0.08, 0.14), bottom=(0.16, 0.24, 0.38), border=(0.45, 0.55, 0.72), gloss=0.05),
    "disabled": dict(top=(0.22, 0.22, 0.24), bottom=(0.12, 0.12, 0.13), border=(0.38, 0.38, 0.40), alpha=0.65,
                     gloss=0.06),
}
START_LOOK = {
    "normal": dict(top=(0.95, 0.38, 0.10), bottom=(0.62, 0.07, 0.03), border=(1.0, 0.78, 0.45)),
    "active": dict(top=(1.0, 0.52, 0.18), bottom=(0.78, 0.14, 0.05), border=(1.0, 0.92, 0.65)),
    "pressed": dict(top=(0.55, 0.06, 0.02), bottom=(0.85, 0.3, 0.08), border=(0.95, 0.7, 0.4), gloss=0.05),
    "disabled": dict(top=(0.35, 0.3, 0.3), bottom=(0.2, 0.17, 0.17), border=(0.45, 0.4, 0.4), alpha=0.65),
}
PANEL_LOOK = {
    "normal": ((0.10, 0.13, 0.21), (0.05, 0.07, 0.12), (0.45, 0.55, 0.72), 0.85),
    "active": ((0.14, 0.19, 0.30), (0.07, 0.10, 0.17), (0.75, 0.85, 1.0), 0.9),
    "pressed": ((0.05, 0.07, 0.12), (0.10, 0.13, 0.21), (0.45, 0.55, 0.72), 0.9),
    "disabled": ((0.14, 0.14, 0.15), (0.09, 0.09, 0.10), (0.35, 0.35, 0.37), 0.6),
}


# The framed box's fill lets what lies under a screen's boxes (the licence's cups) show through;
# the popups' body is the same box with an opaque fill, so a popup shows only its own text.
BOX_FILL_ALPHA = 0.72
POPUP_FILL_ALPHA = 1.0
POPUP_BACK = (0.375, 0.0, 0.5, 0.25)


def px(rect):
    l, t, r, b = rect
    return (abs(r - l) * SIZE, abs(b - t) * SIZE)


def build():
    at = Atlas()
    # Checkboxes (a little inside their rectangles, which touch the panels').
    at.place((0.252, 0.25, 0.377, 0.375), checkbox_face(True), (20, 20), grow=0)
    at.place((0.378, 0.25, 0.501, 0.375), checkbox_face(False), (20, 20), grow=0)
    # Panels (choices about 25 high and the 268 high country list): stretched whole, so the
    # rim is thinner across the top and bottom, which stretch most.
    for rect, state in PANEL:
        top, bottom, border, alpha = PANEL_LOOK[state]
        w, h = px(rect)
        at.place(rect, frame_face(w, h, (top, bottom), alpha, border, 4.0, border_w=2.0, border_h=1.3), (w, h),
                 grow=0)
    # Open drop-down list.
    rect = (0.5, 0.0, 1.0, 0.187)
    w, h = px(rect)
    at.place(rect, list_face(w, h), (w, h))
    # Vertical scroll track, also the tab panel's column divider: a dark groove with a light core.
    rect = (0.317, 0.0, 0.375, 0.25)
    w, h = px(rect)
    track = pill_face(w, h, (0.16, 0.2, 0.3), 0.75, w / 2.0, border=(0.45, 0.55, 0.7), vertical=True)
    at.place(rect, track, (w, h))
    # Vertical scroll thumb.
    rect = (0.252, 0.0, 0.314, 0.124)
    w, h = px(rect)
    at.place(rect, pill_face(w, h, (0.55, 0.68, 0.9), 1.0, w / 2.0, border=(0.1, 0.12, 0.2), vertical=True), (w, h))
    # Framed box ("Back", "Back1", tab heading): dark fill, steel rim, inner line; and the popups'
    # body ("PopupBack"), the same box opaque in the free column beside the scroll track.
    rect = (0.0, 0.0, 0.25, 0.25)
    w, h = px(rect)
    for where, alpha in ((rect, BOX_FILL_ALPHA), (POPUP_BACK, POPUP_FILL_ALPHA)):
        at.place(where, frame_face(w, h, ((0.05, 0.08, 0.15), (0.02, 0.03, 0.07)), alpha, (0.62, 0.72, 0.88), 9.0,
                                   border_w=2.5, inner_line=((0.45, 0.55, 0.75), 0.5)), (w, h), grow=0)
    # Arrows of choices and scrollbars.
    at.place((0.001, 0.255, 0.124, 0.37), arrow_face(18, 14, "left", (0.95, 0.85, 0.35)), (18, 14))
    at.place((0.126, 0.255, 0.249, 0.37), arrow_face(18, 14, "right", (0.95, 0.85, 0.35)), (18, 14))
    # Horizontal scroll track and thumb.
    rect = (0.0, 0.375, 0.187, 0.437)
    at.place(rect, pill_face(60, 12, (0.16, 0.2, 0.3), 0.75, 6.0, border=(0.45, 0.55, 0.7)), (60, 12),
             hstyle=(2, 0.1, 5))
    at.place((0.189, 0.392, 0.25, 0.421), pill_face(24, 12, (0.55, 0.68, 0.9), 1.0, 6.0, border=(0.1, 0.12, 0.2)),
             (24, 12))
    # Push buttons: ends 11 units wide, stretched to about 30 units high.
    for rect, state in MAIN:
        look = dict(MAIN_LOOK[state])
        face = button_face(120, 30, look.pop("top"), look.pop("bottom"), look.pop("border"), 7.0, **look)
        at.place(rect, face, (120, 30), hstyle=(2, 0.11, 11))
    # Start buttons: the whole picture stretched to 186 x 48.
    for rect, state in START:
        look = dict(START_LOOK[state])
        alpha = look.get("alpha", 1.0)
        face = button_face(186, 48, look.pop("top"), look.pop("bottom"), look.pop("border"), 12.0,
                           glow=(1.0, 0.9, 0.6) if state == "active" else None, **look)
        chequer_ends(face, 186, 48, alpha)
        at.place(rect, face, (186, 48))
    # Sort arrows of the tab panel and the drop-down list (over the start button's unused
    # disabled face).
    at.place((0.755, 0.879, 0.871, 0.999), arrow_face(12, 12, "up", (0.95, 0.85, 0.35)), (12, 12), grow=0)
    at.place((0.879, 0.875, 0.996, 0.999), arrow_face(12, 12, "down", (0.95, 0.85, 0.35)), (12, 12), grow=0)
    return at.image()


# ---------------------------------------------------------------------------------------------
# Preview: the texture buttons drawn the way the toolkit draws them, at the sizes they are used.


def draw_texbut(target, atlas_img, rect, x, y, w, h, hstyle=(1, 0, 0), vstyle=(1, 0, 0)):
    """Nine-slice drawing as the toolkit does it (ratio 1), into a PIL RGBA picture."""
    from PIL import Image
    l, t, r, b = [v * SIZE for v in rect]
    hs, hf, hsz = hstyle
    vs, vf, vsz = vstyle
    cw = hsz if hs >= 2 and hsz > 0 and 2 * hsz < w else 0
    ch = 0
    if vs >= 2 and vsz > 0 and 2 * vsz < h and 2 * vsz * 1.333333 < h:
        ch = vsz * 1.333333
    cols = [(0, cw, 0, hf), (cw, w - 2 * cw, hf, 1 - hf), (w - cw, cw, 1 - hf, 1)] if cw else [(0, w, 0, 1)]
    rows = [(0, ch, 0, vf), (ch, h - 2 * ch, vf, 1 - vf), (h - ch, ch, 1 - vf, 1)] if ch else [(0, h, 0, 1)]
    for ry, rh, fa, fb in rows:
        for cx, cwid, ga, gb in cols:
            if cwid <= 0 or rh <= 0:
                continue
            box = (l + ga * (r - l), t + fa * (b - t), l + gb * (r - l), t + fb * (b - t))
            x0, x1 = int(round((x + cx) * 2)), int(round((x + cx + cwid) * 2))
            y0, y1 = int(round((y + ry) * 2)), int(round((y + ry + rh) * 2))
            src = atlas_img.resize((max(1, x1 - x0), max(1, y1 - y0)), Image.BILINEAR, box=box)
            target.alpha_composite(src, (x0, y0))


def preview(atlas_img):
    from PIL import Image, ImageDraw
    bg = Image.new("RGBA", (1280, 960), (0, 0, 0, 255))
    arr = np.zeros((960, 1280, 4), dtype=np.uint8)
    yy, xx = np.mgrid[0:960, 0:1280]
    arr[..., 0] = (20 + 30 * yy / 960).astype(np.uint8)
    arr[..., 1] = (30 + 35 * yy / 960).astype(np.uint8)
    arr[..., 2] = (55 + 50 * yy / 960).astype(np.uint8)
    arr[..., 3] = 255
    bg = Image.fromarray(arr, "RGBA")
    font = drawing.font(22)
    d = ImageDraw.Draw(bg)

    def label(x, y, w, h, text, colour=(255, 255, 255, 180)):
        l, t, r, b = d.textbbox((0, 0), text, font=font)
        d.text(((x + w / 2) * 2 - (l + r) / 2, (y + h / 2) * 2 - (t + b) / 2), text, font=font, fill=colour)

    back = (0, 0.001, 0.25, 0.249)
    draw_texbut(bg, atlas_img, back, 28, 134, 300, 251, (2, 0.12, 10), (2, 0.12, 12))
    draw_texbut(bg, atlas_img, back, 250, 75, 140, 45, (2, 0.12, 10), (2, 0.12, 12))
    main = [r for r, _ in MAIN]
    for i, rect in enumerate(main):
        draw_texbut(bg, atlas_img, rect, 40, 150 + 40 * i, 127, 27, (2, 0.11, 11), (1, 0.16, 4))
        label(40, 150 + 40 * i, 127, 27, ["MAIN MENU", "ACTIVE", "PRESSED", "DISABLED"][i])
    draw_texbut(bg, atlas_img, main[0], 197, 201, 246, 78, (2, 0.11, 11), (1, 0.16, 4))
    label(197, 201, 246, 78, "CONTINUE DRIVER")
    draw_texbut(bg, atlas_img, main[0], 342, 144, 80, 18, (2, 0.11, 11), (1, 0.16, 4))
    label(342, 144, 80, 18, "New")
    for i, (rect, _) in enumerate(START):
        draw_texbut(bg, atlas_img, rect, 20 + 150 * (i % 4), 400, 140, 36)
    draw_texbut(bg, atlas_img, START[0][0], 227, 300, 186, 48)
    label(227, 300, 186, 48, "RACE  !!!", (255, 255, 255, 255))
    for i, (rect, _) in enumerate(PANEL):
        draw_texbut(bg, atlas_img, rect, 360 + (i % 2) * 130, 20 + (i // 2) * 35, 120, 25)
    draw_texbut(bg, atlas_img, PANEL[0][0], 460, 90, 160, 200)
    draw_texbut(bg, atlas_img, (0.318, 0.001, 0.374, 0.249), 605, 95, 12, 190, (0, 0, 0), (2, 0.16, 13))
    draw_texbut(bg, atlas_img, (0.252, 0, 0.314, 0.124), 605, 120, 12, 24, (0, 0, 0), (2, 0.16, 13))
    draw_texbut(bg, atlas_img, (0.001, 0.255, 0.124, 0.37), 20, 40, 18, 14)
    draw_texbut(bg, atlas_img, (0.126, 0.255, 0.249, 0.37), 150, 40, 18, 14)
    label(38, 40, 112, 14, "MEDIUM", (255, 230, 80, 255))
    draw_texbut(bg, atlas_img, (0.252, 0.25, 0.377, 0.375), 20, 80, 20, 20)
    draw_texbut(bg, atlas_img, (0.378, 0.25, 0.501, 0.375), 50, 80, 20, 20)
    draw_texbut(bg, atlas_img, (0, 0.375, 0.187, 0.437), 90, 84, 160, 12, (2, 0.1, 5))
    draw_texbut(bg, atlas_img, (0.189, 0.392, 0.25, 0.421), 150, 84, 24, 12)
    for i in range(6):
        rect = (0.295, 0.563, 0.463, 0.695) if i % 2 == 0 else (0.07, 0.6, 0.221, 0.674)
        draw_texbut(bg, atlas_img, rect, 330, 330 + 20 * i, 280, 20, (2, 0.1, 9))
        label(330, 330 + 20 * i, 280, 20, "%02d.   DRIVER %d      01:02:%02d" % (i + 1, i + 1, 10 + i),
              (150, 150, 205, 255))
    draw_texbut(bg, atlas_img, (0.317, 0.038, 0.375, 0.225), 430, 330, 2, 120, (1, 0, 0), (2, 0.21, 4))
    draw_texbut(bg, atlas_img, (0.755, 0.879, 0.871, 0.999), 300, 40, 12, 12)
    draw_texbut(bg, atlas_img, (0.879, 0.875, 0.996, 0.999), 320, 40, 12, 12)
    return bg.convert("RGB")


def generate(ctx):
    img = build()
    ctx.write("TarvoButtons.tga", drawing.tga_bytes(img))
    if ctx.preview_dir:
        ctx.preview("TarvoButtons_atlas.png", drawing.checker_preview(img, 8, 2))
        ctx.preview("TarvoButtons_in_use.png", preview(img))
