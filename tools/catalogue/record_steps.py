"""Steps that change a catalogue record for its key, and how they compose."""


def combine(*steps):
    """One step that runs the given steps in order."""
    def apply(record, key):
        for step in steps:
            step(record, key)
    return apply
