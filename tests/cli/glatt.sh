#!/usr/bin/env bash
# velmora-cli --smooth: every figure command takes it and draws other pixels
# than without it; without it the pixels stay those of the aliased canvas
# (the reference pictures check them), and both are reproducible.
#   glatt.sh CLI AUSGABEORDNER
set -uo pipefail
cli="$1"
aus="$2"
mkdir -p "$aus"
export QT_QPA_PLATFORM=offscreen
fehler=0

# pruefen NAME ARGS...: the figure without and twice with --smooth.
pruefen() {
    local name="$1"
    shift
    if ! timeout 60 "$cli" render "$@" --out "$aus/$name.png" >/dev/null 2>"$aus/$name.err"; then
        echo "$name: failed without --smooth: $(head -c 300 "$aus/$name.err")"; fehler=1; return
    fi
    for k in 1 2; do
        if ! timeout 60 "$cli" render "$@" --smooth --out "$aus/$name-glatt$k.png" >/dev/null 2>"$aus/$name.err"; then
            echo "$name: failed with --smooth: $(head -c 300 "$aus/$name.err")"; fehler=1; return
        fi
    done
    if cmp -s "$aus/$name.png" "$aus/$name-glatt1.png"; then
        echo "$name: --smooth drew the same pixels"; fehler=1
    fi
    if ! cmp -s "$aus/$name-glatt1.png" "$aus/$name-glatt2.png"; then
        echo "$name: --smooth is not reproducible"; fehler=1
    fi
}

pruefen rosette two-planets --planets 2,3 --steps 1500 --link-lines --conj-star --orbit1 --orbit2 --size 320x240 --legend
pruefen schleifen two-planets --planets 4,5 --loops --step 6 --steps 400 --size 320x240
pruefen ueberblick overview --bodies 1,2,3,4 --orbits --steps 200 --size 320x240 --rot 60,30,0
pruefen bahnen orbits --bodies 1,2,3,4 --size 320x240 --rot 60,30,0
pruefen drei three-planets --planets 2,3,4 --pair 12 --link-lines 23 --events 20 --size 320x240
pruefen bary barycentre --from -18262 --steps 300 --size 320x240
pruefen mond moon --period 2 --events 30 --size 320x240
pruefen rotationen rotations --rotating 2 --viewed 3 --link-lines --events 40 --size 320x240
pruefen langzeit longterm --year 0 --filled --size 320x240
pruefen mysterium mysterium --size 320x240
pruefen solid solid dodecahedron-star --size 320x240
pruefen beispiel example venus-earth-link-lines --size 320x240
# The start text is lettering, smoothed either way: --smooth is taken.
if ! timeout 60 "$cli" render start --smooth --size 320x240 --out "$aus/start.png" >/dev/null 2>"$aus/start.err"; then
    echo "start: failed with --smooth: $(head -c 300 "$aus/start.err")"; fehler=1
fi
exit $fehler
