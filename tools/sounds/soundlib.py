"""Small helpers shared by the sound generators: envelopes, oscillators,
WAV writing and Vorbis encoding. Everything is deterministic so that a
rerun reproduces the committed files."""

import os
import subprocess
import tempfile
import wave

import numpy as np

RATE = 22050


def db_to_amp(db):
    return 10.0 ** (db / 20.0)


def seconds(n):
    return int(round(n * RATE))


def time_axis(n):
    return np.arange(n) / RATE


def fade_edges(x, fade_in=0.003, fade_out=0.010):
    """Raised-cosine fades so a clip never starts or stops on a jump."""
    x = np.array(x, dtype=np.float64)
    n_in = min(len(x), max(1, seconds(fade_in)))
    n_out = min(len(x), max(1, seconds(fade_out)))
    x[:n_in] *= 0.5 - 0.5 * np.cos(np.linspace(0.0, np.pi, n_in))
    x[-n_out:] *= 0.5 + 0.5 * np.cos(np.linspace(0.0, np.pi, n_out))
    return x


def normalise(x, peak_db):
    peak = np.max(np.abs(x))
    if peak <= 0.0:
        return x
    return x * (db_to_amp(peak_db) / peak)


def sweep_phase(freq):
    """Phase of an oscillator whose frequency changes per sample."""
    return 2.0 * np.pi * np.cumsum(freq) / RATE


def exp_glide(f0, f1, n):
    """Frequency path from f0 to f1 that sounds even (constant ratio per step)."""
    return f0 * (f1 / f0) ** np.linspace(0.0, 1.0, n)


def fft_filter(x, lo=None, hi=None, circular=False, slope=1.0):
    """Zero-phase band limit in the frequency domain with soft (Butterworth-like)
    edges. circular=True keeps a looping signal periodic; otherwise the signal
    is padded so the filter's ringing does not wrap onto the start."""
    n = len(x)
    pad = 0 if circular else 4096
    spectrum = np.fft.rfft(np.concatenate([x, np.zeros(pad)]))
    f = np.fft.rfftfreq(n + pad, 1.0 / RATE)
    gain = np.ones_like(f)
    if hi is not None:
        gain *= 1.0 / np.sqrt(1.0 + (f / hi) ** (4 * slope))
    if lo is not None:
        with np.errstate(divide="ignore"):
            gain *= 1.0 / np.sqrt(1.0 + (lo / np.maximum(f, 1e-9)) ** (4 * slope))
    y = np.fft.irfft(spectrum * gain, n + pad)
    return y[:n]


def write_wav(path, x):
    x = np.clip(x, -1.0, 1.0)
    pcm = np.round(x * 32767.0).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm.tobytes())


def read_wav(path):
    with wave.open(path, "rb") as w:
        if w.getsampwidth() != 2:
            raise ValueError(path + ": expected 16-bit PCM")
        rate = w.getframerate()
        chans = w.getnchannels()
        data = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2")
    x = data.astype(np.float64) / 32768.0
    if chans > 1:
        x = x.reshape(-1, chans).mean(axis=1)
    return x, rate


def decode_ogg(path):
    raw = subprocess.run(["sox", path, "-t", "raw", "-e", "floating-point",
                          "-b", "32", "-c", "1", "-"],
                         check=True, capture_output=True).stdout
    return np.frombuffer(raw, dtype="<f4").astype(np.float64)


def encode_ogg(x, out_path, quality, serial, peak_db=None):
    """Writes x as mono 22050 Hz Ogg Vorbis. A fixed stream serial keeps the
    output byte-identical between runs. With peak_db the decoded peak is
    checked and the clip re-encoded (a few times at most), since lossy coding moves peaks by
    a fraction of a decibel (noisy sounds the most)."""
    os.makedirs(os.path.dirname(out_path), exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "in.wav")
        cmd = ["oggenc", "-Q", "-q", str(quality), "--serial", str(serial),
               "-o", out_path, wav]
        write_wav(wav, x)
        subprocess.run(cmd, check=True)
        if peak_db is None:
            return
        gain = 1.0
        for _ in range(3):
            got = np.max(np.abs(decode_ogg(out_path)))
            step = db_to_amp(peak_db) / got
            if abs(20.0 * np.log10(step)) <= 0.1:
                break
            gain *= step
            write_wav(wav, x * gain)
            subprocess.run(cmd, check=True)
