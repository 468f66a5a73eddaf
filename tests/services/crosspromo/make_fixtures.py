#!/usr/bin/python3
"""Writes the animated pictures that the decoder's tests read, with Pillow as the encoder.

Run once from this folder (Debian: python3-pil); the files are kept in fixtures/. Each NAME.png is
an animation and NAME_expected.png its frames as Pillow reads them, one under another, in RGBA.
"""
import random
import zlib
from pathlib import Path

from PIL import Image

OUT = Path(__file__).parent / "fixtures"
W, H = 24, 16


def channel(seed, band, x, y, rng, above):
    """Bands of rows that each favour one row filter: None, Sub, Up, Average, Paeth."""
    if band == 0:
        return rng.randrange(256)
    if band == 1:
        return (x * 9 + y * 40 + seed * 17) % 256
    if band == 2:
        return above[x] if y % 4 else rng.randrange(256)
    if band == 3:
        left = above[x - 1] if x else 0
        return (left + above[x]) // 2 if x else (y * 37 + seed) % 256
    return (x * 5 + y * 7 + seed * 11) % 256


def noise(seed, mode, transparent_holes=False):
    rng = random.Random(seed)
    rgba = Image.new("RGBA", (W, H))
    planes = [[0] * W for _ in range(3)]
    for y in range(H):
        band = (y // 4 + seed) % 5
        for k, plane in enumerate(planes):
            row = []
            for x in range(W):
                if band == 3:
                    left = row[x - 1] if x else (y * 37 + seed * 5 + k * 60) % 256
                    row.append((left + plane[x]) // 2 if x else left)
                else:
                    row.append(channel(seed + k, band, x, y, rng, plane))
            planes[k] = row
        for x in range(W):
            a = 0 if transparent_holes and (x + y + seed) % 5 == 0 else 255
            rgba.putpixel((x, y), (planes[0][x], planes[1][x], planes[2][x], a))
    if mode == "P":
        return rgba.convert("RGB").quantize(colors=64, dither=Image.Dither.NONE)
    return rgba.convert(mode)


def save(name, frames, **options):
    OUT.mkdir(exist_ok=True)
    frames[0].save(OUT / f"{name}.png", save_all=True, append_images=frames[1:],
                   default_image=options.pop("default_image", False), **options)
    read = Image.open(OUT / f"{name}.png")
    strip = Image.new("RGBA", (W, H * read.n_frames))
    for i in range(read.n_frames):
        read.seek(i)
        strip.paste(read.convert("RGBA"), (0, H * i))
    strip.save(OUT / f"{name}_expected.png")


def filters_used(path):
    """The row filters found in a file's image data, to show that each is covered."""
    data, found = path.read_bytes(), set()
    at, stream, width, bpp = 8, b"", 0, 1

    def flush():
        rows = zlib.decompress(stream) if stream and width else b""
        stride = 1 + width * bpp
        found.update(rows[i] for i in range(0, len(rows), stride))

    while at < len(data):
        length = int.from_bytes(data[at:at + 4], "big")
        kind, body = data[at + 4:at + 8], data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            bpp = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[body[9]]
        elif kind == b"fcTL":
            flush()
            stream, width = b"", int.from_bytes(body[4:8], "big")
        elif kind == b"IDAT":
            stream += body
        elif kind == b"fdAT":
            stream += body[4:]
        at += 12 + length
    flush()
    return found


def chunk(kind, body):
    return (len(body).to_bytes(4, "big") + kind + body +
            zlib.crc32(kind + body).to_bytes(4, "big"))


def filtered(rows, bpp):
    """Row y takes filter y mod 5. Pillow's encoder never picks Average, so this file's rows are
    filtered here; Pillow still reads it for the expected frames."""
    out, above = b"", bytes(len(rows[0]))
    for y, row in enumerate(rows):
        kind, line = y % 5, bytearray()
        for i, value in enumerate(row):
            a = row[i - bpp] if i >= bpp else 0
            b, c = above[i], above[i - bpp] if i >= bpp else 0
            p = a + b - c
            paeth = a if abs(p - a) <= abs(p - b) and abs(p - a) <= abs(p - c) else (
                b if abs(p - b) <= abs(p - c) else c)
            line.append((value - [0, a, b, (a + b) // 2, paeth][kind]) % 256)
        out += bytes([kind]) + line
        above = row
    return out


def save_every_filter(name, frames):
    bpp = 4
    header = W.to_bytes(4, "big") + H.to_bytes(4, "big") + bytes([8, 6, 0, 0, 0])
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
    data += chunk(b"acTL", len(frames).to_bytes(4, "big") + bytes(4))
    sequence = 0
    for i, frame in enumerate(frames):
        raw = frame.tobytes()
        rows = [raw[y * W * bpp:(y + 1) * W * bpp] for y in range(H)]
        control = (sequence.to_bytes(4, "big") + W.to_bytes(4, "big") + H.to_bytes(4, "big") +
                   bytes(8) + (7).to_bytes(2, "big") + (100).to_bytes(2, "big") + bytes([0, 0]))
        data += chunk(b"fcTL", control)
        sequence += 1
        stream = zlib.compress(filtered(rows, bpp))
        if i == 0:
            data += chunk(b"IDAT", stream)
        else:
            data += chunk(b"fdAT", sequence.to_bytes(4, "big") + stream)
            sequence += 1
    (OUT / f"{name}.png").write_bytes(data + chunk(b"IEND", b""))
    read = Image.open(OUT / f"{name}.png")
    strip = Image.new("RGBA", (W, H * read.n_frames))
    for i in range(read.n_frames):
        read.seek(i)
        strip.paste(read.convert("RGBA"), (0, H * i))
    strip.save(OUT / f"{name}_expected.png")


def main():
    for mode in ("L", "RGB", "P", "LA", "RGBA"):
        frames = [noise(seed, mode, transparent_holes=mode in ("LA", "RGBA")) for seed in range(3)]
        save(f"colour_{mode.lower()}", frames, duration=[100, 50, 500], loop=0)
    rgba = [noise(seed, "RGBA", transparent_holes=True) for seed in range(4)]
    save("over_previous", rgba, duration=80, blend=[0, 1, 1, 1], disposal=[0, 2, 0, 2])
    save("background", [noise(seed, "RGB") for seed in range(3)], duration=40, disposal=1)
    save("default_image", [noise(seed, "RGB") for seed in range(2)], duration=40,
         default_image=True)
    save_every_filter("every_filter", [noise(seed, "RGBA") for seed in range(2)])
    for path in sorted(OUT.glob("*.png")):
        if not path.name.endswith("_expected.png"):
            print(path.name, "filters:", sorted(filters_used(path)))


if __name__ == "__main__":
    main()
