"""A small synthesiser for the game's sound effects: voices (sine, triangle,
plucked string, filtered noise) with pitch glides and envelopes, laid on a
mono timeline and written as 16-bit WAV. Reverb, levelling and the OGG
encoding are left to sox, which does them well.

Everything is deterministic: noise comes from a generator seeded by the
clip's name, so a rebuild gives the same files.
"""

import array
import math
import random
import wave

RATE = 44100
TAU = 2 * math.pi

NOTE_OFFSETS = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def note(name):
    """Frequency of a note name like "A4", "C#5" or "Bb3"."""
    letter, rest = name[0].upper(), name[1:]
    shift = 0
    while rest and rest[0] in "#b":
        shift += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    if letter not in NOTE_OFFSETS or not rest.lstrip("-").isdigit():
        raise ValueError(f"not a note: {name!r}")
    semitones = NOTE_OFFSETS[letter] + shift + (int(rest) - 4) * 12
    return 440.0 * 2 ** (semitones / 12)


class Clip:
    """A mono timeline of float samples that voices are added onto."""

    def __init__(self, name):
        self.name = name
        self.samples = array.array("d")
        self.random = random.Random(name)

    def _reserve(self, end):
        if end > len(self.samples):
            self.samples.extend([0.0] * (end - len(self.samples)))

    def tone(self, at, length, freq, to=None, wave_shape="sine", gain=0.5, attack=0.004, decay=None,
             vibrato=0.0, harmonics=()):
        """A pitched voice from `at` for `length` seconds. `to` glides the pitch
        (exponentially) to another frequency; `decay` makes the envelope an
        exponential fall with that time constant, else it holds and releases
        over the last fifth. `harmonics` adds (multiple, level) partials."""
        start, count = int(at * RATE), max(1, int(length * RATE))
        self._reserve(start + count)
        to = to or freq
        partials = [(1.0, 1.0)] + list(harmonics)
        phases = [0.0] * len(partials)
        release = max(1, count // 5)
        out = self.samples
        for i in range(count):
            t = i / RATE
            f = freq * (to / freq) ** (i / count)
            if vibrato:
                f *= 1 + 0.006 * math.sin(TAU * vibrato * t)
            if i < attack * RATE:
                env = i / (attack * RATE)
            elif decay:
                env = math.exp(-(t - attack) / decay)
            else:
                env = 1.0
            if count - i < release:
                env *= (count - i) / release
            value = 0.0
            for k, (multiple, level) in enumerate(partials):
                phases[k] += TAU * f * multiple / RATE
                p = phases[k]
                if wave_shape == "triangle":
                    x = (p / TAU) % 1.0
                    value += level * (4 * abs(x - 0.5) - 1)
                else:
                    value += level * math.sin(p)
            out[start + i] += gain * env * value

    def pluck(self, at, length, freq, gain=0.5, brightness=0.5):
        """A plucked string (Karplus-Strong): warm, short and clean."""
        start, count = int(at * RATE), int(length * RATE)
        self._reserve(start + count)
        period = max(2, int(RATE / freq))
        line = [self.random.uniform(-1, 1) for _ in range(period)]
        # Soften the burst so the attack is round rather than scratchy.
        for _ in range(int((1 - brightness) * 4)):
            line = [(line[i] + line[i - 1]) / 2 for i in range(period)]
        out = self.samples
        fade = max(1, int(0.02 * RATE))
        for i in range(count):
            j = i % period
            value = line[j]
            line[j] = 0.996 * 0.5 * (line[j] + line[j - 1])
            env = min(1.0, (count - i) / fade)
            out[start + i] += gain * env * value

    def noise(self, at, length, gain=0.2, smooth=0.5, to_smooth=None, attack=0.01, decay=None):
        """Filtered noise (a one-pole low-pass; `smooth` near 1 is darker),
        for whooshes, air and shuffles. `to_smooth` sweeps the filter."""
        start, count = int(at * RATE), max(1, int(length * RATE))
        self._reserve(start + count)
        to_smooth = smooth if to_smooth is None else to_smooth
        state = 0.0
        release = max(1, count // 3)
        out = self.samples
        for i in range(count):
            a = smooth + (to_smooth - smooth) * i / count
            state = a * state + (1 - a) * self.random.uniform(-1, 1)
            t = i / RATE
            env = min(1.0, t / attack) if attack else 1.0
            if decay:
                env *= math.exp(-t / decay)
            if count - i < release:
                env *= (count - i) / release
            out[start + i] += gain * env * state * (1 + 2 * a)

    def arpeggio(self, at, notes, step, length, **tone):
        for k, name in enumerate(notes):
            self.tone(at + k * step, length, note(name), **tone)

    def chime(self, at, freq, length=0.6, gain=0.35):
        """A bell: inharmonic partials that die away at different speeds."""
        self.tone(at, length, freq, gain=gain, decay=length / 3, harmonics=((2.76, 0.35), (5.4, 0.12)))

    def write_wav(self, path, tail=0.0):
        self._reserve(len(self.samples) + int(tail * RATE))
        peak = max(1e-9, max(abs(v) for v in self.samples))
        scale = 0.9 / peak if peak > 0.9 else 1.0
        pcm = array.array("h", (int(max(-1.0, min(1.0, v * scale)) * 32000) for v in self.samples))
        with wave.open(path, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(pcm.tobytes())
