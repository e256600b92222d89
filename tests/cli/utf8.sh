#!/usr/bin/env bash
# velmora-cli takes only UTF-8 text: a file name with other bytes is refused
# with a reason (it would otherwise be written under another name and
# reported as success), while names in UTF-8 beyond ASCII work.
#   utf8.sh VELMORA-CLI
set -euo pipefail
cli="$1"
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
cd "$ordner"
export QT_QPA_PLATFORM=offscreen
fehler=0
pruefe_abgelehnt() {
  if "$cli" "$@" >/dev/null 2>meldung; then
    echo "accepted: $*" >&2; fehler=1
  fi
  grep -q 'is not UTF-8 text' meldung || { echo "no reason for: $* ($(cat meldung))" >&2; fehler=1; }
}
pruefe_abgelehnt render overview --bodies 3,4 --size 96x60 --out $'bild\xff.png'
pruefe_abgelehnt render overview --bodies 3,4 --size 96x60 --out $'bild\xc0\xaf.png'      # overlong "/"
pruefe_abgelehnt render overview --bodies 3,4 --size 96x60 --out $'bild\xed\xa0\x80.png'  # a surrogate
pruefe_abgelehnt render overview --bodies 3,4 --size 96x60 --out $'bild\xe2\x82.png'      # cut off
pruefe_abgelehnt $'posi\xfftion' 4 0
[ -z "$(ls -A | grep -v '^meldung$' || true)" ] || { echo "files left: $(ls -A)" >&2; fehler=1; }
"$cli" render overview --bodies 3,4 --size 96x60 --out 'Sonnenlauf-€-𝄞.png' >/dev/null || { echo "a UTF-8 name fails" >&2; fehler=1; }
[ -f 'Sonnenlauf-€-𝄞.png' ] || { echo "the UTF-8 name was not written as given" >&2; fehler=1; }
[ $fehler -eq 0 ] && echo "UTF-8: other bytes refused, UTF-8 names written as given"
exit $fehler
