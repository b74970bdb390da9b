"""One catalogue cross-section: its layers, blocks and options, the widths
derived from the board layouts and the options as the record stores them.

Materials are the editor's items: 0 C24, 2 GL24h, 3 "Akustik WT".
"""

import copy
import struct

C24, GL24H, AKUSTIK_WT = 0, 2, 3


class Layer:
    """One board layer; `role` names its place in the build-up."""

    def __init__(self, role, layout, thickness, material, cross=0, share=0):
        self.role = role
        self.cross = cross
        self.material = material
        self.thickness = float(thickness)
        self.share = share
        self.set_layout(layout)
        self.value_a = 0
        self.contact = 0
        self.value_b = 0
        self.cross_board = (115, 0) if cross else (0, 0)

    def set_layout(self, layout):
        boards, joints = layout
        self.boards = list(boards) + [0] * (6 - len(boards))
        self.joints = list(joints) + [0] * (7 - len(joints))
        self.net = sum(self.boards)

    def board_spans(self):
        spans, edge = [], 0
        for board, joint in zip(self.boards, self.joints):
            left = edge + joint
            spans.append((left, left + board))
            edge = left + board
        return spans

    def copy(self):
        return copy.deepcopy(self)


def board_overlap(lower, upper):
    """Width over which the boards of two layers touch each other."""
    total = 0
    for l0, r0 in lower.board_spans():
        for l1, r1 in upper.board_spans():
            width = min(r0, r1) - max(l0, l1)
            if width > 0:
                total += width
    return total


class TopBlock:
    """Detail block of a cross layer on top of the element."""

    def __init__(self, d, f, b=525, ql=50, boards=(62, 0)):
        self.d, self.f, self.b, self.ql = float(d), f, b, ql
        self.boards = boards


class BottomBlock:
    """Detail block under the element: soffit and cross layer, or the
    cross layer that a fire leaves of the plate."""

    def __init__(self, du, do, f, b, ql, slots, boards):
        self.du, self.do, self.f, self.b = float(du), float(do), f, b
        self.ql, self.slots, self.boards = ql, slots, boards


class SectionRecord:
    def __init__(self, layers):
        self.layers = layers
        self.finger_joint_bottom = 0
        self.finger_joint_top = 0
        self.extra_dead_load = 0.0
        self.material_divisor = 1.0
        self.block_joints = {0}
        self.glulam = {1}
        self.top = None
        self.bottom = None
        self.fill_kind = 0
        self.fill_area = 0
        self.absorber = 0
        self.dims = (1, len(layers))

    @property
    def n(self):
        return len(self.layers)

    def layer_by_role(self, role):
        found = [i for i, layer in enumerate(self.layers, 1) if layer.role == role]
        return found[0] if found else None

    def derive_by_overlap(self):
        """Contact widths as the boards of neighbouring layers overlap."""
        for layer in self.layers:
            layer.net = sum(layer.boards)
        self._set_contacts([board_overlap(a, b) for a, b in zip(self.layers, self.layers[1:])])

    def derive_by_narrower(self):
        """Contact widths as the narrower net width of two neighbours."""
        for layer in self.layers:
            layer.net = sum(layer.boards)
        self._set_contacts([min(a.net, b.net) for a, b in zip(self.layers, self.layers[1:])])

    def _set_contacts(self, joints):
        self.layers[0].contact = 0
        for i, width in enumerate(joints):
            self.layers[i + 1].contact = width
            self.layers[i].value_b = width
        self.layers[-1].value_b = 0

    def set_contact(self, layer_no, width):
        """Stores a contact width of joint layer_no-1 / layer_no on both sides."""
        self.layers[layer_no - 1].contact = width
        self.layers[layer_no - 2].value_b = width

    def reset_cross_boards(self):
        for layer in self.layers:
            layer.cross_board = (115, 0) if layer.cross else (0, 0)

    def glulam_pairs(self):
        """(option, item) per joint 1..n-1: option 1 of joint 1 is "no glulam";
        a set option i >= 2 carries the glulam item 2, the others the
        material item of their layer."""
        pairs = []
        for i in range(1, self.n):
            chosen = 1 if i in self.glulam else 0
            item = 2 if chosen and i >= 2 else self.layers[i - 1].material
            pairs.append((chosen, item))
        return pairs

    def copy(self):
        return copy.deepcopy(self)


def to_float32(value):
    return struct.unpack("<f", struct.pack("<f", float(value)))[0]
