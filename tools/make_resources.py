#!/usr/bin/env python3
# Draws the program's pictures, cursor and style sheets into resources/; the output is committed, so the build never runs this.
"""Usage: make_resources.py          write everything, then check it
          make_resources.py --check  only re-read the written files and check their headers

Python 3 standard library only.  Shapes are polygons filled by a small
scanline rasteriser; the writers below emit PNG, BMP, ICO/CUR and GIF."""

import math
import os
import struct
import sys
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "resources")

TEAL_DARK = (0, 80, 72, 255)
TEAL = (31, 122, 112, 255)
PAPER = (242, 245, 240, 255)
WHITE = (255, 255, 255, 255)
BLACK = (0, 0, 0, 255)
GOLD = (224, 176, 64, 255)
SHADOW = (0, 0, 0, 70)
CLEAR = (0, 0, 0, 0)


# ---------------------------------------------------------------- drawing

def rect(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def circle(cx, cy, r, n=64):
    return [(cx + r * math.cos(2 * math.pi * i / n), cy + r * math.sin(2 * math.pi * i / n))
            for i in range(n)]


def scaled(points, sx, sy=None, dx=0.0, dy=0.0):
    sy = sx if sy is None else sy
    return [(x * sx + dx, y * sy + dy) for x, y in points]


class Canvas:
    """RGBA picture; fill() composites polygons (even-odd rule) over it."""

    def __init__(self, w, h, bg=CLEAR):
        self.w, self.h = w, h
        self.px = [tuple(bg)] * (w * h)

    def coverage(self, contours, aa):
        w, h = self.w, self.h
        edges = []
        for c in contours:
            for i, (x0, y0) in enumerate(c):
                x1, y1 = c[(i + 1) % len(c)]
                if y0 != y1:
                    edges.append((x0, y0, x1, y1))
        cov = [0.0] * (w * h)
        ss = 4 if aa else 1
        wt = 1.0 / ss
        for y in range(h):
            row = y * w
            for s in range(ss):
                sy = y + (s + 0.5) / ss
                xs = sorted(x0 + (sy - y0) * (x1 - x0) / (y1 - y0)
                            for x0, y0, x1, y1 in edges if min(y0, y1) <= sy < max(y0, y1))
                for a, b in zip(xs[0::2], xs[1::2]):
                    a, b = max(a, 0.0), min(b, float(w))
                    if a >= b:
                        continue
                    if not aa:       # whole pixels whose centres lie inside
                        for i in range(math.ceil(a - 0.5), math.ceil(b - 0.5)):
                            cov[row + i] = 1.0
                        continue
                    ia, ib = int(a), int(b)
                    if ia == ib:
                        cov[row + ia] += (b - a) * wt
                        continue
                    cov[row + ia] += (ia + 1 - a) * wt
                    for i in range(ia + 1, ib):
                        cov[row + i] += wt
                    if ib < w:
                        cov[row + ib] += (b - ib) * wt
        return cov

    def fill(self, contours, colour, aa=False):
        if contours and isinstance(contours[0][0], (int, float)):
            contours = [contours]
        r, g, b, a = colour
        for i, c in enumerate(self.coverage(contours, aa)):
            if c <= 0.0:
                continue
            sa = a / 255.0 * min(c, 1.0)
            dr, dg, db, da = self.px[i]
            da /= 255.0
            oa = sa + da * (1.0 - sa)
            k = da * (1.0 - sa)
            self.px[i] = (round((r * sa + dr * k) / oa), round((g * sa + dg * k) / oa),
                          round((b * sa + db * k) / oa), round(oa * 255))

    def palette(self, limit):
        """Returns (palette, indices) for a picture drawn without anti-aliasing."""
        colours = sorted(set(self.px), key=lambda c: (c[3], c))   # transparent ones first
        if len(colours) > limit:
            raise ValueError("%d colours, the format allows %d" % (len(colours), limit))
        index = {c: i for i, c in enumerate(colours)}
        return colours, [index[p] for p in self.px]


# ---------------------------------------------------------------- writers

def write(name, data):
    path = os.path.join(ROOT, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def png(cv, indexed=False):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    w, h = cv.w, cv.h
    extra = b""
    if indexed:
        pal, idx = cv.palette(256)
        raw = b"".join(b"\0" + bytes(idx[y * w:(y + 1) * w]) for y in range(h))
        extra = chunk(b"PLTE", b"".join(bytes(c[:3]) for c in pal))
        if pal[0][3] < 255:
            extra += chunk(b"tRNS", bytes(c[3] for c in pal if c[3] < 255))
        ctype = 3
    else:
        raw = b"".join(b"\0" + b"".join(bytes(p) for p in cv.px[y * w:(y + 1) * w]) for y in range(h))
        ctype = 6
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, ctype, 0, 0, 0))
            + extra + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def bmp(cv, bpp):
    """Uncompressed bottom-up BMP with a BITMAPINFOHEADER, 4 or 24 bits per pixel."""
    w, h = cv.w, cv.h
    stride = (w * bpp + 31) // 32 * 4
    rows = []
    if bpp == 4:
        pal, idx = cv.palette(16)
        pal = pal + [BLACK] * (16 - len(pal))
        table = b"".join(bytes((c[2], c[1], c[0], 0)) for c in pal)
        for y in range(h - 1, -1, -1):
            line = idx[y * w:(y + 1) * w] + [0]
            rows.append(bytes((line[x] << 4) | line[x + 1] for x in range(0, w, 2)))
    else:
        table = b""
        for y in range(h - 1, -1, -1):
            rows.append(b"".join(bytes((p[2], p[1], p[0])) for p in cv.px[y * w:(y + 1) * w]))
    pixels = b"".join(r.ljust(stride, b"\0") for r in rows)
    offset = 14 + 40 + len(table)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, bpp, 0, len(pixels), 2835, 2835,
                       16 if bpp == 4 else 0, 0)
    return struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset) + info + table + pixels


