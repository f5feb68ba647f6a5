"""The menu music "zephtune_red.mp3": one synthesised song of 80 seconds (40 bars at 120 beats a
minute, A minor) encoded with lame. Every note that rings past the end is wrapped round to the
start, so the song loops without a seam. lame's output is the same bytes from run to run for the
same samples (checked), so the mp3 itself is hashed in the manifest; its LAME header lets the
decoder drop the encoder's padding, so the loop stays gapless."""
import os
import subprocess
import tempfile

import numpy as np

import synth
from texture import rng

RATE = 44100
BPM = 120.0
BEAT = 60.0 / BPM
BARS = 40
LENGTH = int(round(BARS * 4 * BEAT * RATE))
SEED = 4121
SONG = "zephtune_red.mp3"
LAME = "/usr/bin/lame"


def hz(semitones_from_a4):
    return 440.0 * 2.0 ** (semitones_from_a4 / 12.0)


def additive(freq, n, harmonics, tilt=1.0, odd_only=False, detune=0.0):
    t = np.arange(n) / RATE
    x = np.zeros(n)
    for k in range(1, harmonics + 1):
        if odd_only and k % 2 == 0:
            continue
        if freq * k > RATE * 0.45:
            break
        x += synth.sine_at(t * (freq * (1.0 + detune) * k)) / (k ** tilt)
    return x


class Mix:
    def __init__(self):
        self.left = np.zeros(LENGTH)
        self.right = np.zeros(LENGTH)

    def add(self, start_s, x, gain=1.0, pan=0.0):
        """Adds a sound at a time in seconds; what runs past the end wraps to the start."""
        s = int(round(start_s * RATE)) % LENGTH
        lg, rg = gain * (1.0 - max(pan, 0.0)), gain * (1.0 + min(pan, 0.0))
        pos = 0
        while pos < len(x):
            take = min(len(x) - pos, LENGTH - s)
            self.left[s:s + take] += x[pos:pos + take] * lg
            self.right[s:s + take] += x[pos:pos + take] * rg
            pos += take
            s = 0


def kick():
    n = int(0.35 * RATE)
    freq = 95.0 * synth.decay(n, 0.12, RATE) + 42.0
    x = synth.sine_at(synth.phase_from_freq(freq, RATE)) * synth.decay(n, 0.35, RATE)
    click = synth.noise(n, rng(SEED + 1)) * synth.decay(n, 0.004, RATE) * 0.3
    return (x + click) * synth.attack_release(n, 0.001, 0.03, RATE)


def snare():
    n = int(0.25 * RATE)
    raw = synth.noise(n, rng(SEED + 2))
    bright = raw - synth.lowpass(raw, 0.15)
    tone = synth.sine_at(np.arange(n) * (185.0 / RATE)) * synth.decay(n, 0.08, RATE)
    return (bright * synth.decay(n, 0.18, RATE) * 0.8 + tone * 0.6) * synth.attack_release(n, 0.001, 0.02, RATE)


def hat(length, seed):
    n = int(length * RATE)
    raw = synth.noise(n, rng(seed))
    bright = raw - synth.lowpass(raw, 0.5)
    return bright * synth.decay(n, length, RATE) * synth.attack_release(n, 0.0005, 0.005, RATE)


def pluck(freq, seconds, harmonics, ring):
    n = int(seconds * RATE)
    x = additive(freq, n, harmonics, tilt=1.2)
    return x * synth.decay(n, ring, RATE) * synth.attack_release(n, 0.003, 0.02, RATE)


def pad(freq, seconds):
    n = int(seconds * RATE)
    x = additive(freq, n, 5, tilt=1.0, detune=0.004) + additive(freq, n, 5, tilt=1.0, detune=-0.004)
    return x * synth.attack_release(n, 0.4, 0.6, RATE)


def lead(freq, seconds):
    n = int(seconds * RATE)
    t = np.arange(n) / RATE
    vib = 1.0 + 0.006 * synth.sine_at(t * 5.5) * np.minimum(1.0, t / 0.3)
    phase = synth.phase_from_freq(freq * vib, RATE)
    x = np.zeros(n)
    for k in (1, 3, 5, 7):
        x += synth.sine_at(phase * k) / k
    x += 0.3 * synth.sine_at(phase * 2)
    return x * synth.attack_release(n, 0.01, 0.08, RATE) * (0.6 + 0.4 * synth.decay(n, 0.6, RATE))


