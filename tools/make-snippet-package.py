#!/usr/bin/env python3
"""Writes sim/data/files/launch.sh.zip, the demo's code-snippet package: the source, its
description, an HTML and an RTF rendering, each at the archive's top level."""
import json
import pathlib
import zipfile

SOURCE = """#!/bin/sh
# Starts the service with the settings of the current folder.
set -e
here=$(dirname "$0")
config="$here/service.conf"
if [ ! -f "$config" ]; then
  echo "no configuration in $here" >&2
  exit 1
fi
export SERVICE_HOME="$here"
echo "starting with $config"
exec "$here/bin/service" --config "$config"
"""


def rtf_of(text):
    body = []
    for line in text.rstrip("\n").split("\n"):
        escaped = line.replace("\\", "\\\\").replace("{", "\\{").replace("}", "\\}")
        body.append(escaped + "\\par")
    return ("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Consolas;}}{\\colortbl;\\red0\\green0\\blue0;}"
            "\n" + "\n".join("\\f0\\fs20 " + line for line in body) + "\n}\n")


def html_of(text):
    escaped = text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    return "<html><body><pre>" + escaped + "</pre></body></html>\n"


def main():
    lines = SOURCE.count("\n")
    description = json.dumps({"description": "From=Win", "total_lines": lines, "type": "Shell"},
                             separators=(",", ":"), sort_keys=True) + "\n"
    target = pathlib.Path(__file__).resolve().parent.parent / "sim/data/files/launch.sh.zip"
    with zipfile.ZipFile(target, "w", zipfile.ZIP_DEFLATED) as package:
        for name, data in (("launch.sh", SOURCE), ("launch._properties", description),
                           ("launch._html", html_of(SOURCE)), ("launch._rtf", rtf_of(SOURCE))):
            info = zipfile.ZipInfo(name, date_time=(2026, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            package.writestr(info, data)


if __name__ == "__main__":
    main()