def icon(canvases, kind=1, hotspot=(0, 0)):
    """ICO (kind 1) or CUR (kind 2): each image a 32-bit BGRA DIB followed by its AND mask."""
    images = []
    for cv in canvases:
        w, h = cv.w, cv.h
        xor = b"".join(bytes((p[2], p[1], p[0], p[3])) for y in range(h - 1, -1, -1)
                       for p in cv.px[y * w:(y + 1) * w])
        mask_stride = (w + 31) // 32 * 4
        mask = b""
        for y in range(h - 1, -1, -1):
            bits = 0
            for x in range(w):
                bits = (bits << 1) | (cv.px[y * w + x][3] == 0)
            mask += (bits << (mask_stride * 8 - w)).to_bytes(mask_stride, "big")
        images.append(struct.pack("<IiiHHIIiiII", 40, w, 2 * h, 1, 32, 0, len(xor) + len(mask),
                                  0, 0, 0, 0) + xor + mask)
    head = struct.pack("<HHH", 0, kind, len(images))
    offset = 6 + 16 * len(images)
    for cv, data in zip(canvases, images):
        a, b = hotspot if kind == 2 else (1, 32)      # planes / bit count for icons
        head += struct.pack("<BBBBHHII", cv.w % 256, cv.h % 256, 0, 0, a, b, len(data), offset)
        offset += len(data)
    return head + b"".join(images)


def lzw(indices, min_size):
    """GIF flavour of LZW: variable code width from min_size + 1 up to 12 bits, LSB first."""
    clear, end = 1 << min_size, (1 << min_size) + 1
    out, acc, nbits = bytearray(), 0, 0

    def emit(code, size):
        nonlocal acc, nbits
        acc |= code << nbits
        nbits += size
        while nbits >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            nbits -= 8

    table = {(i,): i for i in range(clear)}
    size, next_code = min_size + 1, end + 1
    emit(clear, size)
    word = (indices[0],)
    for k in indices[1:]:
        if word + (k,) in table:
            word += (k,)
            continue
        emit(table[word], size)
        if next_code < 4096:
            table[word + (k,)] = next_code
            next_code += 1
            if next_code > (1 << size) and size < 12:
                size += 1
        else:
            emit(clear, size)
            table = {(i,): i for i in range(clear)}
            size, next_code = min_size + 1, end + 1
        word = (k,)
    emit(table[word], size)
    emit(end, size)
    if nbits:
        out.append(acc & 0xFF)
    return bytes(out)


