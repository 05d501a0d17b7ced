#!/usr/bin/env python3
"""Synthesises the monitor's alert sounds: Alarm.wav (a two-tone siren) and
Fault.wav (a short beep and a pause). 8 kHz, 8-bit mono PCM, so that every
audio back end plays them. Run from this folder to write them again."""
import math
import struct
import wave

RATE = 8000


def tone(freq, seconds, volume=0.6):
    n = int(RATE * seconds)
    return bytes(int(128 + 127 * volume * math.sin(2 * math.pi * freq * i / RATE)) for i in range(n))


def silence(seconds):
    return bytes([128]) * int(RATE * seconds)


def write(name, data):
    with wave.open(name, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(1)
        out.setframerate(RATE)
        out.writeframes(data)


write("Alarm.wav", tone(960, 0.3) + tone(760, 0.3))
write("Fault.wav", tone(440, 0.25, 0.5) + silence(0.75))
