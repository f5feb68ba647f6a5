"""The game's sound effects, synthesised: engine loops, kerb rumble, hits, the finish jingle and
four interface clicks. All 16-bit PCM mono WAV (the car sounds are placed in 3D, which needs
mono); the loops contain whole cycles of every component so they repeat without a click."""
import numpy as np

import synth
from texture import rng

RATE = 22050
SEED = 4120


def engine_idle(f0, cylinders_beat, grit, gen):
    """One second of engine at idle: a low fundamental f0 (whole Hz, so one second loops) with
    rich harmonics, a firing-rate throb and a little periodic grit. The game raises the pitch up
    to about five times with speed, so the fundamental stays low."""
    n = RATE
    x = np.zeros(n)
    for k in range(1, 14):
        amp = 1.0 / (k ** 1.1)
        if k % 2 == 0:
            amp *= 0.6
        offset = int(gen.integers(0, n))
        x += amp * np.roll(synth.periodic_sine(f0 * k, n), offset)
    throb = 0.75 + 0.25 * synth.periodic_sine(cylinders_beat, n)
    x *= throb
    rough = synth.circular_smooth(synth.noise(n, gen), 6)
    x += grit * rough * (0.6 + 0.4 * synth.periodic_sine(f0, n))
    return synth.normalise(_soft_clip(x), 0.8)


def _soft_clip(x):
    """x / (1 + |x|) style saturation: warm, and plain arithmetic."""
    x = synth.normalise(x, 1.6)
    return x / (1.0 + np.abs(x))


def rumble():
    """Half a second of kerb rumble, looping: the wheels drum over the kerb stripes twenty times
    (a 40 Hz buzz) over a bed of low road noise."""
    gen = rng(SEED + 10)
    bumps = 20
    period = RATE // 2 // bumps
    n = period * bumps
    env = np.tile(synth.decay(period, 0.05, RATE), bumps)
    body = synth.circular_smooth(synth.noise(n, gen), 18)
    drum = synth.periodic_sine(bumps, n) + 0.5 * synth.periodic_sine(2 * bumps, n)
    bed = synth.circular_smooth(synth.noise(n, gen), 40)
    x = (body * 2.5 + drum * 0.8) * (0.35 + 0.65 * env) + bed * 3.0
    return synth.normalise(_soft_clip(x), 0.8)


def hit_wall():
    gen = rng(SEED + 20)
    n = int(RATE * 0.45)
    freq = 90.0 * synth.decay(n, 0.5, RATE) + 38.0
    thump = synth.sine_at(synth.phase_from_freq(freq, RATE)) * synth.decay(n, 0.30, RATE)
    crunch = synth.lowpass(synth.noise(n, gen), 0.25) * synth.decay(n, 0.18, RATE)
    scrape = synth.lowpass(synth.noise(n, gen), 0.6) * synth.decay(n, 0.08, RATE) * 0.5
    x = (thump * 1.0 + crunch * 1.6 + scrape) * synth.attack_release(n, 0.002, 0.05, RATE)
    return synth.normalise(_soft_clip(x), 0.9)


def hit_car():
    gen = rng(SEED + 30)
    n = int(RATE * 0.35)
    x = np.zeros(n)
    for f, a, t in ((310.0, 1.0, 0.22), (523.0, 0.6, 0.16), (797.0, 0.45, 0.12), (1260.0, 0.3, 0.08)):
        x += a * synth.sine_at(synth.phase_from_freq(np.full(n, f), RATE)) * synth.decay(n, t, RATE)
    x += synth.lowpass(synth.noise(n, gen), 0.5) * synth.decay(n, 0.06, RATE) * 1.2
    x += synth.sine_at(synth.phase_from_freq(np.full(n, 70.0), RATE)) * synth.decay(n, 0.15, RATE)
    x *= synth.attack_release(n, 0.001, 0.08, RATE)
    return synth.normalise(_soft_clip(x), 0.85)


def bell(freq, length, ring):
    n = length
    x = np.zeros(n)
    for mult, amp in ((1.0, 1.0), (2.0, 0.45), (3.0, 0.25), (4.2, 0.12)):
        x += amp * synth.sine_at(synth.phase_from_freq(np.full(n, freq * mult), RATE)) \
            * synth.decay(n, ring / mult ** 0.5, RATE)
    a = int(RATE * 0.004)
    x[:a] *= np.arange(a) / a
    return x


def race_win():
    """A short fanfare: a rising major arpeggio landing on a held chord."""
    n = int(RATE * 1.8)
    x = np.zeros(n)
    c5 = 523.25
    notes = [(0.00, 1.0), (0.12, 1.25), (0.24, 1.5), (0.36, 2.0)]
    for start, ratio in notes:
        s = int(start * RATE)
        x[s:] += bell(c5 * ratio, n - s, 0.5) * 0.7
    s = int(0.52 * RATE)
    for ratio in (1.0, 1.25, 1.5, 2.0):
        x[s:] += bell(c5 * ratio, n - s, 1.1) * 0.5
    x *= synth.attack_release(n, 0.001, 0.25, RATE)
    return synth.normalise(x, 0.85)


def click(freq, length_s, noise_amount, seed, ring):
    gen = rng(seed)
    n = int(RATE * length_s)
    x = synth.sine_at(synth.phase_from_freq(np.full(n, freq), RATE)) * synth.decay(n, ring, RATE)
    x += synth.noise(n, gen) * synth.decay(n, ring * 0.3, RATE) * noise_amount
    a = int(RATE * 0.0015)
    x[:a] *= np.arange(a) / a
    x *= synth.attack_release(n, 0.0, 0.01, RATE)
    return synth.normalise(x, 0.7)


def all_sounds():
    gen = rng(SEED)
    sounds = {}
    # Four engines of different character; loops of exactly one second.
    for i, (f0, beat, grit) in enumerate(((38, 19, 0.25), (44, 22, 0.35), (52, 13, 0.2), (33, 11, 0.45))):
        sounds["CarIdle%d.wav" % (i + 1)] = engine_idle(f0, beat, grit, gen)
    sounds["Rumble.wav"] = rumble()
    sounds["HitWall.wav"] = hit_wall()
    sounds["HitCar.wav"] = hit_car()
    sounds["RaceWin.wav"] = race_win()
    sounds["Press_.wav"] = click(880.0, 0.09, 0.5, SEED + 40, 0.05)
    sounds["Short_.wav"] = click(1500.0, 0.04, 0.3, SEED + 41, 0.015)
    sounds["On_.wav"] = click(2200.0, 0.035, 0.15, SEED + 42, 0.01) * 0.5
    sounds["Click_.wav"] = click(1200.0, 0.06, 0.6, SEED + 43, 0.025)
    return sounds


def generate(ctx):
    for name, samples in sorted(all_sounds().items()):
        ctx.write(name, synth.wav_bytes(samples, RATE))