def gif(cv):
    pal, idx = cv.palette(256)
    bits = max(1, (len(pal) - 1).bit_length())
    pal = pal + [BLACK] * ((1 << bits) - len(pal))
    min_size = max(2, bits)
    data = lzw(idx, min_size)
    blocks = b"".join(bytes((len(data[i:i + 255]),)) + data[i:i + 255] for i in range(0, len(data), 255))
    return (b"GIF89a" + struct.pack("<HHBBB", cv.w, cv.h, 0xF0 | (bits - 1), 0, 0)
            + b"".join(bytes(c[:3]) for c in pal)
            + b"," + struct.pack("<HHHHB", 0, 0, cv.w, cv.h, 0)
            + bytes((min_size,)) + blocks + b"\0;")


# ---------------------------------------------------------------- pictures

V_SHAPE = [(0.16, 0.18), (0.36, 0.18), (0.5, 0.64), (0.64, 0.18), (0.84, 0.18), (0.59, 0.84), (0.41, 0.84)]


def logo(size, bg, framed, aa):
    cv = Canvas(size, size, bg)
    if framed:
        cv.fill([rect(0, 0, size, size), rect(2, 2, size - 2, size - 2)], TEAL_DARK)
    off = max(1.0, size / 50.0)
    cv.fill(scaled(V_SHAPE, size, size, off, off), (200, 210, 206, 255) if framed else SHADOW, aa)
    cv.fill(scaled(V_SHAPE, size), TEAL_DARK, aa)
    return cv


def info_sign(size, bg, aa):
    cv = Canvas(size, size, bg)
    s = size / 20.0
    cv.fill(circle(10 * s, 10 * s, 9.4 * s, 48), (30, 80, 160, 255), aa)
    cv.fill(circle(10 * s, 5.6 * s, 1.6 * s, 24), WHITE, aa)
    cv.fill(rect(8.6 * s, 8.4 * s, 11.4 * s, 16 * s), WHITE, aa)
    return cv


def notebook():
    cv = Canvas(64, 64)
    cv.fill(rect(12, 3, 58, 61), (60, 60, 70, 255))
    cv.fill(rect(14, 5, 56, 59), (250, 246, 230, 255))
    for y in range(15, 57, 7):
        cv.fill(rect(18, y, 54, y + 1), (140, 170, 210, 255))
    cv.fill(rect(22, 5, 23, 59), (210, 70, 60, 255))
    for y in range(9, 60, 7):
        cv.fill(circle(12.5, y, 3.2, 24), (60, 60, 70, 255))
        cv.fill(circle(12.5, y, 1.4, 16), (170, 170, 180, 255))
    return cv


def calculator():
    cv = Canvas(64, 64)
    cv.fill(rect(12, 4, 52, 60), (60, 70, 80, 255))
    cv.fill(rect(16, 8, 48, 20), (205, 230, 200, 255))
    for row in range(4):
        for col in range(4):
            x, y = 16 + col * 8, 24 + row * 8
            key = (230, 120, 40, 255) if (row, col) == (3, 3) else (230, 230, 230, 255)
            cv.fill(rect(x, y, x + 6, y + 6), key)
    return cv


def arrow(up, bg=CLEAR):
    shape = [(300, 50), (550, 310), (400, 310), (400, 550), (200, 550), (200, 310), (50, 310)]
    if not up:
        shape = [(x, 600 - y) for x, y in shape]
    cv = Canvas(600, 600, bg)
    cv.fill(scaled(shape, 1, 1, 8, 8), SHADOW, True)
    cv.fill(shape, TEAL, True)
    return cv


def units_conv():
    cv = Canvas(600, 600)
    cv.fill(circle(300, 300, 290, 128), (236, 242, 238, 255), True)
    right = [(110, 175), (370, 175), (370, 105), (500, 215), (370, 325), (370, 255), (110, 255)]
    cv.fill(right, TEAL, True)
    cv.fill([(600 - x, y + 170) for x, y in right], GOLD, True)
    return cv


GLYPHS = {  # 5x7 blocky letters
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
}


