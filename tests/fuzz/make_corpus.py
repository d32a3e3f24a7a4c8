#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz targets: small valid and slightly damaged inputs of every
kind, built from the test data folder tests/data/fixture and the record layouts of
tests/data/make_fixture.py, so that the fuzzers start from real files instead of from nothing.

Usage: make_corpus.py [OUTDIR]   (default: tests/fuzz/corpus beside this script)
Each target gets OUTDIR/<target>/, emptied first. Every input stays below 8 KB, the length the
test command gives the fuzzers.
"""
import hashlib
import importlib.util
import os
import shutil
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "data")
FIXTURE = os.path.join(DATA, "fixture")
MAX_LEN = 8192

spec = importlib.util.spec_from_file_location("make_fixture", os.path.join(DATA, "make_fixture.py"))
fx = importlib.util.module_from_spec(spec)
spec.loader.exec_module(fx)


def fixture(name):
    with open(os.path.join(FIXTURE, name), "rb") as f:
        return f.read()


def talk(number, title, label="", topics=()):
    topics = list(topics) + [0] * (26 - len(topics))
    r = fx.text(title, 93) + fx.text(label, 7) + struct.pack("<H", number) + struct.pack("<26H", *topics)
    assert len(r) == 154
    return r


def topic(key, name):
    return fx.text(name, 46) + struct.pack("<H", key)


def name_rec(name, key):
    return fx.text(name, 30) + struct.pack("<H", key)


def old_contact(key, business, mobile, email):
    """A record of the older contact file: the e-mail reaches to the end of its 96 bytes, longer
    than the field it is converted into."""
    return struct.pack("<H", key) + fx.text(business, 16) + fx.text(mobile, 16) + fx.text(email, 62)


def pack(language, files):
    """The input of fuzz_document: a language byte, then (name, contents) pairs."""
    out = bytes([language])
    for name, contents in files:
        raw = name.encode("cp1252") if isinstance(name, str) else name
        out += bytes([len(raw)]) + raw + struct.pack("<I", len(contents)) + contents
    return out


TALKS = talk(1, "Wie gut kennst du Gott?", "", [1, 2]) + talk(2, "Lebst du in den letzten Tagen?", "A", [2]) + \
    talk(12, "Gottes Ansicht über Ehe", "", [3])
TOPICS = topic(1, "Gott") + topic(2, "Prophezeiung") + topic(3, "Familie")


def tables():
    """fuzz_data_tables: the first byte picks the file (talk, topic, circuit, host, history,
    unavailability, special events, wish list), the rest is its contents."""
    history = fixture("history.dat")
    inputs = {
        "talk": b"\x00" + TALKS,
        "talk-short": b"\x00" + TALKS[:154 + 60],
        "talk-number-off": b"\x00" + talk(7, "Falsche Nummer") + talk(7, "Doppelt"),
        "topic": b"\x01" + TOPICS,
        "topic-duplicate-key": b"\x01" + topic(4, "Zukunft") + topic(4, "Zukunft") + topic(0, "ohne"),
        "circuit": b"\x02" + fixture("circuit.dat"),
        "circuit-short": b"\x02" + fixture("circuit.dat")[:40],
        "host": b"\x03" + fixture("hospital.dat"),
        "host-unsorted-duplicate": b"\x03" + name_rec("Zander", 30002) + name_rec("Adler", 30002),
        "history": b"\x04" + history,
        "history-short": b"\x04" + history[:64 * 3 + 20],
        "history-bad-week": b"\x04" + fx.week(0xFFFF, speaker=1) + fx.week(5) + history[:64],
        "blackout": b"\x05" + fixture("blackout.dat"),
        "blackout-passed": b"\x05" + struct.pack("<HH", 3, 10) + bytes(4) + struct.pack("<HH", 0, 0xFFFF) + bytes(2),
        "special": b"\x06" + fixture("special.dat"),
        "special-short": b"\x06" + fixture("special.dat")[:150],
        "wishlist": b"\x07" + fixture("wishlist.dat"),
        "wishlist-short": b"\x07" + fixture("wishlist.dat")[:40],
    }
    return inputs


def documents():
    """fuzz_document: whole data folders."""
    names = ["cong.dat", "speakers.dat", "xtend.dat", "circuit.dat", "hospital.dat", "history.dat",
             "special.dat", "blackout.dat", "wishlist.dat"]
    full = [(n, fixture(n)) for n in names]
    cong = fixture("cong.dat")
    speakers = fixture("speakers.dat")
    return {
        "empty-folder": pack(0, []),
        "fixture": pack(0, full),
        "fixture-first-names": pack(1, full),
        "talks-and-topics": pack(0, [("cong.dat", cong[:256 * 3]), ("talk.dat", TALKS), ("topic.dat", TOPICS),
                                     ("history.dat", fixture("history.dat"))]),
        "old-contact-file": pack(0, [("cong.dat", cong[:256 * 3]), ("speakers.dat", speakers[:256 * 7]),
                                     ("extend.dat", old_contact(1, "0228 9000", "0170 123451", "m@example.org") +
                                      old_contact(6, "", "0170 123456", "o" * 60))]),
        "italian-speaker-file": pack(2, [("cong.dat", cong[:256 * 3]), ("speakers.dat", speakers[:256 * 2]),
                                         ("oratori.dat", speakers[:256 * 6])]),
        "haitian-names": pack(3, [("Kong.dat", cong[:256 * 3]), (b"Orat\xe8.dat", speakers[:256 * 4]),
                                  ("Istwa.dat", fixture("history.dat")[:128])]),
        "damaged": pack(0, [("cong.dat", cong[:256 * 2 + 100]), ("speakers.dat", speakers[:256 * 5 + 17]),
                            ("xtend.dat", fixture("xtend.dat")[:130]),
                            ("blackout.dat", fixture("blackout.dat") + b"\x01\x02"),
                            ("history.dat", fx.week(1, speaker=99, cong=77, talk=999, host=5))]),
    }


def ini_files():
    base = fixture("zelvod.INI")
    fonts = ("[Schrift]\r\nHöhe=-13\r\nBreite=0\r\nItalic=0\r\nFaceName=Arial\r\nRGB=255\r\n"
             "[Backup]\r\nPfad=D:\\Sicherung\r\n").encode("cp1252")
    return {
        "fixture": base,
        "fonts-and-backup": fonts,
        "line-feeds-only": base.replace(b"\r\n", b"\n"),
        "no-final-line-break": base.rstrip(b"\r\n"),
        "odd-values": (b"[Congregation]\r\nNumber=99999999999\r\nNumber=7\r\n[Versammlung]\r\n"
                       b"Linker Rand=abc\r\n  Bewirtung = 1 \r\n=no key\r\nno equals sign\r\n[unclosed\r\n"
                       b"[Versammlung]\r\nBewirtung=0\r\n"),
        "utf8-and-bom": b"\xef\xbb\xbf" + "[Planungsformat]\r\nÜberschrift=Vorträge\r\n".encode("utf-8"),
    }


def tool_arguments():
    def line(*args):
        return b"".join(a.encode("utf-8") + b"\0" for a in args)
    return {
        "check-today-folder": line("check", "--today", "2026-12-18", "/srv/zelvo"),
        "dump-today-equals": line("dump", "--today=2027-01-04"),
        "folder-dash": line("check", "-"),
        "two-folders": line("check", "eins", "zwei"),
        "today-missing": line("check", "--today"),
        "unknown-option": line("dump", "--verbose"),
        "not-a-date": line("check", "--today=2026-02-31x"),
        "outside-the-calendar": line("check", "--today", "2100-01-01"),
        "no-such-day": line("check", "--today", "2026-02-31"),
        "leap-day": line("check", "--today=2028-02-29"),
        "signed-month": line("check", "--today=2026-+1-01"),
        "spaces-for-zeros": line("check", "--today", "2026- 1- 1"),
    }


def map_pictures():
    def cong(key, map_file):
        return fx.congregation(key, "Gemeinde %d" % key, "", "", "", "10:00", "10:00", 0, 0, 0, map_file=map_file)
    records = [bytes(256), cong(1, "Karte Bonn.jpg"), cong(2, "Königsweg.png"), cong(3, "../weg.jpg"),
               cong(4, "unter/karte.jpg"), cong(5, ".."), cong(6, "")]
    full = fx.congregation(7, "Voll", "", "", "", "", "", 0, 0, 0)
    full = full[:198] + b"x" * 28 + full[226:]  # the field filled to its end, no NUL
    return {
        "congregations": b"".join(records),
        "field-without-end": bytes(256) + full,
        "short-record": bytes(256) + cong(8, "karte.gif")[:210],
    }


def packets():
    """fuzz_packet_import: packet files of 384-byte records, laid out here from the record
    layout, not by the program."""
    def field(s, size):
        raw = s.encode("cp1252")[: size - 1]
        return raw + bytes(size - len(raw))

    def header(name, circuit=""):
        r = (field(name, 70) + field("Hauptstr. 1", 41) + field("53111 Bonn", 41) + field("0228 1", 16)
             + field("", 16) + bytes(130) + field("10:00", 10) + field("17:30", 10) + field(circuit, 30)
             + bytes(20))
        assert len(r) == 384
        return r

    def brother(first, last, talks=(), status=0, duties=0, weeks=()):
        bits = bytearray(32)
        for n in talks:
            bits[(n - 1) // 8] |= 1 << ((n - 1) % 8)
        weeks = list(weeks) + [0] * (10 - len(weeks))
        r = (field(first, 50) + field(last, 20) + field("Weg 1", 41) + field("", 41) + field("0228 2", 16)
             + field("0228 3", 16) + field("0171 4", 16) + field("a@b.de", 48) + bytes(bits) + bytes(32)
             + bytes([status, duties]) + bytes(50) + struct.pack("<10H", *weeks))
        assert len(r) == 384
        return r

    known = header("köln-süd", "Bonn 3") + brother("klaus", "öztürk", (12, 13), 2, 0x42, (1408, 1410))
    return {
        "header-only": header("Siegburg"),
        "known-congregation": known + brother("Hans", "Meier", (1,), 0x20, 0x80) + brother("", ""),
        "long-names": header("Bonn-Beuel") + brother("M" * 49, "S" * 19, (256,), 3, 0xFF, (0xFFFF, 1)),
        "partial-record": known + bytes(100),
    }


def csv_lists():
    """fuzz_csv_import: speaker lists as spreadsheets write them, in code page 1252."""
    head = "Redner;Vortragsnummer;Telefon;Telefon 2;Versammlung;Vortragskoordinator;Telefon;Telefon 2;Email"
    rows = [
        "Meier, Hans;12;0228 1;;Bonn-Beuel;Otto Kurz;0228 9;;otto@example.org",
        "Hans Meier;13;;0171 2;Bonn-Beuel;;;;",
        "Otto Kurz;300;;;Bonn-Beuel;;;;",
        "J\u00fcrgen M\u00fcller;5;;;K\u00f6ln-S\u00fcd;Karl;;;",
    ]
    semicolons = "\r\n".join([head] + rows) + "\r\n"
    return {
        "semicolons": semicolons.encode("cp1252"),
        "commas-quoted": ('Versammlung,Redner,Vortragsnummer,Telefon\n'
                          '"Bonn, Beuel","Meier, Hans",12,"0228 ""1"""\n'
                          'Bonn,"offen,12\nBonn,Karl Rot,7\n').encode("cp1252"),
        "tabs": "\t".join(head.split(";")).encode("cp1252") + b"\nHans\t1\t\t\tSiegburg\t\t\t\t\n",
        "four-semicolons": b"Name;Nr;Versammlung;Tel;Mail\nA;1;B;;\n",
        "short-rows": b"a,b,c,d,e\n1,2\n\n1,2,3,4,5,6,7\n",
    }


