"""PNG files of 8-bit RGBA pixels: writing, reading, and the sizes of images.

Pixels are a flat bytearray, four bytes a pixel, rows from the top. The reader
takes what rsvg-convert and our own writer produce (8-bit greyscale, RGB or
RGBA, any filter, not interlaced) and nothing else.
"""

import struct
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def encode(width, height, rgba):
    """The bytes of a PNG file holding width x height RGBA pixels."""
    if len(rgba) != width * height * 4:
        raise ValueError(f"{len(rgba)} bytes are not {width}x{height} RGBA pixels")
    stride = width * 4
    raw = bytearray()
    previous = bytes(stride)
    for y in range(height):
        row = rgba[y * stride:(y + 1) * stride]
        # Filter "up" suits gradients and flat shapes; it is cheap to compute in bulk.
        up = bytes((a - b) & 0xFF for a, b in zip(row, previous))
        raw.append(2)
        raw += up
        previous = row
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return SIGNATURE + _chunk(b"IHDR", header) + _chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + _chunk(b"IEND", b"")


def write(path, width, height, rgba):
    with open(path, "wb") as f:
        f.write(encode(width, height, rgba))


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def decode(data):
    """(width, height, rgba) of a PNG file's bytes."""
    if data[:8] != SIGNATURE:
        raise ValueError("not a PNG file")
    pos, idat, header = 8, bytearray(), None
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    if header is None:
        raise ValueError("PNG file without a header")
    width, height, depth, colour, _, _, interlace = header
    channels = {0: 1, 2: 3, 4: 2, 6: 4}.get(colour)
    if depth != 8 or channels is None or interlace:
        raise ValueError(f"unsupported PNG (depth {depth}, colour type {colour}, interlace {interlace})")
    raw = zlib.decompress(bytes(idat))
    stride = width * channels
    out = bytearray(height * stride)
    prev = bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        if kind == 1:
            for i in range(channels, stride):
                line[i] = (line[i] + line[i - channels]) & 0xFF
        elif kind == 2:
            line = bytearray((a + b) & 0xFF for a, b in zip(line, prev))
        elif kind == 3:
            for i in range(stride):
                left = line[i - channels] if i >= channels else 0
                line[i] = (line[i] + ((left + prev[i]) >> 1)) & 0xFF
        elif kind == 4:
            for i in range(stride):
                left = line[i - channels] if i >= channels else 0
                upper_left = prev[i - channels] if i >= channels else 0
                line[i] = (line[i] + _paeth(left, prev[i], upper_left)) & 0xFF
        elif kind != 0:
            raise ValueError(f"bad PNG filter {kind}")
        out[y * stride:(y + 1) * stride] = line
        prev = line
    if channels == 4:
        return width, height, out
    rgba = bytearray(width * height * 4)
    for i in range(width * height):
        px = out[i * channels:(i + 1) * channels]
        if channels == 1:
            rgba[i * 4:i * 4 + 4] = bytes((px[0], px[0], px[0], 255))
        elif channels == 2:
            rgba[i * 4:i * 4 + 4] = bytes((px[0], px[0], px[0], px[1]))
        else:
            rgba[i * 4:i * 4 + 4] = bytes((px[0], px[1], px[2], 255))
    return width, height, rgba


def read(path):
    with open(path, "rb") as f:
        return decode(f.read())


def bleed(width, height, rgba, rings=8):
    """Gives fully transparent pixels the colour of their opaque neighbours.

    SDL scales textures with straight alpha, so a transparent pixel's colour
    shows at every soft edge; black ones draw a dark fringe. Each ring takes
    the mean colour of the pixels already coloured around it; what is still
    uncoloured after the rings gets the image's mean colour.
    """
    n = width * height
    done = bytearray(1 if rgba[i * 4 + 3] else 0 for i in range(n))
    frontier = [i for i in range(n) if not done[i]]
    for _ in range(rings):
        if not frontier:
            break
        coloured = []
        for i in frontier:
            x, y = i % width, i // width
            r = g = b = count = 0
            for dy in (-1, 0, 1):
                yy = y + dy
                if yy < 0 or yy >= height:
                    continue
                for dx in (-1, 0, 1):
                    xx = x + dx
                    if 0 <= xx < width:
                        j = yy * width + xx
                        if done[j]:
                            r += rgba[j * 4]
                            g += rgba[j * 4 + 1]
                            b += rgba[j * 4 + 2]
                            count += 1
            if count:
                coloured.append((i, r // count, g // count, b // count))
        if not coloured:
            break
        for i, r, g, b in coloured:
            rgba[i * 4:i * 4 + 3] = bytes((r, g, b))
            done[i] = 1
        frontier = [i for i in frontier if not done[i]]
    if frontier:
        opaque = [i for i in range(n) if rgba[i * 4 + 3]]
        if opaque:
            mean = [sum(rgba[i * 4 + c] for i in opaque) // len(opaque) for c in range(3)]
            for i in frontier:
                rgba[i * 4:i * 4 + 3] = bytes(mean)
    return rgba


def image_size(path):
    """(width, height) of a PNG or JPEG file, or None for other files."""
    with open(path, "rb") as f:
        head = f.read(32)
        if head[:8] == SIGNATURE:
            return struct.unpack(">II", head[16:24])
        if head[:2] != b"\xff\xd8":
            return None
        f.seek(2)
        while True:
            marker = f.read(2)
            if len(marker) < 2 or marker[0] != 0xFF:
                return None
            if marker[1] in (0xD8, 0x01) or 0xD0 <= marker[1] <= 0xD7:
                continue
            (length,) = struct.unpack(">H", f.read(2))
            if 0xC0 <= marker[1] <= 0xCF and marker[1] not in (0xC4, 0xC8, 0xCC):
                _, height, width = struct.unpack(">BHH", f.read(5))
                return width, height
            f.seek(length - 2, 1)
