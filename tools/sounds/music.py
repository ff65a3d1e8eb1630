#!/usr/bin/python3
"""Synthesises the two looping music tracks: menu.ogg (calm) and battle.ogg
(livelier). Each track is rendered into a circular buffer exactly a whole
number of bars long: a note that rings past the end is wrapped onto the
start, so the loop is seamless by construction."""

import os
import sys

import numpy as np

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from soundlib import (RATE, encode_ogg, fft_filter, normalise, seconds,
                      sweep_phase, time_axis)

PEAK_DB = -6.0
QUALITY = 3
NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
CHORDS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10)}


def midi_of(name):
    """'C5', 'F#4', 'Bb3' -> MIDI number."""
    pitch = NOTE_NAMES[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        pitch += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return pitch + 12 * (int(rest) + 1)


def hz(midi):
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def parse_chord(name):
    """'Am' -> (root pitch class, intervals)."""
    root = NOTE_NAMES[name[0]]
    rest = name[1:]
    if rest[:1] in ("#", "b"):
        root += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return root % 12, CHORDS[rest]


class Loop:
    """A circular mixing buffer measured in beats."""

    def __init__(self, bars, beats_per_bar, beat_samples):
        self.beat = beat_samples
        self.bar_beats = beats_per_bar
        self.buf = np.zeros(bars * beats_per_bar * beat_samples)

    def add(self, at_beat, sig, gain=1.0):
        n = len(self.buf)
        start = int(round(at_beat * self.beat)) % n
        sig = sig * gain
        while len(sig):
            take = min(len(sig), n - start)
            self.buf[start:start + take] += sig[:take]
            sig = sig[take:]
            start = 0

    def seconds(self, beats):
        return beats * self.beat / RATE


def envelope(n, atk, rel_start, rel, tau=None):
    """Attack, optional exponential decay, and a cosine release from
    rel_start (seconds) lasting rel seconds; zero after that."""
    t = time_axis(n)
    env = np.ones(n)
    if atk > 0:
        env *= np.clip(t / atk, 0.0, 1.0) ** 2
    if tau is not None:
        env *= np.exp(-t / tau)
    r = np.clip((t - rel_start) / rel, 0.0, 1.0)
    env *= 0.5 + 0.5 * np.cos(np.pi * r)
    return env


# ---------- voices ----------

def epiano(freq, dur):
    """Soft FM bell-piano: the brightness fades quickly, the body rings on."""
    n = seconds(dur + 0.6)
    t = time_axis(n)
    phase = 2 * np.pi * freq * t
    index = 1.6 * np.exp(-t / 0.12) + 0.25
    x = np.sin(phase + index * np.sin(phase))
    x += 0.15 * np.sin(2 * phase)
    return x * envelope(n, 0.006, dur, 0.5, tau=0.9)


def flute_pad(freqs, dur):
    """Warm chord pad: two slightly detuned sines per note, slow attack."""
    n = seconds(dur + 0.6)
    t = time_axis(n)
    x = np.zeros(n)
    for f in freqs:
        for detune in (0.998, 1.002):
            x += np.sin(2 * np.pi * f * detune * t)
            x += 0.2 * np.sin(4 * np.pi * f * detune * t)
    return x * envelope(n, 0.35, dur, 0.55) / len(freqs)


def round_bass(freq, dur, tau=0.5):
    n = seconds(dur + 0.12)
    t = time_axis(n)
    phase = 2 * np.pi * freq * t
    x = np.sin(phase) + 0.3 * np.sin(2 * phase) + 0.08 * np.sin(3 * phase)
    return x * envelope(n, 0.008, dur, 0.1, tau=tau)


def pulse_lead(freq, dur):
    """Bright but rounded lead: odd harmonics rolled off fast, light vibrato
    that fades in on longer notes."""
    n = seconds(dur + 0.15)
    t = time_axis(n)
    vib = 1.0 + 0.005 * np.sin(2 * np.pi * 5.5 * t) * np.clip((t - 0.15) / 0.2, 0, 1)
    phase = sweep_phase(freq * vib)
    x = np.zeros(n)
    for k, amp in ((1, 1.0), (2, 0.12), (3, 0.3), (5, 0.1), (7, 0.04)):
        if freq * k < RATE * 0.45:
            x += amp * np.sin(k * phase)
    env = envelope(n, 0.005, dur * 0.85, 0.08, tau=None)
    env *= 0.55 + 0.45 * np.exp(-t / 0.12)
    return x * env


def stab(freqs, dur):
    """Short off-beat chord chop."""
    n = seconds(dur + 0.05)
    t = time_axis(n)
    x = np.zeros(n)
    for f in freqs:
        phase = 2 * np.pi * f * t
        x += np.sin(phase) + 0.25 * np.sin(3 * phase) / 3
    return x * envelope(n, 0.004, dur, 0.05, tau=0.09) / len(freqs)


def glock(freq, dur):
    n = seconds(dur + 0.5)
    t = time_axis(n)
    x = np.zeros(n)
    for ratio, amp, tau in ((1.0, 1.0, 0.5), (2.76, 0.25, 0.15), (5.4, 0.08, 0.06)):
        if freq * ratio < RATE * 0.45:
            x += amp * np.sin(2 * np.pi * freq * ratio * t) * np.exp(-t / tau)
    return x * envelope(n, 0.002, dur + 0.3, 0.2)


def kick(level=1.0):
    n = seconds(0.25)
    t = time_axis(n)
    f = 50.0 + 90.0 * np.exp(-t / 0.03)
    x = np.sin(sweep_phase(f)) * np.exp(-t / 0.09)
    return x * envelope(n, 0.002, 0.2, 0.05) * level


class Noise:
    """One seeded generator per track so every hit is reproducible."""

    def __init__(self, seed):
        self.rng = np.random.default_rng(seed)

    def burst(self, length, lo, hi, tau):
        n = seconds(length)
        x = fft_filter(self.rng.standard_normal(n), lo=lo, hi=hi)
        return x * np.exp(-time_axis(n) / tau) * envelope(n, 0.001, length - 0.02, 0.02)


def snare(noise, level=1.0):
    n = seconds(0.2)
    t = time_axis(n)
    body = np.sin(2 * np.pi * 190.0 * t) * np.exp(-t / 0.04)
    x = 0.5 * body + noise.burst(0.2, 1200, 6000, 0.05)
    return x * level


# ---------- score helpers ----------

def play_melody(loop, bars, voice, gain, first_bar=0, transpose=0):
    """bars: strings of 'NOTE:beats' tokens, 'r' for a rest."""
    for b, line in enumerate(bars):
        beat = (first_bar + b) * loop.bar_beats
        for tok in line.split():
            name, length = tok.split(":")
            length = float(length)
            if name != "r":
                loop.add(beat, voice(hz(midi_of(name) + transpose), loop.seconds(length)), gain)
            beat += length
        assert abs(beat - (first_bar + b + 1) * loop.bar_beats) < 1e-9, line


def chord_track(changes, bar_beats):
    """'C', 'Dm:2 G:2' per bar -> list of (start beat, beats, root, intervals)."""
    out = []
    for b, line in enumerate(changes):
        beat = b * bar_beats
        tokens = line.split()
        for tok in tokens:
            name, _, length = tok.partition(":")
            length = float(length) if length else bar_beats / len(tokens)
            root, ints = parse_chord(name)
            out.append((beat, length, root, ints))
            beat += length
    return out


def voiced(root, ints, low):
    """Chord tones placed in the octave starting at MIDI note `low`."""
    notes = []
    for i in ints:
        m = low + (root + i - low) % 12
        notes.append(m)
    return sorted(notes)


def master(buf):
    x = fft_filter(buf, lo=35, hi=8000, circular=True)
    return normalise(x, PEAK_DB)


# ---------- the tracks ----------

MENU_CHORDS = ["C", "Am", "F", "G", "C", "Am", "Dm:2 G:2", "C",
               "F", "G", "Em", "Am", "F", "G", "C", "G7"]

MENU_TUNE = [
    "E5:1 D5:0.5 C5:0.5 E5:1 G5:1",
    "A5:1.5 G5:0.5 E5:2",
    "F5:1 A5:1 G5:1 F5:1",
    "E5:1 D5:1 D5:2",
    "E5:1 D5:0.5 C5:0.5 E5:1 G5:1",
    "A5:1.5 B5:0.5 C6:2",
    "A5:1 F5:1 D5:1 B4:1",
    "C5:3 r:1",
    "A5:1 A5:0.5 G5:0.5 F5:1 A5:1",
    "G5:1 G5:0.5 F5:0.5 D5:2",
    "G5:1 E5:1 B4:1 E5:1",
    "C5:1 E5:1 A5:2",
    "F5:1 A5:1 C6:1 A5:1",
    "B5:1 G5:1 D5:1 G5:1",
    "E5:1 G5:1 C6:1 G5:1",
    "F5:1 D5:1 B4:1 D5:1",
]


def menu():
    # 100 beats a minute: a beat is exactly 13230 samples.
    loop = Loop(bars=16, beats_per_bar=4, beat_samples=13230)
    noise = Noise(101)
    play_melody(loop, MENU_TUNE, epiano, 0.42)
    # The second time through the B part a music box doubles the tune.
    play_melody(loop, ["r:4"] * 8 + MENU_TUNE[8:], glock, 0.10, transpose=12)
    for beat, length, root, ints in chord_track(MENU_CHORDS, 4):
        loop.add(beat, flute_pad([hz(m) for m in voiced(root, ints, 55)],
                                 loop.seconds(length)), 0.16)
        bass = 36 + root
        # Root on the strong beat, fifth halfway, following the chord length.
        half = length / 2
        loop.add(beat, round_bass(hz(bass), loop.seconds(half) * 0.9), 0.34)
        loop.add(beat + half, round_bass(hz(bass + 7), loop.seconds(half) * 0.9), 0.26)
    total_beats = 16 * 4
    for beat in range(total_beats):
        if beat % 2 == 0:
            loop.add(beat, kick(), 0.22)
        for half in (0.0, 0.5):
            level = 0.05 if half else 0.03
            loop.add(beat + half, noise.burst(0.06, 5000, 9000, 0.012), level)
    return master(loop.buf)


BATTLE_CHORDS = (["G", "G", "C", "D", "G", "Em", "C:2 D:2", "G"]
                 + ["Em", "C", "G", "D", "Em", "C", "A", "D"]
                 + ["G", "G", "C", "D", "G", "Em", "C:2 D:2", "D7"])

BATTLE_A = [
    "G4:0.5 B4:0.5 D5:0.5 G5:0.5 D5:0.5 B4:0.5 D5:1",
    "G5:0.5 F#5:0.5 E5:0.5 D5:0.5 B4:1 G4:1",
    "E5:0.5 E5:0.5 G5:0.5 E5:0.5 C5:1 E5:1",
    "F#5:0.5 E5:0.5 D5:0.5 E5:0.5 F#5:1 A5:1",
    "G4:0.5 B4:0.5 D5:0.5 G5:0.5 D5:0.5 B4:0.5 D5:1",
    "E5:0.5 G5:0.5 B5:0.5 G5:0.5 E5:1 B4:1",
    "C5:0.5 E5:0.5 G5:1 D5:0.5 F#5:0.5 A5:1",
]

BATTLE_TUNE = (BATTLE_A + ["G5:1.5 D5:0.5 G4:1 r:1"]
               + [
                   "B4:0.5 E5:0.5 G5:1 F#5:0.5 E5:0.5 B4:1",
                   "C5:0.5 E5:0.5 G5:1 A5:0.5 G5:0.5 E5:1",
                   "D5:0.5 G5:0.5 B5:1 A5:0.5 G5:0.5 D5:1",
                   "F#5:0.5 A5:0.5 D6:1 A5:1 F#5:1",
                   "G5:0.5 F#5:0.5 E5:0.5 F#5:0.5 G5:1 B5:1",
                   "A5:0.5 G5:0.5 E5:0.5 G5:0.5 C6:1 G5:1",
                   "A5:0.5 E5:0.5 C#5:0.5 E5:0.5 A5:1 C#6:1",
                   "D6:1 A5:0.5 F#5:0.5 D5:1 r:1",
               ]
               + BATTLE_A
               + ["F#5:0.5 A5:0.5 C6:0.5 A5:0.5 F#5:0.5 D5:0.5 A4:1"])


def battle():
    # 140 beats a minute: a beat is exactly 9450 samples.
    bars = len(BATTLE_CHORDS)
    loop = Loop(bars=bars, beats_per_bar=4, beat_samples=9450)
    noise = Noise(202)
    play_melody(loop, BATTLE_TUNE, pulse_lead, 0.36)
    # Last section: a glockenspiel an octave up brightens the repeat.
    play_melody(loop, ["r:4"] * 16 + BATTLE_TUNE[16:], glock, 0.09, transpose=12)
    for beat, length, root, ints in chord_track(BATTLE_CHORDS, 4):
        chord = [hz(m) for m in voiced(root, ints, 60)]
        steps = int(length * 2)
        for k in range(steps):
            at = beat + k * 0.5
            bass = 36 + root + (12 if k % 2 else 0)
            loop.add(at, round_bass(hz(bass), loop.seconds(0.4), tau=0.18), 0.30)
            if k % 2:
                loop.add(at, stab(chord, loop.seconds(0.25)), 0.20)
    for beat in range(bars * 4):
        loop.add(beat, kick(), 0.30 if beat % 2 == 0 else 0.18)
        if beat % 2 == 1:
            loop.add(beat, snare(noise), 0.16)
        for half in (0.0, 0.5):
            loop.add(beat + half, noise.burst(0.05, 6000, 10000, 0.01),
                     0.06 if half else 0.035)
    return master(loop.buf)


def main():
    out_dir = sys.argv[1]
    for name, build, serial in (("menu", menu, 2001), ("battle", battle, 2002)):
        x = build()
        path = os.path.join(out_dir, name + ".ogg")
        encode_ogg(x, path, QUALITY, serial=serial, peak_db=PEAK_DB)
        print("music %-6s %.3f s  %s" % (name, len(x) / RATE, path))


if __name__ == "__main__":
    main()