def column_maps():
    """fuzz_zvmap: an 840-byte mapping file followed by the header row it is applied to."""
    def mapping(pairs):
        columns = [-1] * 9 + [0]
        texts = [b""] * 10
        for target, (column, text) in pairs.items():
            columns[target] = column
            texts[target] = text.encode("cp1252")[:79]
        r = struct.pack("<10i", *columns) + b"".join(t + bytes(80 - len(t)) for t in texts)
        assert len(r) == 840
        return r

    saved = mapping({0: (1, "Name"), 1: (2, "Nr"), 4: (0, "Gemeinde")})
    return {
        "matching-header": saved + b"Gemeinde,Name,Nr,Tel\n",
        "moved-columns": saved + b"Name,Gemeinde,Nr\n",
        "odd-indexes": mapping({0: (-7, ""), 1: (2**31 - 1, "Nr"), 4: (9, "")}) + b"a,b,c\n",
        "long-text": mapping({0: (0, "R" * 100)}) + b"R" * 100 + b",x\n",
        "all-zero": bytes(840) + b"Redner,Vortragsnummer,Versammlung\n",
        "short-file": saved[:500],
    }


def write(out, target, inputs):
    folder = os.path.join(out, target)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    for name, data in sorted(inputs.items()):
        assert len(data) <= MAX_LEN, (target, name, len(data))
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "corpus")
    write(out, "fuzz_data_tables", tables())
    write(out, "fuzz_document", documents())
    write(out, "fuzz_ini", ini_files())
    write(out, "fuzz_tool_arguments", tool_arguments())
    write(out, "fuzz_map_picture_names", map_pictures())
    write(out, "fuzz_packet_import", packets())
    write(out, "fuzz_csv_import", csv_lists())
    write(out, "fuzz_zvmap", column_maps())


if __name__ == "__main__":
    main()
