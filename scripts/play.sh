#!/usr/bin/env bash
# Installs what is needed, builds the game and its data set, packs the data
# into its archive and starts the game from its working folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh build
game_dir=build/gamedir
mkdir -p "$game_dir"
if [ -x build/tools/packer/kestrin-pack ] && [ -d "$game_dir/data" ]; then
  build/tools/packer/kestrin-pack "$game_dir/data.dat" "$game_dir/data" >/dev/null
fi
cd "$game_dir"
exec ../kestrin "$@"
