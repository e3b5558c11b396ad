#!/usr/bin/env bash
# Sets up, builds and starts the editor.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
scripts/build.sh build

if [ -x build/bin/quarnasc ]; then
    exec build/bin/quarnasc
fi
# Until the editor's window exists, show what the core makes of the sample drawing.
echo "The editor's window is not built yet; this is the sample drawing as the editor reads it:"
exec build/bin/quarnasc-convert ansi data/sample.txt
