#!/usr/bin/python3
"""Synthesises the game's sound effects into resources/sounds/effects/N.ogg.

Every effect is built from plain sines, a few harmonics and filtered noise,
kept short and soft, then peak-normalised to the same level so no effect
jumps out over the others."""

import os
import sys

import numpy as np

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from soundlib import (RATE, encode_ogg, exp_glide, fade_edges, fft_filter,
                      normalise, seconds, sweep_phase, time_axis)

PEAK_DB = -3.0
QUALITY = 4


def note_hz(midi):
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def decay(n, tau):
    return np.exp(-time_axis(n) / tau)


def attack(n, length):
    a = np.ones(n)
    k = min(n, max(1, seconds(length)))
    a[:k] = np.sin(np.linspace(0.0, np.pi / 2, k)) ** 2
    return a


def soft_tone(freq, n, harmonics=((1, 1.0), (2, 0.25), (3, 0.08))):
    """A sine with a few quiet overtones; freq may be a per-sample array."""
    freq = np.broadcast_to(np.asarray(freq, dtype=np.float64), (n,))
    phase = sweep_phase(freq)
    out = np.zeros(n)
    for mult, amp in harmonics:
        # Overtones above Nyquist would fold back as harsh noise.
        audible = (freq * mult) < RATE * 0.45
        out += amp * np.sin(mult * phase) * audible
    return out


def bell(freq, length, tau=0.45):
    """Glockenspiel-like: inharmonic partials, the higher ones dying sooner."""
    n = seconds(length)
    t = time_axis(n)
    partials = ((1.0, 1.0, 1.0), (2.0, 0.35, 0.55), (2.76, 0.22, 0.35),
                (5.40, 0.10, 0.18), (8.93, 0.04, 0.10))
    out = np.zeros(n)
    for ratio, amp, life in partials:
        f = freq * ratio
        if f < RATE * 0.45:
            out += amp * np.sin(2 * np.pi * f * t) * np.exp(-t / (tau * life))
    return out * attack(n, 0.002)


def noise(n, seed):
    return np.random.default_rng(seed).standard_normal(n)


def place(total, parts):
    """Mixes (start_seconds, signal) pairs into one buffer."""
    out = np.zeros(seconds(total))
    for start, sig in parts:
        i = seconds(start)
        j = min(len(out), i + len(sig))
        out[i:j] += sig[:j - i]
    return out


def click():
    # A small wooden tick: quick downward chirp plus a filtered noise touch.
    n = seconds(0.07)
    tone = soft_tone(exp_glide(1100.0, 650.0, n), n, ((1, 1.0), (2, 0.15)))
    tone *= decay(n, 0.012) * attack(n, 0.001)
    tick = fft_filter(noise(n, 1), lo=1500, hi=4000) * decay(n, 0.004) * 0.25
    return tone + tick


def oh_no():
    # Two descending soft notes with a gentle droop at the end: "oh-no".
    n1, n2 = seconds(0.24), seconds(0.52)
    f1 = np.full(n1, note_hz(72))
    f2 = np.concatenate([np.full(seconds(0.22), note_hz(68)),
                         exp_glide(note_hz(68), note_hz(66), n2 - seconds(0.22))])
    vib2 = 1.0 + 0.006 * np.sin(2 * np.pi * 5.5 * time_axis(n2))
    a = soft_tone(f1, n1) * attack(n1, 0.02) * decay(n1, 0.35)
    a = fade_edges(a, 0.005, 0.04)
    b = soft_tone(f2 * vib2, n2) * attack(n2, 0.02) * decay(n2, 0.45)
    b = fade_edges(b, 0.005, 0.15)
    return place(0.80, [(0.0, a), (0.25, b * 0.95)])


def bonk():
    # A friendly low "bonk": rounded tone dropping in pitch, mild wooden FM.
    n = seconds(0.32)
    t = time_axis(n)
    f = exp_glide(210.0, 150.0, n)
    phase = sweep_phase(f)
    index = 1.2 * np.exp(-t / 0.04)
    tone = np.sin(phase + index * np.sin(2.0 * phase))
    tone += 0.3 * np.sin(2.0 * phase)
    tone *= attack(n, 0.003) * decay(n, 0.11)
    thump = fft_filter(noise(n, 4), hi=500) * decay(n, 0.015) * 0.15
    return tone + thump


def whoosh():
    # Airy band of noise whose centre sweeps up and back down, like a gust.
    n = seconds(0.8)
    x = noise(n, 6)
    pos = np.linspace(0.0, 1.0, n)
    centre = 350.0 * (2600.0 / 350.0) ** np.sin(np.pi * pos) ** 1.5
    # State-variable band-pass: cheap to run per sample and easy to sweep.
    q = 2.5
    low = band = 0.0
    out = np.empty(n)
    coeff = 2.0 * np.sin(np.pi * np.minimum(centre, 4000.0) / RATE)
    for i in range(n):
        high = x[i] - low - band / q
        band += coeff[i] * high
        low += coeff[i] * band
        out[i] = band
    env = np.sin(np.pi * pos) ** 1.3
    return fft_filter(out * env, lo=150, hi=4500)


