"""Race sprites: the open-wheel cars in the eight colours of the car colour table (four frames of
turning rear wheels; the front wheels are separate sprites), the car shadow, the four wheel
frames and the wheel shadow, ten frames of the waving chequered flag and the window corner.
All 32-bit TGA with straight alpha.

The car sprite is drawn s x s with the car's nose at the top; the game puts the front wheels at
(+-0.35 s, -0.32 s) from the centre, each 0.2 s x 0.28 s, so the body leaves room for them."""
import numpy as np

import drawing
import synth
from drawing import Canvas, Layer, bevel

CAR = 64            # car sprite side in pixels
WHEEL = (20, 28)    # wheel sprite, 0.2 x 0.28 of the car
SS = 4              # supersampling

# Car colours 0 to 7 (the same colours the race texts use).
CAR_COLOURS = [
    (1.0, 0.1961, 0.1569), (0.1725, 0.1725, 0.9922), (0.9176, 1.0, 0.4627), (0.8275, 0.9294, 0.8588),
    (0.9804, 0.8784, 0.0706), (0.9804, 0.098, 0.9412), (0.3961, 0.9843, 0.4039), (0.0706, 0.7961, 0.9804),
]

TYRE = (0.13, 0.13, 0.14)
CARBON = (0.16, 0.17, 0.19)


def luminance(c):
    return 0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2]


def tyre_pixels(w, h, frame, ss):
    """Colour and coverage of a tyre seen from above filling a w x h box, tread shifted by
    a quarter groove per frame so the wheel turns."""
    W, H = w * ss, h * ss
    shape = Layer(w, h, ss, unit=(1.0, 1.0)).rect(0.04, 0.02, 0.96, 0.98, radius=0.22).array()
    ys, xs = np.mgrid[0:H, 0:W]
    u = (xs + 0.5) / W
    v = (ys + 0.5) / H
    grooves = 5.0
    phase = v * grooves + frame / 4.0
    tread = synth.sine_at(phase)
    groove = np.clip(tread * 3.0 - 1.2, 0.0, 1.0)
    across = 1.0 - (2.0 * u - 1.0) ** 2
    shade = 0.55 + 0.75 * across
    base = np.array(TYRE)
    colour = base[None, None, :] * shade[..., None] * (1.0 - 0.45 * groove[..., None])
    # the tyre's shoulders catch a little light
    colour += (0.10 * np.clip(1.0 - np.abs(u - 0.22) * 9.0, 0, 1))[..., None]
    return colour, shape


def wheel_sprite(frame):
    w, h = WHEEL
    c = Canvas(w * SS, h * SS)
    colour, shape = tyre_pixels(w, h, frame, SS)
    c.over(colour, shape)
    return c.image((w, h))


def wheel_shadow():
    w, h = WHEEL
    c = Canvas(w * SS, h * SS)
    m = Layer(w, h, SS, unit=(1.0, 1.0)).rect(0.2, 0.16, 0.8, 0.84, radius=0.2).array()
    c.over((0, 0, 0), drawing.blur(m, 1.5 * SS) * 0.55)
    return c.image((w, h))


