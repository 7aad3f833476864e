#!/usr/bin/env python3
"""Writes win32/FormDesign.inc, the Win32 window's control table, from the
one form description both windows share, ui/Main.ui: each control's id,
class, caption (the Japanese original, and whether it is translated),
styles, place, size, font and anchors, in tab order, and the tooltips, the
key headings and the headings over the list.

Usage: generate-win32-form.py [OUTPUT]      (standard output by default)
       generate-win32-form.py --check FILE  (exit 1 when FILE differs)
"""

import os
import unicodedata
import xml.etree.ElementTree as ElementTree

from generated_table import write_or_check

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "ui", "Main.ui")

# The form's fixed-pitch face; any other font is the window's.
FIXED_FACE = "IPAGothic"
# A radio group's items stand in a grid inside its frame, below its caption;
# a column other than the last is as wide as its widest caption (8 pixels a
# half-width character) beside the round button.
GROUP_INSET_LEFT, GROUP_INSET_TOP, GROUP_INSET_RIGHT, GROUP_INSET_BOTTOM = 8, 18, 4, 7
RADIO_HEIGHT = 24
RADIO_BUTTON_ROOM = 24
# A TBitBtn's Kind gives the id a dialog's Enter or Esc sends.
KIND_IDS = {"TBitBtn::bkYes": "IDOK", "TBitBtn::bkCancel": "IDCANCEL"}
FIRST_ID = 100

# Where the Win32 window differs from ui/Main.ui, and why. Nothing else may.
# Styles added to a control's:
WIN32_STYLES = {
    # The list holds no text: it draws each line on screen, asking the logic
    # for it, so that 10,000 lines are listed at once.
    "ListBox1": ["LBS_OWNERDRAWFIXED", "LBS_NODATA"],
}
# Controls of its own:
WIN32_ONLY = [
    # The order's mark: one half-width cell beside the sorted key's heading,
    # a control of its own here (the Qt window's TListHeadings makes its own).
    {"name": "SortMark", "class": "Static", "caption": "",
     "style": "WS_CHILD | WS_CLIPSIBLINGS | SS_CENTER | SS_NOPREFIX",
     "rect": (0, 8, 8, 16), "font": "Mark", "anchors": "akLeft | akTop"},
]


def cells(text):
    return sum(2 if unicodedata.east_asian_width(c) in "FW" else 1 for c in text)


def prop(widget, name):
    for p in widget.findall("property"):
        if p.get("name") == name:
            return p[0]
    return None


def text_of(widget, name, default=""):
    value = prop(widget, name)
    return default if value is None else (value.text or "")


def translatable(widget, name):
    """Whether the form marks a text for translation: the Japanese ones are;
    the columns' names (No, Byte, ... SortNo) are marked notr, the same in
    every language."""
    value = prop(widget, name)
    return value is not None and bool(value.text) and value.get("notr") != "true"


def rect_of(widget, origin=(0, 0)):
    r = prop(widget, "geometry")
    x, y, w, h = (int(r.find(k).text) for k in ("x", "y", "width", "height"))
    return (origin[0] + x, origin[1] + y, w, h)


def font_of(widget, inherited):
    font = prop(widget, "font")
    if font is None:
        return inherited
    return "Fixed" if font.findtext("family") == FIXED_FACE else "Window"


def anchors_of(widget, inherited):
    names = text_of(widget, "Anchors")
    return " | ".join(names.split("|")) if names else inherited


