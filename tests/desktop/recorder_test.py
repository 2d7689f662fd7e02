#!/usr/bin/env python3
"""How the harness's recorder reads a recording: the sounds it finds in
square-wave test sounds as a loaded server delivers them (with dropouts) and
as the player cuts them (with a release tail)."""

import array
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop_session as ds  # noqa: E402


def square(level, seconds):
    amplitude = int(round(level * 32767))
    count = int(round(seconds * ds.RATE))
    return [amplitude if (i % 100) < 50 else -amplitude for i in range(count)]


def release(level, seconds):
    """A square wave falling 60 dB over a second from `level`."""
    amplitude = level * 32767
    count = int(round(seconds * ds.RATE))
    return [int(amplitude * 10 ** (-3 * i / ds.RATE)) * (1 if (i % 100) < 50 else -1)
            for i in range(count)]


def silence(seconds):
    return [0] * int(round(seconds * ds.RATE))


def read(*parts):
    recorder = ds.Recorder(session=None)
    samples = array.array("h")
    for part in parts:
        samples.extend(part)
    recorder.data = bytearray(samples.tobytes())
    return [(s.kind, s.gaps) for s in recorder.sounds()]


STRIKE = ds.LEVELS["strike"]
BODY = ds.LEVELS["bell body"]
PRELUDE = ds.LEVELS["prelude"]


class RecorderReading(unittest.TestCase):
    def test_cases(self):
        cases = [
            ("a whole bell",
             [square(STRIKE, 0.04), square(BODY, 1.0), silence(1.0)],
             [("bell", 0)]),
            ("a dropout soon after the strike breaks the body, not the bell",
             [square(STRIKE, 0.04), square(BODY, 0.03), silence(0.12), square(BODY, 1.0),
              silence(1.0)],
             [("bell", 1)]),
            ("a dropout inside the strike",
             [square(STRIKE, 0.02), silence(0.12), square(STRIKE, 0.02), square(BODY, 0.03),
              silence(0.1), square(BODY, 1.0), silence(1.0)],
             [("bell", 2)]),
            ("a prelude, then its bell",
             [square(PRELUDE, 1.0), silence(0.2), square(STRIKE, 0.04), square(BODY, 1.0),
              silence(1.0)],
             [("prelude", 0), ("bell", 0)]),
            ("a bell cut short rings out: its tail is neither played nor a sound",
             [square(STRIKE, 0.04), square(BODY, 0.5), release(BODY, 1.0), silence(1.0)],
             [("bell", 0)]),
            ("a bell cut short and rung again: two bells",
             [square(STRIKE, 0.04), square(BODY, 0.5), release(BODY, 0.3), square(STRIKE, 0.04),
              square(BODY, 1.0), silence(1.0)],
             [("bell", 0), ("bell", 0)]),
        ]
        for name, parts, expected in cases:
            with self.subTest(name):
                self.assertEqual(read(*parts), expected)


if __name__ == "__main__":
    unittest.main()
