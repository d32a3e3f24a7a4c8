#!/usr/bin/env python3
"""Writes a small but realistic data folder, straight from the record layouts, without using
any of the program's code: the program and its tools must read what another program following
the same layouts wrote.

Usage: make_fixture.py OUTDIR [--year-of-today 2026]
The schedule is laid out around the weeks of December 2026 - March 2027.
"""
import datetime
import os
import struct
import sys

EPOCH = datetime.date(1999, 12, 27)


def week_number(monday):
    return (monday - EPOCH).days // 7


def text(s, size):
    b = s.encode("cp1252")
    assert len(b) <= size, s
    return b + b"\0" * (size - len(b))


def talkset(numbers):
    bits = bytearray(32)
    for n in numbers:
        bits[(n - 1) // 8] |= 1 << ((n - 1) % 8)
    return bytes(bits)


def congregation(key, name, addr1, addr2, phone, t_odd, t_even, wd_odd, wd_even, circuit,
                 coordinator=0, secretary=0, talk_coordinator=0, map_file=""):
    r = (text(name, 50) + text(addr1, 41) + text(addr2, 41) + text(phone, 16) + text("", 16) +
         text(t_odd, 10) + struct.pack("<HHHHHHH", key, 0, circuit, 0, coordinator, secretary,
                                       talk_coordinator) +
         text(t_even, 10) + text(map_file, 28) + bytes([wd_odd, wd_even]) + bytes(28))
    assert len(r) == 256
    return r


def speaker(key, first, last, addr1, addr2, phone, talks, status, duties, cong, contact_slot):
    r = (text(first, 20) + text(last, 20) + text(addr1, 40) + text(addr2, 40) + text(phone, 16) +
         talkset(talks) + bytes(32) + bytes([status, duties]) +
         struct.pack("<HHH", cong, key, contact_slot) + bytes(48))
    assert len(r) == 256
    return r


def contact(key, business, mobile, email, remark):
    r = struct.pack("<H", key) + text(business, 16) + text(mobile, 16) + text(email, 48) + text(remark, 46)
    assert len(r) == 128
    return r


def week(number, speaker=0, talk=0, cong=0, requested=0, confirmed=0, reminded=0, chairman=0,
         reader=0, host=0, flags=1, out=()):
    out = list(out) + [(0, 0, 0)] * (6 - len(out))
    r = struct.pack("<11H", number, speaker, talk, cong, requested, confirmed, reminded, chairman,
                    reader, host, flags) + bytes(6)
    r += struct.pack("<6H", *[o[0] for o in out])
    r += struct.pack("<6H", *[o[1] for o in out])
    r += struct.pack("<6H", *[o[2] for o in out])
    assert len(r) == 64
    return r


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)

    congs = [
        (1, "Bonn-Beuel", "Königsweg 12", "53225 Bonn", "0228 471100", "10:00", "17:30", 0, 0, 30001),
        (2, "Köln-Süd", "Bonner Straße 200", "50968 Köln", "0221 380011", "09:30", "10:00", 0, 6, 30001),
        (3, "Siegburg", "Am Märchenwald 3", "53721 Siegburg", "02241 59990", "13:00", "10:00", 6, 0, 30002),
        (4, "Düsseldorf-Nord", "Grafenberger Allee 9", "40237 Düsseldorf", "0211 66554", "10:00", "10:00", 0, 0, 30003),
        (5, "Euskirchen", "Kölner Straße 77", "53879 Euskirchen", "02251 1234", "17:00", "17:00", 6, 6, 30002),
    ]
    rows = [bytes(256)]
    for c in congs:
        rows.append(congregation(*c, coordinator=0, secretary=0, talk_coordinator={1: 1, 2: 6, 3: 11}.get(c[0], 0)))
    open(os.path.join(out, "cong.dat"), "wb").write(b"".join(rows))

    people = [
        # key, first, last, addr1, addr2, phone, talks, status, duties, cong
        (1, "Jürgen", "Müller", "Rheinstraße 4", "53225 Bonn", "0228 1111", [1, 12, 25, 101], 2, 0x16, 1),
        (2, "Stefan", "Groß", "Ölbergweg 2", "53225 Bonn", "0228 2222", [3, 44, 170], 2, 0x06, 1),
        (3, "Andreas", "Weiß", "Hauptstraße 5", "53225 Bonn", "0228 3333", [7, 8], 1, 0x14, 1),
        (4, "Thomas", "Schäfer", "Am Bach 1", "53225 Bonn", "0228 4444", [], 1, 0x10, 1),
        (5, "Michael", "Becker", "Lindenallee 8", "53225 Bonn", "0228 5555", [55, 56], 2, 0x06, 1),
        (6, "Klaus", "Öztürk", "Severinstraße 3", "50678 Köln", "0221 6666", [2, 19, 77, 150], 2, 0, 2),
        (7, "Peter", "Krüger", "Ringstraße 10", "50968 Köln", "0221 7777", [5, 33], 2, 0, 2),
        (8, "Frank", "Jäger", "Domplatz 1", "50667 Köln", "0221 8888", [61, 62, 63], 1, 0, 2),
        (9, "Heinz", "Bäcker", "Marktplatz 2", "53721 Siegburg", "02241 999", [10, 11], 2, 0, 3),
        (10, "Günter", "Löffler", "Zeithstraße 45", "53721 Siegburg", "02241 1010", [90, 91, 92], 2, 0x20, 3),
        (11, "Rüdiger", "Hoß", "Kaiserstraße 9", "53721 Siegburg", "02241 1111", [120], 2, 0, 3),
        (12, "Wolfgang", "Dürr", "Kölner Landstraße 1", "40591 Düsseldorf", "0211 1212", [130, 140], 2, 0, 4),
        (13, "Ralf", "Nußbaum", "Bahnhofstraße 3", "53879 Euskirchen", "02251 1313", [15, 16, 17], 2, 0, 5),
        (14, "Bernd", "Fuchs", "", "", "", [160], 2, 0, 0),
    ]
    rows = [bytes(256)]
    contacts = []
    for p in people:
        slot = 0
        if p[0] in (1, 6):
            contacts.append(contact(p[0], "0228 9000" if p[0] == 1 else "", "0170 12345%d" % p[0],
                                    "%s@example.org" % p[2].lower().encode("ascii", "ignore").decode(),
                                    "nur abends" if p[0] == 6 else ""))
            slot = len(contacts)
        rows.append(speaker(*p, contact_slot=slot))
    open(os.path.join(out, "speakers.dat"), "wb").write(b"".join(rows))
    open(os.path.join(out, "xtend.dat"), "wb").write(b"".join(contacts))

    # Circuits and hosts (the files are written sorted by name).
    def name_rec(name, key):
        return text(name, 30) + struct.pack("<H", key)
    open(os.path.join(out, "circuit.dat"), "wb").write(
        name_rec("NRW 12", 30001) + name_rec("NRW 13", 30002) + name_rec("NRW 7", 30003))
    open(os.path.join(out, "hospital.dat"), "wb").write(
        name_rec("Familie Becker", 30001) + name_rec("Familie Weiß", 30002) + name_rec("~Müller", 30003))

    # Schedule around December 2026 - March 2027: Monday 7 December 2026 onwards.
    first = datetime.date(2026, 12, 7)
    weeks = []
    n0 = week_number(first)
    weeks.append(week(n0, speaker=6, talk=77, cong=2, requested=1, confirmed=1, chairman=2, reader=4, host=30001,
                      out=[(1, 3, 12)]))
    weeks.append(week(n0 + 1, speaker=9, talk=10, cong=3, requested=1, confirmed=1, chairman=3, reader=4, host=30002))
    weeks.append(week(n0 + 2, speaker=7, talk=5, cong=2, requested=1, chairman=2, reader=3, out=[(5, 4, 55)]))
    weeks.append(week(n0 + 3, cong=4))  # only the visiting congregation so far
    weeks.append(week(n0 + 4, flags=1 | 0x02))  # convention week
    weeks.append(week(n0 + 5, speaker=13, talk=15, cong=5, requested=1, confirmed=1, chairman=1, reader=1,
                      out=[(1, 2, 25), (2, 5, 44)]))
    weeks.append(week(n0 + 6, speaker=12, talk=130, cong=4, requested=1, confirmed=1, chairman=5,
                      out=[(3, 0, 0)]))
    weeks.append(week(n0 + 8, flags=1 | 0x04 | 0x10, chairman=2))  # service week with a chairman
    weeks.append(week(n0 + 9, speaker=10, talk=90, cong=3, requested=1, chairman=2, reader=4))
    open(os.path.join(out, "history.dat"), "wb").write(b"".join(weeks))

    def special(week_index, flags, txt, topic):
        return struct.pack("<HH", week_index, flags) + text(txt, 40) + text(topic, 100)
    open(os.path.join(out, "special.dat"), "wb").write(
        special(n0 + 4 - 1, 0x02, "Regionaler Kongress", "") +
        special(n0 + 8 - 1, 0x04 | 0x10, "Kreisaufseher Besuch", "Wachsam bleiben in schweren Zeiten"))

    marks = [(2, n0 + 2), (3, n0 + 5), (6, n0 + 10), (4, n0 + 1)]
    open(os.path.join(out, "blackout.dat"), "wb").write(
        b"".join(struct.pack("<HH", k, w) + bytes(4) for k, w in marks))

    open(os.path.join(out, "wishlist.dat"), "wb").write(talkset([3, 12, 44, 101]) + talkset([12]) + talkset([101]))

    ini = ("[Congregation]\r\nNumber=1\r\n[Versammlung]\r\nBewirtung=1\r\nInklusive Leser=1\r\n"
           "Linker Rand=20\r\n[Planungsformat]\r\nÜberschrift=Planung Öffentliche Vorträge\r\n"
           "Zeige Leser=1\r\nLinien=1\r\n")
    open(os.path.join(out, "zelvod.INI"), "wb").write(ini.encode("cp1252"))


if __name__ == "__main__":
    main()