def banner(w, h, text="HALD"):
    """Teal band with a ring on the left, a diamond on the right and blocky letters between."""
    cv = Canvas(w, h, TEAL_DARK)
    cv.fill(rect(2, 2, w - 2, h - 2), TEAL)
    r = 0.26 * h
    cx = 0.4 * h
    cv.fill([circle(cx, h / 2, r, 40), circle(cx, h / 2, r * 0.5, 24)], GOLD)
    dx = w - 0.4 * h
    cv.fill([(dx, h / 2 - r), (dx + r, h / 2), (dx, h / 2 + r), (dx - r, h / 2)], GOLD)
    scale = 3 if h >= 36 else 2
    x0 = (w - (len(text) * 6 - 1) * scale) // 2
    y0 = (h - 7 * scale) // 2
    for n, ch in enumerate(text):
        for j, line in enumerate(GLYPHS[ch]):
            for i, bit in enumerate(line):
                if bit == "1":
                    x, y = x0 + (n * 6 + i) * scale, y0 + j * scale
                    cv.fill(rect(x, y, x + scale, y + scale), WHITE)
    return cv


def exit_sign():
    cv = Canvas(20, 20, WHITE)
    cv.fill(rect(2, 1, 12, 19), (90, 60, 40, 255))
    cv.fill(rect(4, 3, 10, 17), (250, 240, 220, 255))
    cv.fill([(8, 8), (14, 8), (14, 5), (19, 10), (14, 15), (14, 12), (8, 12)], (200, 40, 40, 255))
    return cv


def finger_cursor():
    """White pointing hand, black outline, the tip of the index finger at pixel (0, 0)."""
    cv = Canvas(32, 32)
    parts = [(0, 0, 6, 16), (5, 8, 10, 15), (9, 9, 14, 16), (13, 10, 18, 17), (0, 13, 18, 28), (3, 27, 16, 31)]
    for x0, y0, x1, y1 in parts:
        cv.fill(rect(x0, y0, x1, y1), BLACK)
    for x0, y0, x1, y1 in parts:
        cv.fill(rect(x0 + 1, y0 + 1, x1 - 1, y1 - 1), WHITE)
    for x, y0, y1 in ((5, 10, 15), (9, 10, 16), (13, 11, 17)):
        cv.fill(rect(x, y0, x + 1, y1), BLACK)
    return cv


# ---------------------------------------------------------------- style sheets

MAIN_QSS = """\
/* mainstyle.qss - look of the main window and of every calculator window.
   Loaded once at start-up and set on the whole application, so each window
   gets the same group boxes, buttons and input fields without further code.

   Colours used below:
     #005045            dark teal, group box titles (the logo's colour)
     #006020            dark green, group box frames
     #8A8AAE            grey-violet, anything disabled
     rgb(250,250,245)   fields the user types into
     rgb(230,230,225)   fields the program fills in (read-only)
   Group boxes are half-transparent grey, so the window colour of the
   platform theme still shows through them. */

/* ---- group boxes: one per block of input or result values ---- */
QGroupBox {
    color: #005045;
    border: 1px solid #006020;
    border-radius: 5px;
    margin-top: 0.5em;
    background: rgba(224,224,224,0.5);
}

/* A disabled block is drawn in grey-violet, title and frame alike. */
QGroupBox:disabled {
    color: #8A8AAE;
    border: 1px solid #8A8AAE;
    border-radius: 4px;
    margin-top: 0.5em;
    background: rgba(224,224,224,0.5);
}

/* The title sits on the frame line, a little in from the left corner. */
QGroupBox::title {
    subcontrol-origin: margin;
    left: 10px;
    padding: 0 3px 0 3px;
}

/* ---- push buttons: compact, text centred, same height everywhere;
   the uneven left/right margins keep rows of buttons aligned with the
   input fields above them ---- */
QPushButton {
    text-align: center;
    margin-left: 3px;
    margin-right: 1px;
    padding-left: 5px;
    padding-right: 4px;
    padding-top: 2px;
    padding-bottom: 2px;
    min-height: 22px;
}

/* ---- line edits: input fields are light, computed fields are greyed;
   read-only fields can still be selected and copied ---- */
QLineEdit {
    background: rgb(250,250,245);
}

QLineEdit:read-only {
    background: rgb(230,230,225);
}

/* ---- sliders: grooves in the colours of the disabled frame ---- */
QSlider::groove:horizontal, QSlider::groove:vertical {
    border: 1px solid #8A8AAE;
    background: rgb(230,230,225);
    border-radius: 3px;
}

/* Tabs with a teal frame, tried for the notebook window and set aside;
   the platform's own tabs read better next to the group boxes.
QTabWidget::pane {
    border: 1px solid #006020;
    top: -1px;
}
QTabBar::tab {
    background: rgb(230,230,225);
    border: 1px solid #8A8AAE;
    padding: 3px 8px 3px 8px;
}
QTabBar::tab:selected {
    background: rgb(250,250,245);
    color: #005045;
}
*/
"""