def fanfare():
    # Bright rising arpeggio C-E-G-C' then a held major chord: "ta-da!".
    parts = []
    step = 0.105
    for k, m in enumerate((72, 76, 79, 84)):
        n = seconds(0.42)
        tone = soft_tone(note_hz(m), n, ((1, 1.0), (2, 0.3), (3, 0.12), (4, 0.05)))
        tone *= attack(n, 0.004) * decay(n, 0.16)
        parts.append((k * step, fade_edges(tone, 0.002, 0.05) * 0.8))
    start = 4 * step + 0.02
    n = seconds(1.5 - start)
    t = time_axis(n)
    chord = np.zeros(n)
    for m, amp in ((79, 0.55), (84, 0.8), (88, 0.6), (91, 0.35)):
        vib = 1.0 + 0.004 * np.sin(2 * np.pi * 5.0 * t)
        chord += amp * soft_tone(note_hz(m) * vib, n, ((1, 1.0), (2, 0.2), (3, 0.06)))
    chord *= attack(n, 0.01) * decay(n, 0.45)
    chord = fade_edges(chord, 0.002, 0.3)
    parts.append((start, chord * 0.6))
    parts.append((start, bell(note_hz(96), 0.9, tau=0.35) * 0.25))
    return place(1.5, parts)


def star_chime(midi):
    # One bell strike with a quiet fifth above for sparkle.
    x = bell(note_hz(midi), 0.75) + 0.3 * bell(note_hz(midi + 7), 0.75, tau=0.3)
    return x


def pew():
    # Toy blaster: fast downward chirp with a soft cork-pop onset.
    n = seconds(0.17)
    f = exp_glide(1500.0, 380.0, n)
    tone = soft_tone(f, n, ((1, 1.0), (2, 0.12)))
    tone *= attack(n, 0.002) * decay(n, 0.06)
    pop = fft_filter(noise(n, 12), lo=300, hi=2500) * decay(n, 0.006) * 0.3
    return tone + pop


def boing():
    # Springy rising "boing" whose wobble settles quickly.
    n = seconds(0.38)
    t = time_axis(n)
    base = exp_glide(330.0, 620.0, n)
    wobble = 1.0 + 0.09 * np.sin(2 * np.pi * 14.0 * t) * np.exp(-t / 0.15)
    tone = soft_tone(base * wobble, n, ((1, 1.0), (2, 0.2), (3, 0.07)))
    return tone * attack(n, 0.004) * decay(n, 0.16)


def locked():
    # Two muffled knocks, the second lower: a polite "nuh-uh".
    def knock(freq, seed):
        n = seconds(0.12)
        tone = soft_tone(exp_glide(freq, freq * 0.75, n), n, ((1, 1.0), (2, 0.35), (3, 0.1)))
        tone *= attack(n, 0.002) * decay(n, 0.035)
        body = fft_filter(noise(n, seed), hi=700) * decay(n, 0.01) * 0.2
        return tone + body
    return place(0.28, [(0.0, knock(260.0, 14)), (0.12, knock(190.0, 141) * 0.9)])


def fall():
    # Cartoon slide whistle down, then a soft landing thump.
    n = seconds(0.52)
    t = time_axis(n)
    f = exp_glide(950.0, 170.0, n) * (1.0 + 0.012 * np.sin(2 * np.pi * 7.0 * t))
    slide = soft_tone(f, n, ((1, 1.0), (2, 0.1)))
    slide *= attack(n, 0.02) * (1.0 - 0.45 * np.linspace(0.0, 1.0, n))
    slide = fade_edges(slide, 0.005, 0.04) * 0.7
    m = seconds(0.22)
    thump = np.sin(sweep_phase(exp_glide(120.0, 55.0, m))) * decay(m, 0.06)
    thump += fft_filter(noise(m, 15), hi=400) * decay(m, 0.02) * 0.35
    thump *= attack(m, 0.002)
    return place(0.78, [(0.0, slide), (0.53, thump)])


EFFECTS = {
    1: click,
    3: oh_no,
    4: bonk,
    6: whoosh,
    7: fanfare,
    9: lambda: star_chime(84),    # C6, E6, G6: a rising major triad
    10: lambda: star_chime(88),
    11: lambda: star_chime(91),
    12: pew,
    13: boing,
    14: locked,
    15: fall,
}


def main():
    out_dir = sys.argv[1]
    for num, build in EFFECTS.items():
        x = fade_edges(build(), fade_in=0.002, fade_out=0.012)
        # A few milliseconds of silence on each side keep the codec's
        # pre-echo and ringing from leaving the edge samples off zero.
        pad = np.zeros(seconds(0.008))
        x = np.concatenate([pad, normalise(x, PEAK_DB), pad])
        path = os.path.join(out_dir, "%d.ogg" % num)
        encode_ogg(x, path, QUALITY, serial=1000 + num, peak_db=PEAK_DB)
        print("effect %2d  %.3f s  %s" % (num, len(x) / RATE, path))


if __name__ == "__main__":
    main()
