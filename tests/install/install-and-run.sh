#!/bin/sh
# Installs the build into a temporary prefix, starts the installed program offscreen and
# has it open an example project from the installed data, then checks what was laid out.
# Arguments: build folder, bin folder and data folder relative to the prefix.
set -eu
build=$1; bindir=$2; datadir=$3
prefix=$(mktemp -d)
home=$(mktemp -d)
trap 'rm -rf "$prefix" "$home"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

for f in "$bindir/lumora" \
         "$datadir/lumora/00000010.tps2" \
         "$datadir/lumora/help/index.htm" \
         "$datadir/lumora/pl.brenlow.Lumora.svg" \
         "$datadir/applications/pl.brenlow.Lumora.desktop" \
         "$datadir/icons/hicolor/scalable/apps/pl.brenlow.Lumora.svg" \
         "$datadir/metainfo/pl.brenlow.Lumora.metainfo.xml"; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done

example="Przykład 1.tmbd"
if [ ! -f "$prefix/$datadir/lumora/$example" ]; then
  echo "no example project in this build"
  exit 77
fi

# A home of its own, so the run neither reads nor writes the user's settings.
HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
QT_QPA_PLATFORM=offscreen LUMORA_OPEN_AND_QUIT="$example" \
  "$prefix/$bindir/lumora"