VARIANT_QSS = """\
/* mainstyle_%(name)s.qss - %(name)s variant of mainstyle.qss. */

QWidget { color: %(text)s; background: %(window)s; }

QGroupBox { color: %(accent)s; border: 1px solid %(accent)s; border-radius: 5px; margin-top: 0.5em; }
QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 3px 0 3px; }

QPushButton { padding: 2px 4px 2px 5px; min-height: 22px; }

QLineEdit { background: %(field)s; }
QLineEdit:read-only { background: %(readonly)s; }
"""

DARK = dict(name="dark", text="#E0E0DA", window="#2B2F2E", accent="#4FB8A8", field="#3A3F3E", readonly="#323635")
LIGHT = dict(name="light", text="#1A1A1A", window="#FAFAF7", accent="#005045", field="#FFFFFF", readonly="#EDEDE8")


# ---------------------------------------------------------------- what gets written

STYLES = {
    "w_Main/mainstyle.qss": lambda: MAIN_QSS,
    "w_Main/mainstyle_dark.qss": lambda: VARIANT_QSS % DARK,
    "w_Main/mainstyle_light.qss": lambda: VARIANT_QSS % LIGHT,
}

# name -> (format, width, height, detail for --check, how to make it)
PICTURES = {
    "V.png": ("png", 155, 155, 3, lambda: png(logo(155, PAPER, True, False), indexed=True)),
    "V_small.png": ("png", 64, 64, 6, lambda: png(logo(64, CLEAR, False, True))),
    "notebook24.png": ("png", 64, 64, 3, lambda: png(notebook(), indexed=True)),
    "daro.bmp": ("bmp", 20, 20, 4, lambda: bmp(info_sign(20, WHITE, False), 4)),
    "BtnUp.png": ("png", 600, 600, 6, lambda: png(arrow(True))),
    "BtnDown.png": ("png", 600, 600, 6, lambda: png(arrow(False))),
    "emblem_little.png": ("png", 126, 38, 3, lambda: png(banner(126, 38), indexed=True)),
    "cursor/finger.cur": ("cur", 32, 32, [(32, 32)], lambda: icon([finger_cursor()], kind=2, hotspot=(0, 0))),
    "units_conv.png": ("png", 600, 600, 6, lambda: png(units_conv())),
    "daro.ico": ("ico", 32, 32, [(32, 32)], lambda: icon([info_sign(32, CLEAR, True)])),
    "Daro_des.bmp": ("bmp", 106, 30, 24, lambda: bmp(banner(106, 30), 24)),
    "Daro_em3.bmp": ("bmp", 100, 30, 24, lambda: bmp(banner(100, 30), 24)),
    "calc6.png": ("png", 64, 64, 3, lambda: png(calculator(), indexed=True)),
    "Vastrel16.ico": ("ico", 16, 16, [(16, 16)], lambda: icon([logo(16, CLEAR, False, True)])),
    "Vastrel.ico": ("ico", 32, 32, [(32, 32), (64, 64)],
                    lambda: icon([logo(32, CLEAR, False, True), logo(64, CLEAR, False, True)])),
    "exit.bmp": ("bmp", 20, 20, 4, lambda: bmp(exit_sign(), 4)),
    "emblem_little_plus.gif": ("gif", 126, 30, None, lambda: gif(banner(126, 30))),
}


