"""The R-0 table: every key with its rule build-up, fill area and stored
record."""

import math

import open_value_choices as choice
from catalogue_keys import VARIANT_NAMES, height_mm, r0_keys
from r0_build_ups import rule_build_up
from r0_departures import apply_departures, apply_material_departures


def open_area(record, model):
    """Open cross-section area in cm2 of the layers above the bottom layer:
    inner width less net width, times thickness."""
    width = choice.FILL_INNER_WIDTH[model]
    return sum(max(width - layer.net, 0) * layer.thickness
               for layer in record.layers[1:]) / 100.0


def round_half_up(value):
    return int(math.floor(value + 0.5 + 1e-9))


def fill_group(key):
    return (key.model, key.surface, VARIANT_NAMES[key.variant])


def assign_fill_areas(rules):
    """Fill area of every row with a fill: nearest anchor of its group at or
    below its height (else the lowest above) plus the change of open area."""
    by_group = {}
    for key, record in rules.items():
        by_group.setdefault(fill_group(key), {})[height_mm(key.height)] = record
    for key, record in rules.items():
        if record.fill_kind == 0:
            record.fill_area = 0
            continue
        anchors = choice.FILL_ANCHORS[fill_group(key)]
        height = height_mm(key.height)
        below = [h for h in anchors if h <= height]
        anchor = max(below) if below else min(anchors)
        anchor_record = by_group[fill_group(key)][anchor]
        area = anchors[anchor] + open_area(record, key.model) - open_area(anchor_record, key.model)
        record.fill_area = round_half_up(area)


class R0Table:
    def __init__(self):
        self.keys = r0_keys()
        self.rule = {key: rule_build_up(key) for key in self.keys}
        for key in self.keys:
            apply_material_departures(self.rule[key], key)
        assign_fill_areas(self.rule)
        self.stored = {key: apply_departures(self.rule[key], key) for key in self.keys}
