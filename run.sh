#!/usr/bin/env bash
# Sets up as ./test.sh does (packages), builds only the demo host and what it loads, then runs
# the client on the sample data with the sample script beside it (sim/data/demo.script). Extra
# arguments go to the demo host (see build/bin/ptui-host --help); a later --script replaces
# the sample one.
set -euo pipefail
cd "$(dirname "$0")"
PTUI_BUILD_TARGET=demo ./setup.sh
# The demo starts from an empty home each run: what a run installs or keeps there (the code
# editor component, drafts, settings) would change what the next one shows.
rm -rf build/demo-home
exec build/bin/ptui-host --snapshot build/snapshots --script sim/data/demo.script "$@"
