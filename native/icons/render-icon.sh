#!/bin/sh
# Regenerates the application icon from its vector source, icon.svg (next to this script).
#
#   native/icons/render-icon.sh
#
# Writes, relative to the repository root:
#   web/src/assets/app-icon.png  512 x 512, 8-bit RGBA, not interlaced, with an sRGB chunk
#                                (perceptual intent) and an eXIf chunk (colour space sRGB,
#                                pixel dimensions 512 x 512); deflated at level 9 with the
#                                smallest of several row-filter choices, because the file is
#                                embedded in the executable.
#   native/icons/icon.icns       the macOS packaging icon: PNG entries ic07 (128), ic08 (256)
#                                and ic09 (512, the same bytes as app-icon.png).
#
# Needs rsvg-convert (Debian package librsvg2-bin) and python3 (standard library only).
# The lettering uses DejaVu Sans Bold (Debian package fonts-dejavu-core); with another font the
# result differs slightly, so commit the regenerated files only after looking at them.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

command -v rsvg-convert >/dev/null || { echo "render-icon: rsvg-convert is missing (apt-get install librsvg2-bin)" >&2; exit 1; }

for size in 128 256 512; do
  rsvg-convert --width "$size" --height "$size" --format png --output "$work/$size.png" "$here/icon.svg"
done

python3 - "$work" "$root/web/src/assets/app-icon.png" "$here/icon.icns" <<'PY'
import struct
import sys
import zlib

work, png_out, icns_out = sys.argv[1:4]
SIGNATURE = b"\x89PNG\r\n\x1a\n"
CHANNELS = 4  # RGBA, 8 bits each


def chunks(data):
    if not data.startswith(SIGNATURE):
        raise SystemExit("render-icon: not a PNG")
    pos = len(SIGNATURE)
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        yield kind, data[pos + 8:pos + 8 + length]
        pos += 12 + length


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def decode(path):
    """Returns (width, height, rows) of an 8-bit RGBA, non-interlaced PNG."""
    data = open(path, "rb").read()
    idat = b""
    for kind, body in chunks(data):
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if (depth, colour, interlace) != (8, 6, 0):
                raise SystemExit(f"render-icon: {path}: expected 8-bit RGBA without interlacing")
        elif kind == b"IDAT":
            idat += body
    raw = zlib.decompress(idat)
    stride = width * CHANNELS
    rows, prior = [], bytes(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            a = line[i - CHANNELS] if i >= CHANNELS else 0
            b = prior[i]
            c = prior[i - CHANNELS] if i >= CHANNELS else 0
            line[i] = (line[i] + (0, a, b, (a + b) >> 1, paeth(a, b, c))[kind]) & 0xFF
        rows.append(bytes(line))
        prior = rows[-1]
    return width, height, rows


def filtered(kind, line, prior):
    out = bytearray(len(line))
    for i, x in enumerate(line):
        a = line[i - CHANNELS] if i >= CHANNELS else 0
        b = prior[i]
        c = prior[i - CHANNELS] if i >= CHANNELS else 0
        out[i] = (x - (0, a, b, (a + b) >> 1, paeth(a, b, c))[kind]) & 0xFF
    return bytes([kind]) + bytes(out)


def smallest_idat(rows):
    """Deflates the rows at level 9, trying each single filter and the usual
    per-row minimum-sum choice, and keeps the smallest stream."""
    prior = bytes(len(rows[0]))
    per_kind = [[] for _ in range(5)]
    for line in rows:
        for kind in range(5):
            per_kind[kind].append(filtered(kind, line, prior))
        prior = line
    def cost(row):
        return sum(v if v < 128 else 256 - v for v in row[1:])
    adaptive = [min((per_kind[k][y] for k in range(5)), key=cost) for y in range(len(rows))]
    best = None
    for choice in per_kind + [adaptive]:
        for strategy in (zlib.Z_DEFAULT_STRATEGY, zlib.Z_FILTERED):
            z = zlib.compressobj(9, zlib.DEFLATED, 15, 9, strategy)
            stream = z.compress(b"".join(choice)) + z.flush()
            if best is None or len(stream) < len(best):
                best = stream
    return best


def exif(width, height):
    """A big-endian TIFF block: IFD0 points to an Exif IFD holding
    ColorSpace = 1 (sRGB), PixelXDimension and PixelYDimension."""
    def ifd(entries, next_offset=0):
        body = struct.pack(">H", len(entries))
        for tag, kind, value in entries:
            if kind == 3:  # SHORT, left-justified in the 4-byte value field
                body += struct.pack(">HHIHH", tag, 3, 1, value, 0)
            else:          # LONG
                body += struct.pack(">HHII", tag, 4, 1, value)
        return body + struct.pack(">I", next_offset)
    header = b"MM\x00\x2a" + struct.pack(">I", 8)
    ifd0 = ifd([(0x8769, 4, 8 + 2 + 12 + 4)])
    exif_ifd = ifd([(0xA001, 3, 1), (0xA002, 4, width), (0xA003, 4, height)])
    return header + ifd0 + exif_ifd


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def encode(width, height, rows):
    return (SIGNATURE
            + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"sRGB", b"\x00")  # rendering intent: perceptual
            + chunk(b"eXIf", exif(width, height))
            + chunk(b"IDAT", smallest_idat(rows))
            + chunk(b"IEND", b""))


def icns(entries):
    body = b"".join(kind + struct.pack(">I", 8 + len(data)) + data for kind, data in entries)
    return b"icns" + struct.pack(">I", 8 + len(body)) + body


pngs = {size: encode(*decode(f"{work}/{size}.png")) for size in (128, 256, 512)}
with open(png_out, "wb") as f:
    f.write(pngs[512])
with open(icns_out, "wb") as f:
    f.write(icns([(b"ic07", pngs[128]), (b"ic08", pngs[256]), (b"ic09", pngs[512])]))
print(f"{png_out}: {len(pngs[512])} bytes")
print(f"{icns_out}: {8 + sum(8 + len(p) for p in pngs.values())} bytes")
PY
