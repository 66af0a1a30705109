#!/usr/bin/env python3
"""Writes the demo emoji pack's sources of the simulated download server: "emoji.json",
"emoji-categories.json" and one picture per emoji under "Emojis/", each a 64 x 64 SVG of a
few plain shapes drawn for this project.

    tools/make-emoji-pack.py sim/data/emoji-pack

The output is committed; the simulated server zips the folder when the pack is asked for.
Run this again only to change the pack.
"""

import json
import os
import sys

YELLOW = "#FFCC4D"
OUTLINE = "#C98B00"
DARK = "#3B2A14"
TONES = {
    "1f3fb": "#F7DECE",
    "1f3fc": "#E8BE94",
    "1f3fd": "#C68E62",
    "1f3fe": "#9A6440",
    "1f3ff": "#5C3A24",
}

# The nine categories of the Unicode panel's bar, in bar order.
CATEGORIES = [
    ("frequently", "Frequently used"),
    ("people", "Smileys & People"),
    ("nature", "Animals & Nature"),
    ("food", "Food & Drink"),
    ("activity", "Activity"),
    ("travel", "Travel & Places"),
    ("objects", "Objects"),
    ("symbols", "Symbols"),
    ("flags", "Flags"),
]


def svg(body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" '
            'viewBox="0 0 64 64">' + body + "</svg>\n")


def face(features):
    return svg('<circle cx="32" cy="32" r="29" fill="%s" stroke="%s" stroke-width="2"/>'
               % (YELLOW, OUTLINE) + features)


EYES = ('<circle cx="22" cy="25" r="4" fill="%s"/><circle cx="42" cy="25" r="4" fill="%s"/>'
        % (DARK, DARK))
SMILE = '<path d="M19 38 Q32 50 45 38" fill="none" stroke="%s" stroke-width="4" ' \
        'stroke-linecap="round"/>' % DARK
GRIN = '<path d="M16 36 Q32 58 48 36 Z" fill="%s"/>' % DARK
FROWN = '<path d="M20 46 Q32 36 44 46" fill="none" stroke="%s" stroke-width="4" ' \
        'stroke-linecap="round"/>' % DARK
WINK = ('<circle cx="22" cy="25" r="4" fill="%s"/><path d="M37 25 H47" stroke="%s" '
        'stroke-width="4" stroke-linecap="round"/>' % (DARK, DARK))
HEART_EYES = ('<path d="M16 22 a4 4 0 0 1 7 -2 a4 4 0 0 1 7 2 l-7 8 z" fill="#E0245E"/>'
              '<path d="M34 22 a4 4 0 0 1 7 -2 a4 4 0 0 1 7 2 l-7 8 z" fill="#E0245E"/>')
TEARS = ('<path d="M10 30 q-4 8 2 10 q5 -2 -2 -10" fill="#5DADEC"/>'
         '<path d="M54 30 q4 8 -2 10 q-5 -2 2 -10" fill="#5DADEC"/>')
TONGUE = '<ellipse cx="36" cy="46" rx="7" ry="6" fill="#E0245E"/>'


def hand(colour, down=False):
    turn = ' transform="rotate(180 32 32)"' if down else ""
    return svg('<g%s><rect x="14" y="28" width="30" height="26" rx="6" fill="%s" stroke="%s" '
               'stroke-width="2"/><rect x="24" y="8" width="12" height="26" rx="6" fill="%s" '
               'stroke="%s" stroke-width="2"/><rect x="44" y="30" width="8" height="22" rx="3" '
               'fill="#4A90D9"/></g>' % (turn, colour, OUTLINE, colour, OUTLINE))


def wave(colour):
    return svg('<rect x="16" y="22" width="28" height="30" rx="8" fill="%s" stroke="%s" '
               'stroke-width="2"/><path d="M10 14 q-4 6 0 12 M54 14 q4 6 0 12" fill="none" '
               'stroke="%s" stroke-width="3"/>' % (colour, OUTLINE, OUTLINE))


def shape(body):
    return svg(body)