def body_layers():
    """Masks of the car's parts in unit coordinates of the sprite (nose up)."""
    L = lambda: Layer(CAR, CAR, SS, unit=(1.0, 1.0))  # noqa: E731
    body = L().poly([
        (0.475, 0.03), (0.525, 0.03), (0.555, 0.12), (0.575, 0.27), (0.62, 0.33), (0.70, 0.42),
        (0.71, 0.68), (0.64, 0.80), (0.60, 0.90), (0.40, 0.90), (0.36, 0.80), (0.29, 0.68),
        (0.30, 0.42), (0.38, 0.33), (0.425, 0.27), (0.445, 0.12)])
    front_wing = L().poly([(0.23, 0.075), (0.77, 0.075), (0.79, 0.125), (0.73, 0.15), (0.27, 0.15),
                           (0.21, 0.125)])
    rear_wing = L().rect(0.20, 0.895, 0.80, 0.975, radius=0.015)
    arms = L().line([(0.44, 0.17), (0.17, 0.18)], 0.022).line([(0.56, 0.17), (0.83, 0.18)], 0.022) \
        .line([(0.45, 0.25), (0.17, 0.2)], 0.018).line([(0.55, 0.25), (0.83, 0.2)], 0.018) \
        .line([(0.36, 0.74), (0.17, 0.78)], 0.022).line([(0.64, 0.74), (0.83, 0.78)], 0.022)
    cockpit = L().ellipse(0.5, 0.47, 0.075, 0.11)
    helmet = L().ellipse(0.5, 0.47, 0.052, 0.058)
    visor = L().ellipse(0.5, 0.445, 0.04, 0.022)
    stripe = L().poly([(0.49, 0.05), (0.51, 0.05), (0.525, 0.3), (0.475, 0.3)]) \
        .rect(0.475, 0.6, 0.525, 0.88)
    intake = L().rect(0.465, 0.56, 0.535, 0.62, radius=0.01)
    pods = L().rect(0.31, 0.47, 0.34, 0.62, radius=0.01).rect(0.66, 0.47, 0.69, 0.62, radius=0.01)
    return {k: v.array() for k, v in dict(body=body, front_wing=front_wing, rear_wing=rear_wing, arms=arms,
                                            cockpit=cockpit, helmet=helmet, visor=visor, stripe=stripe,
                                            intake=intake, pods=pods).items()}


REAR_WHEELS = [(0.16, 0.78), (0.84, 0.78)]   # centres; same size as the front wheels


def car_sprite(colour_num, frame, layers, out_size=CAR):
    base = np.array(CAR_COLOURS[colour_num])
    n = CAR * SS
    c = Canvas(n, n)
    # Rear wheels (part of the body sprite) first: the body overlaps their inner edge.
    ww, wh = int(round(0.2 * n)), int(round(0.28 * n))
    tyre, tyre_mask = tyre_pixels(ww, wh, frame, 1)
    for cx, cy in REAR_WHEELS:
        x0 = int(round((cx - 0.1) * n))
        y0 = int(round((cy - 0.14) * n))
        field = np.zeros((n, n, 3))
        mask = np.zeros((n, n))
        field[y0:y0 + wh, x0:x0 + ww] = tyre
        mask[y0:y0 + wh, x0:x0 + ww] = tyre_mask
        c.over(field, mask)
    c.over(CARBON, layers["arms"])
    # Wings in carbon with a coloured leading edge.
    wing_shade = bevel(layers["front_wing"] + layers["rear_wing"], 1.5 * SS, 0.8)
    c.over(base[None, None, :] * 0.8 * wing_shade[..., None], layers["front_wing"])
    c.over(np.array(CARBON)[None, None, :] * wing_shade[..., None], layers["rear_wing"])
    edge = Layer(CAR, CAR, SS, unit=(1.0, 1.0)).rect(0.21, 0.895, 0.79, 0.915).rect(0.24, 0.075, 0.76, 0.092)
    c.over(base * 0.9, edge.array())
    # Body in the car colour, lit as a rounded shape, with a dark rim.
    shade = bevel(layers["body"], 3.0 * SS, 1.0)
    body_col = base[None, None, :] * (0.62 + 0.38 * shade[..., None])
    body_col += 0.25 * np.clip(shade - 1.0, 0.0, 1.0)[..., None]
    c.over(body_col, layers["body"])
    rim = np.clip(layers["body"] - drawing.blur(layers["body"], 0.8 * SS) * 1.0, 0, 1) * 1.6
    c.over(base * 0.35, rim)
    contrast = (0.1, 0.1, 0.12) if luminance(base) > 0.6 else (0.97, 0.97, 0.97)
    c.over(contrast, layers["stripe"] * 0.85)
    c.over(base * 0.45, layers["pods"] * 0.9)
    c.over(CARBON, layers["intake"])
    c.over((0.05, 0.05, 0.06), layers["cockpit"])
    helmet_shade = bevel(layers["helmet"], 1.2 * SS, 1.2)
    helmet_col = np.array((0.2, 0.35, 0.95) if luminance(base) > 0.6 else (0.98, 0.98, 0.98))
    c.over(helmet_col[None, None, :] * helmet_shade[..., None] * 0.9, layers["helmet"])
    c.over((0.08, 0.1, 0.16), layers["visor"])
    return c.image((out_size, out_size))


