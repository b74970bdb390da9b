"""The readable catalogue dump: one TAB-separated line per row, written
from a record and read back into its values for the checks (see
data/catalogue/README.md). The record's bytes are the program's business: the
build reads these columns into its cross-section record and encodes that."""

from section_record import to_float32

# How a column value is written: a whole number, or the shortest text of a
# 4-byte float.
WHOLE, FLOAT = "whole", "float"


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
    groups = [("head", [(WHOLE, n), (FLOAT, 625.0), (FLOAT, 0.0), (WHOLE, 1)])]
    for i, layer in enumerate(record.layers, 1):
        values = [(WHOLE, layer.cross), (WHOLE, layer.material), (FLOAT, layer.thickness), (WHOLE, layer.share)]
        values += [(WHOLE, w) for w in layer.boards] + [(WHOLE, w) for w in layer.joints]
        values += [(WHOLE, layer.net), (WHOLE, layer.value_a), (WHOLE, layer.contact), (WHOLE, layer.value_b)]
        groups.append((f"L{i}", values))
    groups.append(("ref", [(FLOAT, 100.0), (FLOAT, 100.0), (FLOAT, 0.0), (FLOAT, 1.0),
                           (WHOLE, record.finger_joint_bottom), (FLOAT, 1.0),
                           (FLOAT, record.extra_dead_load), (FLOAT, record.material_divisor),
                           (WHOLE, record.finger_joint_top)]))
    groups.append(("blockjoints", [(WHOLE, 1 if k in record.block_joints else 0) for k in range(n)]))
    groups.append(("marker", [(WHOLE, 9)]))
    groups.append(("glulam", [(WHOLE, v) for pair in record.glulam_pairs() for v in pair]))
    top, bottom = record.top, record.bottom
    groups.append(("top", [(WHOLE, 1)] + [(FLOAT, top.d), (FLOAT, top.f), (FLOAT, top.b)] if top else [(WHOLE, 0)]))
    groups.append(("bottom", [(WHOLE, 1)] + [(FLOAT, bottom.du), (FLOAT, bottom.do), (FLOAT, bottom.f),
                                            (FLOAT, bottom.b)] if bottom else [(WHOLE, 0)]))
    if top:
        groups.append(("qltop", [(FLOAT, top.ql)]))
    if bottom:
        groups.append(("qlbottom", [(FLOAT, bottom.ql), (WHOLE, bottom.slots)]))
    groups.append(("fill", [(WHOLE, record.fill_kind), (WHOLE, 0), (FLOAT, record.fill_area)]))
    groups.append(("crossboards", [(t, v) for layer in record.layers[1:-1]
                                   for t, v in ((WHOLE, layer.cross_board[0]), (WHOLE, layer.cross_board[1]))]))
    if top:
        groups.append(("topboards", [(WHOLE, top.boards[0]), (WHOLE, top.boards[1])]))
    if bottom:
        groups.append(("bottomboards", [(WHOLE, bottom.boards[0]), (WHOLE, bottom.boards[1])]))
    groups.append(("dims", [(WHOLE, record.absorber), (WHOLE, record.dims[0]), (WHOLE, record.dims[1])]))
    return groups


def format_value(kind, value):
    return format_float(value) if kind == FLOAT else str(int(value))


def format_line(fire_class, code, key, record):
    columns = [fire_class, code, str(record.fill_kind), " ".join(str(v) for v in key)]
    for tag, values in record_groups(record):
        columns.append(tag + ":" + " ".join(format_value(k, v) for k, v in values))
    return "\t".join(columns)


def expected_tags(n, top, bottom):
    tags = ["head"] + [f"L{i}" for i in range(1, n + 1)]
    tags += ["ref", "blockjoints", "marker", "glulam", "top", "bottom"]
    tags += (["qltop"] if top else []) + (["qlbottom"] if bottom else [])
    tags += ["fill", "crossboards"]
    tags += (["topboards"] if top else []) + (["bottomboards"] if bottom else [])
    return tags + ["dims"]


def parse_value(text):
    """A column value as written: whole numbers without a point."""
    return float(text) if "." in text else int(text)


def parse_line(line):
    """(fire class, code, fill kind, key rows, [(tag, [values])])."""
    columns = line.rstrip("\n").split("\t")
    fire_class, code, fill_kind, key = columns[:4]
    groups = []
    for column in columns[4:]:
        tag, _, text = column.partition(":")
        groups.append((tag, [parse_value(v) for v in text.split()]))
    n = groups[0][1][0]
    top = dict(groups)["top"][0] == 1
    bottom = dict(groups)["bottom"][0] == 1
    if [tag for tag, _ in groups] != expected_tags(n, top, bottom):
        raise ValueError(f"{code}: columns out of record order")
    return fire_class, code, int(fill_kind), tuple(int(v) for v in key.split()), groups


class RowView:
    """A dump line read back into named record fields, for the checks."""

    def __init__(self, line):
        self.fire_class, self.code, self.fill_kind_column, key, tagged = parse_line(line)
        self.key = key
        # All fields in record order: two rows hold the same record when
        # these are equal, as the dump writes each value in one way only.
        self.values = tuple(v for _, values in tagged for v in values)
        groups = dict(tagged)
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

    def record_size(self):
        """Bytes of the compiled record, by the size formula of the record
        layout: the layer count and the two detail blocks decide it."""
        n = self.n
        return 87 * n + 45 + 14 + 5 * max(n - 2, 0) + (21 if self.top else 0) + (26 if self.bottom else 0)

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
