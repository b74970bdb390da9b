"""The readable catalogue dump: one TAB-separated line per row, and the
record bytes compiled back from a line (see data/catalogue/README.md)."""

import struct

from section_record import to_float32

BYTE, LONG, FLOAT = "b", "l", "f"


def format_float(value):
    """Shortest fixed-point text that reads back as the same 4-byte float."""
    target = to_float32(value)
    for decimals in range(0, 10):
        text = f"{value:.{decimals}f}"
        if to_float32(float(text)) == target:
            return text
    raise ValueError(value)


def record_groups(record):
    """The record's fields in record order, grouped under their tags."""
    n = record.n
    groups = [("head", [(BYTE, n), (FLOAT, 625.0), (FLOAT, 0.0), (BYTE, 1)])]
    for i, layer in enumerate(record.layers, 1):
        values = [(LONG, layer.cross), (LONG, layer.material), (FLOAT, layer.thickness), (LONG, layer.share)]
        values += [(LONG, w) for w in layer.boards] + [(LONG, w) for w in layer.joints]
        values += [(LONG, layer.net), (LONG, layer.value_a), (LONG, layer.contact), (LONG, layer.value_b)]
        groups.append((f"L{i}", values))
    groups.append(("ref", [(FLOAT, 100.0), (FLOAT, 100.0), (FLOAT, 0.0), (FLOAT, 1.0),
                           (BYTE, record.finger_joint_bottom), (FLOAT, 1.0),
                           (FLOAT, record.extra_dead_load), (FLOAT, record.material_divisor),
                           (BYTE, record.finger_joint_top)]))
    groups.append(("blockjoints", [(BYTE, 1 if k in record.block_joints else 0) for k in range(n)]))
    groups.append(("marker", [(BYTE, 9)]))
    groups.append(("glulam", [(BYTE, v) for pair in record.glulam_pairs() for v in pair]))
    top, bottom = record.top, record.bottom
    groups.append(("top", [(BYTE, 1)] + [(FLOAT, top.d), (FLOAT, top.f), (FLOAT, top.b)] if top else [(BYTE, 0)]))
    groups.append(("bottom", [(BYTE, 1)] + [(FLOAT, bottom.du), (FLOAT, bottom.do), (FLOAT, bottom.f),
                                            (FLOAT, bottom.b)] if bottom else [(BYTE, 0)]))
    if top:
        groups.append(("qltop", [(FLOAT, top.ql)]))
    if bottom:
        groups.append(("qlbottom", [(FLOAT, bottom.ql), (BYTE, bottom.slots)]))
    groups.append(("fill", [(BYTE, record.fill_kind), (BYTE, 0), (FLOAT, record.fill_area)]))
    groups.append(("crossboards", [(t, v) for layer in record.layers[1:-1]
                                   for t, v in ((LONG, layer.cross_board[0]), (BYTE, layer.cross_board[1]))]))
    if top:
        groups.append(("topboards", [(LONG, top.boards[0]), (BYTE, top.boards[1])]))
    if bottom:
        groups.append(("bottomboards", [(LONG, bottom.boards[0]), (BYTE, bottom.boards[1])]))
    groups.append(("dims", [(LONG, record.absorber), (LONG, record.dims[0]), (LONG, record.dims[1])]))
    return groups


def format_value(kind, value):
    return format_float(value) if kind == FLOAT else str(int(value))


def format_line(fire_class, code, key, record):
    columns = [fire_class, code, str(record.fill_kind), " ".join(str(v) for v in key)]
    for tag, values in record_groups(record):
        columns.append(tag + ":" + " ".join(format_value(k, v) for k, v in values))
    return "\t".join(columns)