def make():
    for name, text in STYLES.items():
        write(name, text().encode("latin-1"))
    for name, (*_, draw) in PICTURES.items():
        write(name, draw())
    for qrc, files in (("styles.qrc", STYLES), ("images.qrc", PICTURES)):
        lines = ["<!DOCTYPE RCC>", '<RCC version="1.0">', '<qresource prefix="/">']
        lines += ["    <file>%s</file>" % f for f in files]
        lines += ["</qresource>", "</RCC>", ""]
        write(qrc, "\n".join(lines).encode("ascii"))


# ---------------------------------------------------------------- checks

def check_dib(data, at, w, h, bpp):
    size, dw, dh, planes, dbpp = struct.unpack_from("<IiiHH", data, at)
    assert (size, dw, abs(dh), planes, dbpp) == (40, w, h, 1, bpp), (size, dw, dh, planes, dbpp)


def check(name, fmt, w, h, detail):
    with open(os.path.join(ROOT, name), "rb") as f:
        data = f.read()
    if fmt == "png":
        assert data[:8] == b"\x89PNG\r\n\x1a\n" and data[12:16] == b"IHDR"
        pw, ph, depth, ctype = struct.unpack(">IIBB", data[16:26])
        assert (pw, ph, depth, ctype) == (w, h, 8, detail), (pw, ph, depth, ctype)
        pos, idat = 8, b""
        while pos < len(data):          # every chunk's CRC, then the pixel data length
            n, kind = struct.unpack(">I4s", data[pos:pos + 8])
            body = data[pos + 8:pos + 8 + n]
            assert struct.unpack(">I", data[pos + 8 + n:pos + 12 + n])[0] == zlib.crc32(kind + body)
            idat += body if kind == b"IDAT" else b""
            pos += 12 + n
        assert kind == b"IEND"
        assert len(zlib.decompress(idat)) == h * (1 + w * (4 if ctype == 6 else 1))
    elif fmt == "bmp":
        magic, size, _, _, offset = struct.unpack("<2sIHHI", data[:14])
        assert magic == b"BM" and size == len(data)
        check_dib(data, 14, w, h, detail)
        assert struct.unpack_from("<i", data, 22)[0] > 0      # bottom-up rows
        assert offset + (w * detail + 31) // 32 * 4 * h == len(data)
    elif fmt in ("ico", "cur"):
        reserved, kind, count = struct.unpack("<HHH", data[:6])
        assert reserved == 0 and kind == (2 if fmt == "cur" else 1) and count == len(detail)
        for i, (iw, ih) in enumerate(detail):
            ew, eh, _, _, a, b, size, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * i)
            assert (ew or 256, eh or 256) == (iw, ih) and offset + size <= len(data)
            assert (a, b) == ((0, 0) if fmt == "cur" else (1, 32)), (a, b)
            check_dib(data, offset, iw, 2 * ih, 32)
            assert size == 40 + iw * ih * 4 + (iw + 31) // 32 * 4 * ih
    elif fmt == "gif":
        assert data[:6] == b"GIF89a" and struct.unpack("<HH", data[6:10]) == (w, h)
        table = 3 << ((data[10] & 7) + 1)
        assert data[13 + table] == 0x2C and struct.unpack("<HHHH", data[14 + table:22 + table]) == (0, 0, w, h)
        assert data[-1] == 0x3B
    print("ok  %-26s %-3s %3dx%-3d %7d bytes" % (name, fmt, w, h, len(data)))


def check_all():
    for name, (fmt, w, h, detail, _) in PICTURES.items():
        check(name, fmt, w, h, detail)
    for name in STYLES:
        with open(os.path.join(ROOT, name), "rb") as f:
            text = f.read().decode("latin-1")
        assert "QGroupBox" in text and "QLineEdit:read-only" in text
        print("ok  %-26s qss %15d bytes" % (name, len(text)))
    for qrc in ("styles.qrc", "images.qrc"):
        with open(os.path.join(ROOT, qrc)) as f:
            listed = [line.strip()[6:-7] for line in f if "<file>" in line]
        assert all(os.path.isfile(os.path.join(ROOT, x)) for x in listed)
        print("ok  %-26s lists %d files" % (qrc, len(listed)))


if __name__ == "__main__":
    if "--check" not in sys.argv[1:]:
        make()
    check_all()
