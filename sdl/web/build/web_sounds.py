"""Stores the web build's sounds at half their sample rate where that loses nothing anyone can
hear: the sounds are synthesised tones whose highest overtones lie far below the lower rate's
limit, and half the samples are half the bytes of every first visit. A sound with real
content above that limit (such as a noise) keeps its rate.

    halve_rate(WAV_PATH) -> True when the file was rewritten at half its rate

The test: the sound through a low-pass filter just below the new limit. Where what the filter
takes away is below HEARD_DB of the sound itself, the filtered sound is kept, every second
sample: its length, loudness and content are the sound's own.
"""
import array
import math
import operator
import sys
import wave

# What the filter takes away must be this far below the sound's energy: well under the
# 16-bit samples' own rounding noise for these soft sounds.
HEARD_DB = -60.0
# The filter: a Blackman-windowed sinc, its cut-off at this share of the new limit.
TAPS = 127
CUTOFF_SHARE = 0.9


def low_pass(cutoff):
    """The filter's taps for a cut-off given as a share of the sample rate; unit gain."""
    middle = (TAPS - 1) / 2
    taps = []
    for k in range(TAPS):
        t = k - middle
        sinc = 2 * cutoff if t == 0 else math.sin(2 * math.pi * cutoff * t) / (math.pi * t)
        window = (0.42 - 0.5 * math.cos(2 * math.pi * k / (TAPS - 1))
                  + 0.08 * math.cos(4 * math.pi * k / (TAPS - 1)))
        taps.append(sinc * window)
    total = sum(taps)
    return [tap / total for tap in taps]


def filtered(samples, taps):
    half = len(taps) // 2
    padded = [0.0] * half + samples + [0.0] * half
    return [sum(map(operator.mul, taps, padded[n:n + len(taps)]))
            for n in range(len(samples))]


def halve_rate(path):
    with wave.open(str(path), "rb") as wav:
        params = wav.getparams()
        frames = wav.readframes(params.nframes)
    if params.nchannels != 1 or params.sampwidth != 2 or params.framerate % 2:
        return False
    samples = [float(s) for s in from_bytes(frames)]
    energy = sum(s * s for s in samples)
    if energy == 0:
        # Silence: nothing to lose.
        low = samples
    else:
        low = filtered(samples, low_pass(CUTOFF_SHARE / 4))
        lost = sum((s - l) ** 2 for s, l in zip(samples, low))
        if lost > 0 and 10 * math.log10(lost / energy) > HEARD_DB:
            return False
    kept = [max(-32768, min(32767, round(s))) for s in low[::2]]
    with wave.open(str(path), "wb") as wav:
        wav.setnchannels(1)
        wav.setsampwidth(2)
        wav.setframerate(params.framerate // 2)
        wav.writeframes(to_bytes(kept))
    return True


def from_bytes(frames):
    samples = array.array("h", frames)
    if sys.byteorder == "big":
        samples.byteswap()  # WAV samples are little-endian
    return samples


def to_bytes(samples):
    packed = array.array("h", samples)
    if sys.byteorder == "big":
        packed.byteswap()
    return packed.tobytes()