def group_types(tag, values, n):
    """Field types of one tagged column, as the record layout defines them."""
    if tag == "head":
        return [BYTE, FLOAT, FLOAT, BYTE]
    if tag.startswith("L"):
        return [LONG, LONG, FLOAT, LONG] + [LONG] * 17
    if tag == "ref":
        return [FLOAT] * 4 + [BYTE] + [FLOAT] * 3 + [BYTE]
    if tag in ("blockjoints", "marker", "glulam"):
        return [BYTE] * len(values)
    if tag == "top":
        return [BYTE] + [FLOAT] * (len(values) - 1)
    if tag == "bottom":
        return [BYTE] + [FLOAT] * (len(values) - 1)
    if tag == "qltop":
        return [FLOAT]
    if tag == "qlbottom":
        return [FLOAT, BYTE]
    if tag == "fill":
        return [BYTE, BYTE, FLOAT]
    if tag in ("crossboards", "topboards", "bottomboards"):
        return [LONG, BYTE] * (len(values) // 2)
    if tag == "dims":
        return [LONG] * 3
    raise ValueError(tag)


def expected_tags(n, top, bottom):
    tags = ["head"] + [f"L{i}" for i in range(1, n + 1)]
    tags += ["ref", "blockjoints", "marker", "glulam", "top", "bottom"]
    tags += (["qltop"] if top else []) + (["qlbottom"] if bottom else [])
    tags += ["fill", "crossboards"]
    tags += (["topboards"] if top else []) + (["bottomboards"] if bottom else [])
    return tags + ["dims"]


def parse_line(line):
    """(fire class, code, fill kind, key rows, [(tag, [(type, text)])])."""
    columns = line.rstrip("\n").split("\t")
    fire_class, code, fill_kind, key = columns[:4]
    groups = []
    for column in columns[4:]:
        tag, _, text = column.partition(":")
        values = text.split()
        groups.append((tag, values))
    n = int(groups[0][1][0])
    top = dict(groups)["top"][0] == "1"
    bottom = dict(groups)["bottom"][0] == "1"
    if [tag for tag, _ in groups] != expected_tags(n, top, bottom):
        raise ValueError(f"{code}: columns out of record order")
    typed = [(tag, list(zip(group_types(tag, values, n), values))) for tag, values in groups]
    return fire_class, code, int(fill_kind), tuple(int(v) for v in key.split()), typed


def compile_record(typed_groups):
    """The record bytes, little-endian, fields one after another."""
    out = bytearray()
    for _, values in typed_groups:
        for kind, text in values:
            if kind == BYTE:
                out += struct.pack("<b", int(text))
            elif kind == LONG:
                out += struct.pack("<i", int(text))
            else:
                out += struct.pack("<f", float(text))
    return bytes(out)


class RowView:
    """A dump line read back into named record fields, for the checks."""

    def __init__(self, line):
        self.fire_class, self.code, self.fill_kind_column, key, typed = parse_line(line)
        self.key = key
        self.bytes = compile_record(typed)
        groups = {tag: [float(text) if kind == FLOAT else int(text) for kind, text in values]
                  for tag, values in typed}
        self.n, self.width, self.reserved, self.detail = groups["head"]
        self.layers = []
        for i in range(1, self.n + 1):
            v = groups[f"L{i}"]
            self.layers.append(dict(cross=v[0], material=v[1], thickness=v[2], share=v[3],
                                    boards=v[4:10], joints=v[10:17], net=v[17], value_a=v[18],
                                    contact=v[19], value_b=v[20]))
        (self.unit_shear, self.unit_moment, self.effective_length, self.strength_a,
         self.finger_joint_bottom, self.strength_b, self.extra_dead_load, self.divisor,
         self.finger_joint_top) = groups["ref"]
        self.block_joints = groups["blockjoints"]
        self.marker = groups["marker"][0]
        g = groups["glulam"]
        self.glulam = [(g[i], g[i + 1]) for i in range(0, len(g), 2)]
        self.top = groups["top"][1:] if groups["top"][0] else None
        self.bottom = groups["bottom"][1:] if groups["bottom"][0] else None
        self.ql_top = groups.get("qltop", [None])[0]
        self.ql_bottom, self.slots = groups.get("qlbottom", [None, None])
        self.fill_kind, self.auto_fill, self.fill_area = groups["fill"]
        c = groups["crossboards"]
        self.cross_boards = [(c[i], c[i + 1]) for i in range(0, len(c), 2)]
        self.top_boards = tuple(groups.get("topboards", ()))
        self.bottom_boards = tuple(groups.get("bottomboards", ()))
        self.absorber, self.dim_a, self.dim_b = groups["dims"]

    def thicknesses(self):
        return [layer["thickness"] for layer in self.layers]

    def layer_sum(self):
        return sum(self.thicknesses())

    def height_sum(self):
        total = self.layer_sum() + (self.top[0] if self.top else 0)
        return total + (self.bottom[0] + self.bottom[1] if self.bottom else 0)

    def glulam_options(self):
        return {i for i, (chosen, _) in enumerate(self.glulam, 1) if chosen}

    def block_joint_options(self):
        return {k for k, state in enumerate(self.block_joints) if state}
