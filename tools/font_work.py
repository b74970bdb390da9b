"""Reading, checking and writing the faces the build makes for the program,
shared by the scripts that make them.

A face is made in a process of its own, within a time and a memory limit,
into OUTPUT.part, and renamed over OUTPUT only when it is whole: a missing
or damaged package file must neither stop nor stall the build, which then
goes on with an empty OUTPUT, and the program with its fallback face.
"""
import multiprocessing
import os
import resource
import stat

from fontTools.pens.recordingPen import RecordingPen

# The faces the build reads are 100 to 150 KiB; anything this large is no
# face of them.
LARGEST_FONT_FILE = 1024 * 1024
# The faces' composites are at most three deep and three simple glyphs in
# all; the work on a composite grows with its parts, taken as often as they
# are used.
MOST_COMPOSITE_DEPTH = 8
MOST_COMPOSITE_PARTS = 64
# Bytes of address space the work may take: making Tahoma Bold, the largest
# work, fits in a third of it.
MOST_MEMORY = 1024 * 1024 * 1024
# Letters whose outlines tell a regular face from a bold one.
PROBE_LETTERS = "Hoe"
# Name records: the family, the full name and the description.
FAMILY_NAME, FULL_NAME, DESCRIPTION_NAME = 1, 4, 10


def read_font_file(path):
    """The bytes of a regular file of at most LARGEST_FONT_FILE bytes; a pipe
    is never opened, a device never read."""
    if not stat.S_ISREG(os.stat(path).st_mode):
        raise ValueError(f"{path} is no regular file")
    with open(path, "rb") as file:
        data = file.read(LARGEST_FONT_FILE + 1)
    if len(data) > LARGEST_FONT_FILE:
        raise ValueError(f"{path} is larger than {LARGEST_FONT_FILE} bytes")
    return data


def check_composites(font):
    """Raises unless every composite glyph is at most MOST_COMPOSITE_DEPTH
    deep and made of at most MOST_COMPOSITE_PARTS simple glyphs, counted as
    often as they are used: nested composites would otherwise multiply the
    work of drawing them."""
    if "glyf" not in font:
        return
    glyf = font["glyf"]
    parts = {}  # by glyph: its simple glyphs in all; None while it is walked

    def walk(name, depth):
        if name in parts:
            if parts[name] is None:
                raise ValueError(f"the composite glyph {name} contains itself")
            return parts[name]
        if depth > MOST_COMPOSITE_DEPTH:
            raise ValueError(f"composite glyphs nest deeper than {MOST_COMPOSITE_DEPTH}")
        glyph = glyf[name]
        if not glyph.isComposite():
            parts[name] = 1
            return 1
        parts[name] = None
        count = 0
        for component in glyph.components:
            count += walk(component.glyphName, depth + 1)
            if count > MOST_COMPOSITE_PARTS:
                raise ValueError(f"the composite glyph {name} has more than {MOST_COMPOSITE_PARTS} parts")
        parts[name] = count
        return count

    for name in font.getGlyphOrder():
        walk(name, 0)


def probe_outlines(face):
    """The outlines of the probe letters, which must map to glyphs."""
    cmap = face.getBestCmap() or {}
    glyphs = face.getGlyphSet()
    outlines = []
    for letter in PROBE_LETTERS:
        name = cmap.get(ord(letter))
        if name is None or name not in glyphs:
            raise ValueError(f'"{letter}" maps to no glyph')
        pen = RecordingPen()
        glyphs[name].draw(pen)
        outlines.append(pen.value)
    return outlines


def check_face(face, path):
    """Raises unless the face reads whole, its composites stay small and it
    draws the probe letters."""
    try:
        check_composites(face)
        face.ensureDecompiled()
        probe_outlines(face)
    except Exception as error:
        raise ValueError(f"{path}: {error}") from error


def family_languages(face):
    """The platforms, encodings and languages the face names its family in:
    fontconfig takes the family in each of them, so a name the build writes
    goes into all of them."""
    return sorted({(record.platformID, record.platEncID, record.langID)
                   for record in face["name"].names if record.nameID == FAMILY_NAME})


def describe(face, path, package, changes):
    """Writes into the face's description, in every language of its family,
    which face of which Debian package the build made it from and what it
    changed: the licences of both packages ask a changed face to say so.
    Copyright, trademark and licence records stay as the package wrote them.
    Call it before the face is renamed: it names the face it is given."""
    names = face["name"]
    source = names.getDebugName(FULL_NAME) or os.path.basename(path)
    text = f"Modified by the Vendralith KVT build from {source} of the Debian package {package}: {changes}."
    languages = family_languages(face)
    names.removeNames(nameID=DESCRIPTION_NAME)
    for language in languages:
        names.setName(text, DESCRIPTION_NAME, *language)


def _work(make, arguments, report):
    """make(*arguments) within MOST_MEMORY; sends whether it made the face
    and what it said."""
    _, hard = resource.getrlimit(resource.RLIMIT_AS)
    limit = MOST_MEMORY if hard == resource.RLIM_INFINITY else min(MOST_MEMORY, hard)
    resource.setrlimit(resource.RLIMIT_AS, (limit, hard))
    try:
        report.send((True, make(*arguments)))
    except Exception as error:  # a damaged or missing file
        report.send((False, f"{type(error).__name__}: {error}"))


def _make_in_time(make, arguments, seconds):
    """make(*arguments) in a process of its own, ended after `seconds`."""
    receiving, sending = multiprocessing.Pipe(duplex=False)
    worker = multiprocessing.get_context("fork").Process(target=_work, args=(make, arguments, sending))
    worker.start()
    sending.close()
    try:
        if not receiving.poll(seconds):
            raise TimeoutError(f"took longer than {seconds:g} s")
        made, said = receiving.recv()
    except EOFError:
        made, said = False, "the work ended without a word"
    finally:
        worker.kill()
        worker.join()
    if not made:
        raise RuntimeError(said)
    return said


def make_face(make, arguments, output_path, seconds):
    """Runs make(*arguments, OUTPUT.part), which writes the face and returns
    what it did, and puts the face in place: (True, what it did). On any
    failure OUTPUT is left empty: (False, why)."""
    made = output_path + ".part"
    try:
        said = _make_in_time(make, (*arguments, made), seconds)
        os.replace(made, output_path)
        return True, said
    except Exception as error:  # the build goes on without the face
        if os.path.exists(made):
            os.remove(made)
        open(output_path, "wb").close()
        return False, str(error)
