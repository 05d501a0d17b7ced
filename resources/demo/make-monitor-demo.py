#!/usr/bin/env python3
"""Writes the monitor demo's program folder: TalvoState.INI with four named
panels and their descriptions, the procedures (Data/Procs.Dat), the mail
flags (Data/MailInfo.Dat), a floor plan picture with zone markers
(Data/MapInfo.Dat) and the panel simulator's script.

  make-monitor-demo.py FOLDER MAIL_PORT
"""
import os
import struct
import sys

PANELS = [
    ("Office", ["Reception", "Open space", "Meeting room", "Server room", "Archive", "Kitchen"]),
    ("Warehouse", ["Loading bay", "Racks north", "Racks south", "Forklift charging", "Cold store"]),
    ("Laboratory", ["Chemicals store", "Fume hoods", "Clean room", "Corridor"]),
    ("Car park", ["Level -1 north", "Level -1 south", "Ramp", "Plant room"]),
]
DESTINATIONS = ["guard@site.example", "maintenance@site.example", "manager@site.example", ""]
PLAN_W, PLAN_H = 640, 400
ROOMS = [(20, 20, 300, 180), (320, 20, 620, 180), (20, 200, 200, 380), (220, 200, 420, 380),
         (440, 200, 620, 380)]


def ini(folder, mail_port):
    lines = []
    for p in range(8):
        lines.append("[Panel%d]" % (p + 1))
        if p < len(PANELS):
            name, zones = PANELS[p]
            lines += ["Name=" + name, "Com=%d" % (p + 1), "L2Code=0"]
            lines += ["Zona%d=%s" % (z + 1, zone) for z, zone in enumerate(zones)]
            lines += ["Estinzione1=Extinguishing " + name, "PowerSupply1=Power station " + name]
        else:
            lines += ["Com=0"]
    lines += ["[Language]", "Language=English", "[Options]", "BackLogging=1", "SendMail=1",
              "SMTP=127.0.0.1", "Source=monitor@site.example"]
    lines += ["Destination%d=%s" % (k + 1, d) for k, d in enumerate(DESTINATIONS)]
    lines += ["SmtpPort=%d" % mail_port, "SmtpSecurity=0"]
    with open(os.path.join(folder, "TalvoState.INI"), "w", newline="\r\n") as out:
        out.write("\n".join(lines) + "\n")


def key(panel, event):
    return ("%d%02d" % (panel, event + 1)).rjust(4, "0")


def procedures(folder):
    blocks = []
    for p, (name, zones) in enumerate(PANELS):
        for z, zone in enumerate(zones):
            blocks.append((key(p, z), ["Alarm in %s (%s):" % (zone, name),
                                       "1. Check the area on the site plan.",
                                       "2. Call the fire brigade: 115.",
                                       "3. Evacuate %s." % name]))
            blocks.append((key(p, 48 + z), ["Zone fault in %s: call maintenance." % zone]))
        blocks.append((key(p, 77), ["Battery fault: check the panel's batteries within 24 hours."]))
    with open(os.path.join(folder, "Data", "Procs.Dat"), "w", newline="\r\n") as out:
        for k, lines in blocks:
            out.write("+++++%s+++++\n" % k)
            out.write("".join(line + "\n" for line in lines))
            out.write("-----%s-----\n" % k)


def mail_flags(folder):
    records = bytearray(640 * 4)
    for p in range(len(PANELS)):
        for e in range(80):
            base = (p * 80 + e) * 4
            if e < 24:                       # alarms: guard and manager
                records[base + 0] = records[base + 2] = 1
            elif e >= 48:                    # faults: maintenance
                records[base + 1] = 1
    with open(os.path.join(folder, "Data", "MailInfo.Dat"), "wb") as out:
        out.write(records)


def floor_plan(path):
    """A 24-bit BMP: walls of five rooms on a light background."""
    row = (PLAN_W * 3 + 3) & ~3
    pixels = bytearray()
    for y in range(PLAN_H - 1, -1, -1):
        line = bytearray()
        for x in range(PLAN_W):
            wall = any((x in (l, r) and t <= y <= b) or (y in (t, b) and l <= x <= r)
                       or (abs(x - l) <= 1 and t <= y <= b) or (abs(y - t) <= 1 and l <= x <= r)
                       for l, t, r, b in ROOMS)
            line += b"\x40\x40\x40" if wall else b"\xf4\xf0\xe8"
        pixels += line + b"\0" * (row - PLAN_W * 3)
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, PLAN_W, PLAN_H, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    with open(path, "wb") as out:
        out.write(header + info + pixels)


def maps(folder):
    plan = os.path.join(folder, "Data", "floor-plan.bmp")
    floor_plan(plan)
    record_size = 24 * 12 + 8 * 256
    data = bytearray()
    for p in range(8):
        record = bytearray(record_size)
        for z in range(24):
            placed = p < len(PANELS) and z < len(ROOMS) and z < len(PANELS[p][1])
            left, top, picture = ((ROOMS[z][0] + 40, ROOMS[z][1] + 40, 0) if placed else (0, 0, -1))
            struct.pack_into("<iii", record, z * 12, left, top, picture)
        if p < len(PANELS):
            encoded = plan.encode()[:255]
            record[24 * 12] = len(encoded)
            record[24 * 12 + 1:24 * 12 + 1 + len(encoded)] = encoded
        data += record
    with open(os.path.join(folder, "Data", "MapInfo.Dat"), "wb") as out:
        out.write(data)


def script(folder):
    with open(os.path.join(folder, "panel-script.txt"), "w") as out:
        out.write("# A zone alarm on the Warehouse's loading bay after 20 s, a battery fault on\n")
        out.write("# the Laboratory after 40 s; both cleared a minute later.\n")
        out.write("20000 p2:alarm 1\n40000 p3:general battery\n")
        out.write("80000 p2:clear alarm 1\n100000 p3:clear general battery\n")


def main():
    folder, mail_port = sys.argv[1], int(sys.argv[2])
    os.makedirs(os.path.join(folder, "Data"), exist_ok=True)
    ini(folder, mail_port)
    procedures(folder)
    mail_flags(folder)
    maps(folder)
    script(folder)


if __name__ == "__main__":
    main()
