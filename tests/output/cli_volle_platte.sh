#!/usr/bin/env bash
# velmora-cli render on a full disk (a file-size limit of 1 KiB is the same
# to the writer): the picture and the frames fail with the system's reason
# and a non-zero exit, an older picture of that name stays as it was, and no
# cut-off frame or temporary file is left in the folder.
#   cli_volle_platte.sh VELMORA-CLI
set -euo pipefail
cli="$1"
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
fehler=0
export QT_QPA_PLATFORM=offscreen
begrenzt() { ( trap '' XFSZ; ulimit -f 1; "$@" ); }

printf 'alt' >"$ordner/bild.png"
if begrenzt "$cli" render overview --bodies 1,2,3,4 --orbits --steps 5 --size 640x400 --stars 2 --legend --out "$ordner/bild.png" >/dev/null 2>"$ordner/meldung"; then
  echo "--out: a full disk was reported as success" >&2; fehler=1
fi
grep -q 'File too large' "$ordner/meldung" || { echo "--out: no reason given: $(cat "$ordner/meldung")" >&2; fehler=1; }
[ "$(cat "$ordner/bild.png")" = alt ] || { echo "--out: the older picture was replaced" >&2; fehler=1; }

mkdir "$ordner/bilder"
if begrenzt "$cli" render overview --bodies 1,2,3,4 --orbits --steps 5 --size 640x400 --stars 2 --legend --frames "$ordner/bilder" --out "$ordner/b.bmp" >/dev/null 2>"$ordner/meldung"; then
  echo "--frames: a full disk was reported as success" >&2; fehler=1
fi
grep -q "cannot write '.*': File too large" "$ordner/meldung" || { echo "--frames: $(cat "$ordner/meldung")" >&2; fehler=1; }
rest=$(ls -A "$ordner/bilder")
[ -z "$rest" ] || { echo "--frames: left behind: $rest" >&2; fehler=1; }

# Without the limit the same commands work.
"$cli" render overview --bodies 1,2,3,4 --orbits --steps 5 --size 640x400 --stars 2 --legend --frames "$ordner/bilder" --out "$ordner/bild.png" >/dev/null ||
  { echo "the same render without the limit fails" >&2; fehler=1; }
[ "$(head -c 4 "$ordner/bild.png" | od -An -tx1 | tr -d ' \n')" = 89504e47 ] || { echo "no PNG written" >&2; fehler=1; }
ls "$ordner/bilder"/*.png >/dev/null 2>&1 || { echo "no frames written" >&2; fehler=1; }
[ $fehler -eq 0 ] && echo "full disk: reported, nothing lost, nothing left"
exit $fehler