def assembled_car(colour_num, layers, size, frame=0):
    """A car with its front wheels in place, for pictures (the game draws the wheels itself)."""
    from PIL import Image
    car = car_sprite(colour_num, frame, layers, out_size=size)
    ww, wh = int(round(0.2 * size)), int(round(0.28 * size))
    wheel = Image.fromarray(np.asarray(wheel_sprite(frame))).resize((ww, wh), Image.LANCZOS)
    out = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    for cx in (0.15, 0.85):
        out.alpha_composite(wheel, (int(round((cx - 0.1) * size)), int(round((0.18 - 0.14) * size))))
    out.alpha_composite(car)
    return out


def car_shadow(layers):
    n = CAR * SS
    c = Canvas(n, n)
    m = np.clip(layers["body"] + layers["front_wing"] + layers["rear_wing"], 0, 1)
    wheels = Layer(CAR, CAR, SS, unit=(1.0, 1.0))
    for cx, cy in REAR_WHEELS + [(0.15, 0.18), (0.85, 0.18)]:
        wheels.rect(cx - 0.1, cy - 0.14, cx + 0.1, cy + 0.14, radius=0.03)
    m = np.clip(m + wheels.array(), 0, 1)
    c.over((0, 0, 0), drawing.blur(m, 2.2 * SS) * 0.6)
    return c.image((CAR, CAR))


FLAG = 64
FLAG_FRAMES = 10


def flag_sprite(frame):
    """A chequered flag on a pole at the sprite's left edge, waving to the right; the pole's
    foot is the bottom-left corner (the game stands it on the end of the finish line)."""
    n = FLAG * SS
    c = Canvas(n, n)
    pole = Layer(FLAG, FLAG, SS, unit=(1.0, 1.0)).rect(0.05, 0.03, 0.1, 1.0, radius=0.02).array()
    knob = Layer(FLAG, FLAG, SS, unit=(1.0, 1.0)).ellipse(0.075, 0.045, 0.045, 0.045).array()
    ys, xs = np.mgrid[0:n, 0:n]
    x = (xs + 0.5) / n
    y = (ys + 0.5) / n
    x0, x1, y0, y1 = 0.09, 0.96, 0.08, 0.56
    u = (x - x0) / (x1 - x0)
    t = frame / FLAG_FRAMES
    amp = 0.07 * np.clip(u, 0, 1)
    wave = synth.sine_at(u * 1.3 - t)
    slope = synth.sine_at(u * 1.3 - t + 0.25)
    v = (y - y0 - amp * wave) / (y1 - y0)
    # the free end shortens a little as the cloth folds
    inside = (u >= 0) & (u <= 1) & (v >= 0) & (v <= 1)
    squares = ((np.floor(u * 8) + np.floor(v * 5)) % 2)
    cloth = np.where(squares[..., None] > 0, np.array([0.08, 0.08, 0.09]), np.array([0.97, 0.97, 0.97]))
    light = 0.78 + 0.22 * slope
    coverage = inside.astype(np.float64)
    c.over(cloth * light[..., None], coverage)
    shade = bevel(pole, 0.8 * SS, 1.0)
    c.over(np.array([0.75, 0.75, 0.78])[None, None, :] * shade[..., None], pole)
    c.over((0.95, 0.8, 0.2), knob)
    return c.image((FLAG, FLAG))


def win_corner():
    """The window's resize grip: three light diagonal ridges in the bottom right corner."""
    s = 32
    c = Canvas(s * SS, s * SS)
    for k, off in enumerate((0.3, 0.55, 0.8)):
        ridge = Layer(s, s, SS, unit=(1.0, 1.0)).line([(off, 0.97), (0.97, off)], 0.07).array()
        c.over((0.1, 0.1, 0.1), np.roll(np.roll(ridge, SS, 0), SS, 1) * 0.6)
        c.over((0.85, 0.85, 0.85), ridge * 0.85)
    return c.image((s, s))


def all_sprites():
    out = {}
    layers = body_layers()
    for colour in range(8):
        for frame in range(4):
            out["Car%d%d.tga" % (colour, frame)] = car_sprite(colour, frame, layers)
    out["CarShadow.tga"] = car_shadow(layers)
    for frame in range(4):
        out["Wheel%d.tga" % frame] = wheel_sprite(frame)
    out["WheelShadow.tga"] = wheel_shadow()
    for frame in range(FLAG_FRAMES):
        out["Flag%d.tga" % frame] = flag_sprite(frame)
    out["WinCorner.tga"] = win_corner()
    return out