# (base, output, shortname, category, picture, diversities of a base, its tone)
EMOJI = [
    ("1f600", "1f600", ":grinning:", "people", face(EYES + GRIN)),
    ("1f604", "1f604", ":smile:", "people", face(EYES + SMILE + GRIN)),
    ("1f642", "1f642", ":slight_smile:", "people", face(EYES + SMILE)),
    ("1f641", "1f641", ":slight_frown:", "people", face(EYES + FROWN)),
    ("1f609", "1f609", ":wink:", "people", face(WINK + SMILE)),
    ("1f602", "1f602", ":joy:", "people", face(EYES + GRIN + TEARS)),
    ("1f60d", "1f60d", ":heart_eyes:", "people", face(HEART_EYES + GRIN)),
    ("1f61b", "1f61b", ":stuck_out_tongue:", "people", face(EYES + SMILE + TONGUE)),
    ("1f44d", "1f44d", ":thumbsup:", "people", hand(YELLOW)),
    ("1f44e", "1f44e", ":thumbsdown:", "people", hand(YELLOW, down=True)),
    ("1f44b", "1f44b", ":wave:", "people", wave(YELLOW)),
    ("1f468-1f469-1f466", "1f468-200d-1f469-200d-1f466", ":family_mwb:", "people",
     shape('<circle cx="18" cy="20" r="8" fill="#7A5230"/><circle cx="46" cy="20" r="8" '
           'fill="#B0413E"/><circle cx="32" cy="40" r="6" fill="#4A90D9"/><rect x="10" y="30" '
           'width="16" height="28" rx="6" fill="#7A5230"/><rect x="38" y="30" width="16" '
           'height="28" rx="6" fill="#B0413E"/><rect x="26" y="46" width="12" height="14" '
           'rx="4" fill="#4A90D9"/>')),
    ("1f431", "1f431", ":cat:", "nature",
     shape('<path d="M10 24 L14 6 L26 16 H38 L50 6 L54 24 A24 22 0 1 1 10 24 Z" '
           'fill="#F4A340" stroke="#A0601A" stroke-width="2"/>' + EYES)),
    ("1f436", "1f436", ":dog:", "nature",
     shape('<circle cx="32" cy="34" r="24" fill="#D9B38C" stroke="#7A5230" stroke-width="2"/>'
           '<ellipse cx="10" cy="30" rx="7" ry="14" fill="#7A5230"/><ellipse cx="54" cy="30" '
           'rx="7" ry="14" fill="#7A5230"/><circle cx="32" cy="42" r="5" fill="%s"/>' % DARK
           + EYES)),
    ("1f33b", "1f33b", ":sunflower:", "nature",
     shape('<rect x="30" y="36" width="4" height="26" fill="#3C8D2F"/><circle cx="32" cy="26" '
           'r="20" fill="#FFD23F"/><circle cx="32" cy="26" r="9" fill="#7A4A1A"/>')),
    ("1f34e", "1f34e", ":apple:", "food",
     shape('<circle cx="32" cy="38" r="22" fill="#D93B3B"/><rect x="30" y="8" width="4" '
           'height="12" fill="#6B3E1E"/><ellipse cx="42" cy="12" rx="8" ry="4" fill="#3C8D2F"/>')),
    ("1f355", "1f355", ":pizza:", "food",
     shape('<path d="M8 10 L56 10 L32 60 Z" fill="#F7C96B" stroke="#C98B00" stroke-width="3"/>'
           '<circle cx="26" cy="22" r="5" fill="#C0392B"/><circle cx="40" cy="24" r="4" '
           'fill="#C0392B"/><circle cx="32" cy="38" r="4" fill="#C0392B"/>')),
    ("2615", "2615", ":coffee:", "food",
     shape('<rect x="12" y="24" width="32" height="30" rx="6" fill="#FFFFFF" stroke="#6B3E1E" '
           'stroke-width="3"/><rect x="15" y="27" width="26" height="8" fill="#6B3E1E"/>'
           '<path d="M44 30 h6 a6 6 0 0 1 0 14 h-6" fill="none" stroke="#6B3E1E" '
           'stroke-width="3"/>')),
    ("26bd", "26bd", ":soccer:", "activity",
     shape('<circle cx="32" cy="32" r="27" fill="#FFFFFF" stroke="%s" stroke-width="3"/>'
           '<path d="M32 20 L42 28 L38 40 H26 L22 28 Z" fill="%s"/>' % (DARK, DARK))),
    ("1f3c6", "1f3c6", ":trophy:", "activity",
     shape('<path d="M18 8 H46 V24 A14 14 0 0 1 18 24 Z" fill="#F5B800"/><rect x="28" y="36" '
           'width="8" height="12" fill="#C98B00"/><rect x="18" y="48" width="28" height="8" '
           'fill="#8A5A00"/>')),
    ("1f680", "1f680", ":rocket:", "travel",
     shape('<path d="M32 4 C46 16 46 36 40 48 H24 C18 36 18 16 32 4 Z" fill="#DDE3EA" '
           'stroke="#55606E" stroke-width="2"/><circle cx="32" cy="24" r="6" fill="#4A90D9"/>'
           '<path d="M26 48 L32 62 L38 48 Z" fill="#F26B1D"/>')),
    ("2708", "2708-fe0f", ":airplane:", "travel",
     shape('<path d="M30 4 H34 L36 26 L60 38 V44 L36 36 L35 52 L44 58 V62 L32 58 L20 62 V58 '
           'L29 52 L28 36 L4 44 V38 L28 26 Z" fill="#55606E"/>')),
    ("1f4a1", "1f4a1", ":bulb:", "objects",
     shape('<circle cx="32" cy="26" r="18" fill="#FFE066" stroke="#C98B00" stroke-width="2"/>'
           '<rect x="24" y="42" width="16" height="14" rx="3" fill="#8A94A3"/>')),
    ("1f4c5", "1f4c5", ":date:", "objects",
     shape('<rect x="8" y="10" width="48" height="46" rx="5" fill="#FFFFFF" stroke="#55606E" '
           'stroke-width="3"/><rect x="8" y="10" width="48" height="12" fill="#D93B3B"/>'
           '<rect x="18" y="30" width="8" height="8" fill="#55606E"/><rect x="30" y="30" '
           'width="8" height="8" fill="#55606E"/><rect x="42" y="30" width="8" height="8" '
           'fill="#55606E"/>')),
    ("2764", "2764-fe0f", ":heart:", "symbols",
     shape('<path d="M32 56 L8 30 A12 12 0 0 1 32 16 A12 12 0 0 1 56 30 Z" fill="#E0245E"/>')),
    ("2b50", "2b50", ":star:", "symbols",
     shape('<path d="M32 4 L40 24 L62 24 L44 38 L51 60 L32 46 L13 60 L20 38 L2 24 L24 24 Z" '
           'fill="#FFCC4D" stroke="#C98B00" stroke-width="2"/>')),
    ("2705", "2705", ":white_check_mark:", "symbols",
     shape('<rect x="4" y="4" width="56" height="56" rx="10" fill="#3C8D2F"/><path d="M16 32 '
           'L28 44 L48 20" fill="none" stroke="#FFFFFF" stroke-width="7"/>')),
    ("0023-20e3", "0023-fe0f-20e3", ":hash:", "symbols",
     shape('<rect x="4" y="4" width="56" height="56" rx="10" fill="#8A94A3"/><path d="M24 14 '
           'L20 50 M40 14 L36 50 M14 26 H50 M12 40 H48" stroke="#FFFFFF" stroke-width="5"/>')),
    ("1f3c1", "1f3c1", ":checkered_flag:", "flags",
     shape('<rect x="10" y="4" width="4" height="58" fill="#55606E"/><rect x="14" y="6" '
           'width="42" height="28" fill="#FFFFFF" stroke="%s" stroke-width="2"/><rect x="14" '
           'y="6" width="14" height="14" fill="%s"/><rect x="42" y="6" width="14" height="14" '
           'fill="%s"/><rect x="28" y="20" width="14" height="14" fill="%s"/>'
           % (DARK, DARK, DARK, DARK))),
    ("1f6a9", "1f6a9", ":triangular_flag_on_post:", "flags",
     shape('<rect x="14" y="4" width="4" height="58" fill="#55606E"/><path d="M18 6 L54 18 '
           'L18 30 Z" fill="#D93B3B"/>')),
]