# Chords per two bars (semitones from A4 of the root), A minor: Am F C G.
PROGRESSION = [(-12, "m"), (-16, "M"), (-9, "M"), (-14, "M")]


def chord_tones(root, kind):
    third = 3 if kind == "m" else 4
    return [root, root + third, root + 7]


# Lead motif over one two-bar chord: (beat, length in beats, semitone offset from A4).
MOTIFS = [
    [(0, 1.5, 0), (1.5, 0.5, 3), (2, 1, 7), (3, 1, 5), (4, 1.5, 3), (5.5, 0.5, 0), (6, 2, -2)],
    [(0, 1, -4), (1, 1, 0), (2, 1.5, 3), (3.5, 0.5, 5), (4, 2, 3), (6, 1, 0), (7, 1, -2)],
    [(0, 1.5, 3), (1.5, 0.5, 5), (2, 1, 7), (3, 1, 10), (4, 2, 7), (6, 1, 5), (7, 1, 3)],
    [(0, 1, 2), (1, 1, -2), (2, 2, 2), (4, 1, 5), (5, 1, 7), (6, 2, 10)],
]


def song():
    mix = Mix()
    k, s = kick(), snare()
    hats = [hat(0.05, SEED + 10 + i) for i in range(4)]
    open_hat = hat(0.22, SEED + 20)
    bar = 4 * BEAT
    for b in range(BARS):
        section = b // 8          # 0 intro, 1 theme, 2 break, 3 theme, 4 run-out
        t0 = b * bar
        chord_root, kind = PROGRESSION[(b // 2) % 4]
        tones = chord_tones(chord_root, kind)
        # Drums.
        if section != 2 or b % 8 >= 6:
            for beat in range(4):
                mix.add(t0 + beat * BEAT, k, 0.9)
            for beat in (1, 3):
                mix.add(t0 + beat * BEAT, s, 0.45, 0.1)
        for eighth in range(8):
            h = open_hat if eighth % 2 == 1 and section in (1, 3) else hats[eighth % 4]
            mix.add(t0 + eighth * BEAT / 2 + BEAT / 4 * (eighth % 2 == 1 and section == 4), h,
                    0.18 if eighth % 2 else 0.12, -0.3)
        # Bass: driving eighths on the root, an octave jump at the end of the bar.
        if section != 2:
            for eighth in range(8):
                note = chord_root - 12 + (12 if eighth == 7 else 0)
                mix.add(t0 + eighth * BEAT / 2, pluck(hz(note), BEAT / 2, 8, 0.25), 0.30)
        else:
            mix.add(t0, pluck(hz(chord_root - 12), bar, 6, 1.2), 0.32)
        # Pads every two bars from the theme on.
        if b % 2 == 0 and section >= 1:
            for i, tone in enumerate(tones):
                mix.add(t0, pad(hz(tone), 2 * bar), 0.055, (-0.4, 0.0, 0.4)[i])
        # Arpeggio in sixteenths through the break and the run-out.
        if section in (2, 3, 4):
            for six in range(16):
                tone = tones[(six * 2 + six // 4) % 3] + (12 if six % 8 >= 4 else 0) + 12
                mix.add(t0 + six * BEAT / 4, pluck(hz(tone), BEAT / 4, 5, 0.12), 0.10,
                        0.35 if six % 2 else -0.35)
        # Lead over the two themes.
        if section in (1, 3) and b % 2 == 0:
            motif = MOTIFS[(b // 2) % 4]
            for beat, length, note in motif:
                mix.add(t0 + beat * BEAT, lead(hz(note + (12 if section == 3 else 0) - 12), length * BEAT), 0.16, 0.15)
    out = np.stack([mix.left, mix.right], axis=1)
    return synth.normalise(out, 0.89)


def encode(samples):
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "song.wav")
        mp3 = os.path.join(tmp, "song.mp3")
        with open(wav, "wb") as f:
            f.write(synth.wav_bytes(samples, RATE))
        subprocess.run([LAME, "--quiet", "--cbr", "-b", "128", "-q", "2", "-m", "j",
                        "--tt", "Zephtune_red", "--ta", "The Tarvo Team", wav, mp3], check=True)
        with open(mp3, "rb") as f:
            return f.read()


def generate(ctx):
    ctx.write(SONG, encode(song()))