def preview_sheet(sprites):
    """All cars assembled with wheels and shadows, enlarged, over a track-like ground."""
    from PIL import Image
    scale = 4
    size = CAR * scale
    sheet = Image.new("RGB", (size * 8, size * 2 + FLAG * scale), (92, 96, 90))
    for colour in range(8):
        for row, frame in enumerate((0, 2)):
            tile = Image.new("RGBA", (CAR * 2, CAR * 2), (0, 0, 0, 0))
            sh = sprites["CarShadow.tga"].resize((int(CAR * 1.1), int(CAR * 1.1)), Image.BILINEAR)
            tile.alpha_composite(sh, (CAR // 2 - int(CAR * 0.05) + 2, CAR // 2 - int(CAR * 0.05) + 3))
            tile.alpha_composite(sprites["Car%d%d.tga" % (colour, frame)], (CAR // 2, CAR // 2))
            wheel = sprites["Wheel%d.tga" % frame].resize((int(round(0.2 * CAR)), int(round(0.28 * CAR))),
                                                          Image.LANCZOS)
            for cx in (0.15, 0.85):
                wx = CAR // 2 + int(round((cx - 0.1) * CAR))
                wy = CAR // 2 + int(round((0.18 - 0.14) * CAR))
                tile.alpha_composite(wheel, (wx, wy))
            tile = tile.crop((CAR // 2 - CAR // 4, CAR // 2 - CAR // 4, CAR // 2 + CAR * 5 // 4,
                              CAR // 2 + CAR * 5 // 4)).resize((size, size), Image.LANCZOS)
            sheet.paste(tile, (colour * size, row * size), tile)
    for frame in range(FLAG_FRAMES):
        f = sprites["Flag%d.tga" % frame].resize((FLAG * scale // 2, FLAG * scale // 2), Image.LANCZOS)
        sheet.paste(f, (frame * FLAG * scale // 2 + 8, size * 2 + 20), f)
    return sheet


def generate(ctx):
    sprites = all_sprites()
    for name in sorted(sprites):
        ctx.write(name, drawing.tga_bytes(sprites[name]))
    if ctx.preview_dir:
        import os
        from track_designs import TRACKS
        ctx.preview("Sprites.png", preview_sheet(sprites))
        for design in TRACKS:
            picture = os.path.join(ctx.out_dir, "Track%d.jpg" % design["number"])
            if os.path.exists(picture):
                ctx.preview("RaceView%d.png" % design["number"], race_view(picture, design, sprites))


def race_view(track_jpeg, design, sprites_by_name, scale=2):
    """A track picture at twice the game's 640 x 480 with the eight cars on their starting
    places, drawn the way the race draws them (shadow, wheels, body), for a person to look at."""
    from PIL import Image
    W, H = 640 * scale, 480 * scale
    view = Image.open(track_jpeg).convert("RGBA").resize((W, H), Image.LANCZOS)
    s = design["car_size"] * scale
    for car, ((x, y), heading) in enumerate(zip(design["slots"], design["headings"])):
        tile = Image.new("RGBA", (CAR * 2, CAR * 2), (0, 0, 0, 0))
        o = CAR // 2
        sh = sprites_by_name["CarShadow.tga"].resize((int(CAR * 1.1), int(CAR * 1.1)), Image.BILINEAR)
        tile.alpha_composite(sh, (o - int(CAR * 0.05) + 1, o - int(CAR * 0.05) + 2))
        for cx in (0.15, 0.85):
            tile.alpha_composite(sprites_by_name["Wheel0.tga"].resize((int(0.2 * CAR), int(0.28 * CAR))),
                                 (o + int(round((cx - 0.1) * CAR)), o + int(round(0.04 * CAR))))
        tile.alpha_composite(sprites_by_name["Car%d0.tga" % car], (o, o))
        tile = tile.rotate(heading, Image.BICUBIC)
        size = int(round(2 * s))
        tile = tile.resize((size, size), Image.LANCZOS)
        view.alpha_composite(tile, (int(round(x * scale - size / 2)), int(round(y * scale - size / 2))))
    return view.convert("RGB")