def literal(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def wide(text):
    return "L" + literal(text)


class Form:
    def __init__(self, path):
        root = ElementTree.parse(path).getroot()
        self.form = root.find("widget")
        self.tab_order = [t.text for t in root.find("tabstops")]
        self.controls = {}    # name -> control, as the table lists them
        self.children = {}    # group name -> its children's names
        self.order = []       # document order
        for widget in self.form.findall("widget"):
            self.read(widget, None, (0, 0), "Window", "akLeft | akTop")

    def read(self, widget, group, origin, font, anchors):
        name, kind = widget.get("name"), widget.get("class")
        rect = rect_of(widget, origin)
        font, anchors = font_of(widget, font), anchors_of(widget, anchors)
        control = {"name": name, "kind": kind, "rect": rect, "font": font, "anchors": anchors,
                   "caption": text_of(widget, "title") or text_of(widget, "text"),
                   "translated": translatable(widget, "title") or translatable(widget, "text"),
                   "tooltip": text_of(widget, "toolTip"), "cue": text_of(widget, "placeholderText"),
                   "enabled": text_of(widget, "enabled", "true") == "true",
                   "visible": text_of(widget, "visible", "true") == "true",
                   "widget": widget}
        self.controls[name] = control
        self.order.append(name)
        self.children[name] = []
        if group:
            self.children[group].append(name)
        for child in widget.findall("widget"):
            self.read(child, name, rect[:2], font, anchors)

    def radio_items(self, group):
        """The items of a radio group, each a control, in item order."""
        listed = prop(group["widget"], "Items")
        items = [s.text for s in listed.findall("string")]
        translated = listed.get("notr") != "true"
        columns = int(text_of(group["widget"], "Columns", "1"))
        rows = (len(items) + columns - 1) // columns
        x, y, w, h = group["rect"]
        left, right = x + GROUP_INSET_LEFT, x + w - GROUP_INSET_RIGHT
        cell = (h - GROUP_INSET_TOP - GROUP_INSET_BOTTOM) // rows
        placed = []
        column_left = left
        for column in range(columns):
            captions = items[column * rows:(column + 1) * rows]
            last = column == columns - 1
            width = right - column_left if last else max(map(cells, captions)) * 8 + RADIO_BUTTON_ROOM
            for row, caption in enumerate(captions):
                top = y + GROUP_INSET_TOP + row * cell + (cell - RADIO_HEIGHT) // 2
                placed.append({"caption": caption, "translated": translated,
                               "rect": (column_left, top, width, RADIO_HEIGHT)})
            column_left += width + 2
        return placed

    def z_order(self):
        """Tab order, which is the order the controls are made in: the
        controls of the tab stops in the form's order, then the others as the
        form lists them. A group comes after the controls inside it, so that
        it lies beneath them."""
        placed, ordered = set(), []

        def place(name):
            if name in placed:
                return
            placed.add(name)
            ordered.append(name)
            parent = next((g for g, kids in self.children.items() if name in kids), None)
            if parent and all(kid in placed for kid in self.children[parent]):
                place(parent)

        for name in self.tab_order:
            place(name)
        for name in self.order:
            for kid in self.children[name]:
                place(kid)
            place(name)
        return ordered

    def headings(self):
        """The labels on the strip over the list, left to right."""
        list_top = self.controls["ListBox1"]["rect"][1]
        found = [c for c in self.controls.values()
                 if c["kind"] in ("QLabel", "TLabel") and c["rect"][1] + c["rect"][3] == list_top]
        return [c["name"] for c in sorted(found, key=lambda c: c["rect"][0])]


def style(control, tab_stop):
    kind, widget = control["kind"], control["widget"]
    flags = ["WS_CHILD", "WS_CLIPSIBLINGS"]
    if control["visible"]:
        flags.append("WS_VISIBLE")
    if tab_stop:
        flags += ["WS_TABSTOP", "WS_GROUP"]
    if not control["enabled"]:
        flags.append("WS_DISABLED")
    if kind == "TFindEdit":
        flags.append("ES_AUTOHSCROLL")
    elif kind == "TListBox":
        if prop(widget, "selectionMode") is not None:
            flags += ["WS_VSCROLL", "WS_HSCROLL", "LBS_NOTIFY", "LBS_EXTENDEDSEL"]
        if text_of(widget, "IntegralHeight") != "true":
            flags.append("LBS_NOINTEGRALHEIGHT")
    elif kind == "TBitBtn":
        flags.append("BS_PUSHBUTTON")
    elif kind in ("QGroupBox", "TRadioGroup"):
        flags += ["BS_GROUPBOX", "WS_GROUP"]
    elif kind in ("QLabel", "TLabel"):
        aligned = text_of(widget, "alignment")
        flags += ["SS_RIGHT" if "AlignRight" in aligned else "SS_LEFT", "SS_NOPREFIX"]
        if kind == "TLabel":  # clickable
            flags.append("SS_NOTIFY")
    else:
        raise SystemExit(f"generate-win32-form.py: no Win32 control for {kind} ({control['name']})")
    flags += WIN32_STYLES.get(control["name"], [])
    return " | ".join(dict.fromkeys(flags))


WIN32_CLASS = {"TFindEdit": "Edit", "TListBox": "ListBox", "TBitBtn": "Button", "QGroupBox": "Button",
               "TRadioGroup": "Button", "QLabel": "Static", "TLabel": "Static"}
# A sunken edge where the Qt controls draw a frame; a group is transparent so
# that the window paints the inside of its frame (it clips its children).
EX_STYLE = {"TFindEdit": "WS_EX_CLIENTEDGE", "TListBox": "WS_EX_CLIENTEDGE", "QGroupBox": "WS_EX_TRANSPARENT",
            "TRadioGroup": "WS_EX_TRANSPARENT"}


def row(name, kind, caption, translated, style_text, ex_style, rect, font, anchors, cue="", item_height=0):
    x, y, w, h = rect
    return (f"    {{{name}, {wide(kind)}, {literal(caption)}, {str(translated).lower()}, {style_text}, "
            f"{ex_style}, {x}, {y}, {w}, {h}, TDesignFont::{font}, {anchors}, "
            f"{literal(cue) if cue else 'nullptr'}, {item_height}}},")


def table():
    form = Form(SOURCE)
    rows, ids, tooltips = [], [], []
    next_id = FIRST_ID
    for name in form.z_order():
        control = form.controls[name]
        kind = control["kind"]
        tab_stop = name in form.tab_order
        if kind == "TBitBtn" and text_of(control["widget"], "Kind") in KIND_IDS:
            ids.append(f"    {name} = {KIND_IDS[text_of(control['widget'], 'Kind')]},")
        if kind == "TRadioGroup":
            items = form.radio_items(control)
            ids.append(f"    {name}Item = {next_id},  // to {next_id + len(items) - 1}, in item order")
            for index, item in enumerate(items):
                item_style = "WS_CHILD | WS_CLIPSIBLINGS | WS_VISIBLE | BS_AUTORADIOBUTTON"
                if index == 0:
                    item_style += " | WS_GROUP"
                rows.append(row(f"{name}Item + {index}", "Button", item["caption"], item["translated"], item_style, "0", item["rect"],
                                control["font"], control["anchors"]))
            next_id += len(items)
            tab_stop = False
        if not any(line.startswith(f"    {name} = ") for line in ids):
            ids.append(f"    {name} = {next_id},")
            next_id += 1
        item_height = int(text_of(control["widget"], "ItemHeight", "0"))
        rows.append(row(name, WIN32_CLASS[kind], control["caption"], control["translated"], style(control, tab_stop),
                        EX_STYLE.get(kind, "0"), control["rect"], control["font"], control["anchors"],
                        control["cue"], item_height if control["visible"] else 0))
        if control["tooltip"]:
            tooltips.append(f"    {{{name}, {literal(control['tooltip'])}}},")
    for extra in WIN32_ONLY:
        ids.append(f"    {extra['name']} = {next_id},")
        next_id += 1
        rows.append(row(extra["name"], extra["class"], extra["caption"], False, extra["style"], "0", extra["rect"],
                        extra["font"], extra["anchors"]))

    keys = [s.text for s in prop(form.controls["RadioGroup1"]["widget"], "Items").findall("string")]
    orders = prop(form.controls["RadioGroup2"]["widget"], "Items").findall("string")
    headings = form.headings()
    key_headings = [next(h for h in headings if form.controls[h]["caption"] == key) for key in keys]
    _, _, width, height = rect_of(form.form)
    lines = ["// Generated by scripts/generate-win32-form.py from ui/Main.ui; change the",
             "// form there (or the script's Win32 overrides), not this file. The texts",
             "// are the form's Japanese originals in UTF-8.", "",
             "enum TControlId : int {", *ids, "};", "",
             f"inline constexpr int DesignWidth = {width};",
             f"inline constexpr int DesignHeight = {height};",
             f"inline constexpr int KeyCount = {len(keys)};",
             f"inline constexpr int OrderCount = {len(orders)};", "",
             "inline constexpr TDesignControl DesignTable[] = {", *rows, "};", "",
             "inline constexpr TDesignTooltip TooltipTable[] = {", *tooltips, "};", "",
             "// The headings on the strip over the list, left to right.",
             f"inline constexpr int ListHeadings[] = {{{', '.join(headings)}}};",
             "// The heading of each key, in key order (RadioGroup1's items).",
             f"inline constexpr int KeyHeadings[KeyCount] = {{{', '.join(key_headings)}}};"]
    return "\n".join(lines) + "\n"


def main():
    write_or_check(table(), "generate-win32-form.py", __doc__)


if __name__ == "__main__":
    main()