# The pictures of the toned variants of these bases.
TONED = {"1f44d": lambda colour: hand(colour)}


def entry(base, output, shortname, category, order, diversity=None, diversities=()):
    return {
        "code_points": {"base": base, "output": output},
        "shortname": shortname,
        "category": category,
        "order": order,
        "diversity": diversity,
        "diversities": list(diversities),
        "genders": [],
    }


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    folder = sys.argv[1]
    pictures = os.path.join(folder, "Emojis")
    os.makedirs(pictures, exist_ok=True)
    catalogue = {}
    orders = {}
    for base, output, shortname, category, picture in EMOJI:
        orders[category] = orders.get(category, 0) + 1
        toned = [base + "-" + tone for tone in TONES] if base in TONED else []
        catalogue[base] = entry(base, output, shortname, category, orders[category],
                                diversities=toned)
        with open(os.path.join(pictures, base + ".svg"), "w") as out:
            out.write(picture)
        for tone, colour in TONES.items():
            if base not in TONED:
                continue
            code = base + "-" + tone
            orders[category] += 1
            catalogue[code] = entry(code, code, shortname[:-1] + "_tone%d:" %
                                    (list(TONES).index(tone) + 1), category, orders[category],
                                    diversity=tone)
            with open(os.path.join(pictures, code + ".svg"), "w") as out:
                out.write(TONED[base](colour))
    with open(os.path.join(folder, "emoji.json"), "w") as out:
        json.dump(catalogue, out, indent=1, sort_keys=True)
        out.write("\n")
    categories = [{"category": name, "order": i + 1, "category_label": label}
                  for i, (name, label) in enumerate(CATEGORIES)]
    with open(os.path.join(folder, "emoji-categories.json"), "w") as out:
        json.dump(categories, out, indent=1)
        out.write("\n")


if __name__ == "__main__":
    main()
