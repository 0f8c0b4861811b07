#!/usr/bin/env bash
# Makes every sound of the game into content/Sounds/ as small mono OGG files: the music loop, the
# interface sounds and the level sound effects. Synthesis with sox, voices with espeak-ng.
#   tools/make_sounds.sh            all sounds
#   tools/make_sounds.sh meow drop  only these
# Needs: sox (with OGG support) and espeak-ng (Debian packages sox, libsox-fmt-all, espeak-ng).
set -euo pipefail
cd "$(dirname "$0")/.."

for tool in sox espeak-ng; do
  command -v "$tool" >/dev/null || { echo "make_sounds: $tool is missing (apt-get install sox libsox-fmt-all espeak-ng)" >&2; exit 1; }
done

OUT=content/Sounds
RATE=22050
TMP=$(mktemp -d)
trap "rm -rf \"$TMP\"" EXIT
mkdir -p "$OUT"

# sox with repeatable noise and dither, mono at the game's rate.
SOX=(sox -R -V1)
gen() { "${SOX[@]}" -n -r "$RATE" -c 1 "$@"; }
# Writes a finished effect: peak-normalised, encoded at a modest quality.
encode() {  # encode in.wav name [norm-dB] [quality]
  "${SOX[@]}" "$1" -r "$RATE" -c 1 -C "${4:-3}" "$OUT/$2.ogg" norm "${3:--1}"
  printf '  %-10s %6.2f s %6d bytes\n' "$2" "$(soxi -D "$OUT/$2.ogg")" "$(stat -c %s "$OUT/$2.ogg")"
}
# Cuts the silence before and after a voice. (Effects that need the length, like a fade-out, go in
# a later call: sox does not know the length after "silence".)
trimmed() {  # trimmed in.wav out.wav
  "${SOX[@]}" "$1" "$2" silence 1 0.02 1% reverse silence 1 0.02 1% reverse
}
speak() {  # speak out.wav voice pitch speed text
  espeak-ng -v "$2" -p "$3" -s "$4" -w "$TMP/speak.wav" "$5"
  "${SOX[@]}" "$TMP/speak.wav" -r "$RATE" -c 1 "$1"
}

# ---- music ------------------------------------------------------------------------------------
# A calm 16 s loop in C major: four chords of 4 s (Cmaj7, Am7, Fmaj7, G6) as a soft pad with a
# bass note, and a plucked arpeggio of eighth notes. It is rendered twice and the second pass kept,
# so the reverb tail of the end sounds over the start and the loop has no seam.
make_music() {
  local chords=("-21 -17 -14 -10" "-24 -21 -17 -14" "-28 -24 -21 -17" "-26 -22 -19 -17")
  local roots=(-33 -36 -40 -38)
  # Arpeggio steps: indices into the chord, an octave up, 8 per chord.
  local steps=(0 1 2 3 2 1 2 1)
  local bar=0 parts=() arps=()
  for chord in "${chords[@]}"; do
    read -r -a n <<<"$chord"
    gen -c 4 "$TMP/pad4.wav" synth 4 sine "%${n[0]}" sine "%${n[1]}" sine "%${n[2]}" sine "%${n[3]}"
    "${SOX[@]}" "$TMP/pad4.wav" "$TMP/padm.wav" remix 1-4 tremolo 0.25 20 fade q 1.2 4 1.4
    gen "$TMP/bass.wav" synth 4 triangle "%${roots[$bar]}" lowpass 400 fade q 0.05 4 2.5 vol 0.7
    "${SOX[@]}" -m "$TMP/padm.wav" "$TMP/bass.wav" "$TMP/bar$bar.wav"
    parts+=("$TMP/bar$bar.wav")
    local i=0
    for s in "${steps[@]}"; do
      local note=$(( n[s] + 12 ))
      gen "$TMP/arp${bar}_$i.wav" synth 0.5 pluck "%$note" fade 0.005 0.5 0.42 vol 0.55
      arps+=("$TMP/arp${bar}_$i.wav")
      i=$((i + 1))
    done
    bar=$((bar + 1))
  done
  "${SOX[@]}" "${parts[@]}" "$TMP/pad.wav"
  "${SOX[@]}" "${arps[@]}" "$TMP/arp.wav"
  "${SOX[@]}" -m -v 0.8 "$TMP/pad.wav" -v 0.6 "$TMP/arp.wav" "$TMP/loop.wav"
  "${SOX[@]}" "$TMP/loop.wav" "$TMP/loop.wav" "$TMP/twice.wav"
  "${SOX[@]}" "$TMP/twice.wav" "$TMP/wet.wav" lowpass 3500 reverb 45 50 80
  "${SOX[@]}" "$TMP/wet.wav" "$TMP/music.wav" trim 16 16
  encode "$TMP/music.wav" music -6 2
}

# ---- interface sounds -------------------------------------------------------------------------
make_wrong() {  # a soft two-tone buzz going down
  gen "$TMP/w1.wav" synth 0.14 square 233 lowpass 1500 fade 0.005 0.14 0.03
  gen "$TMP/w2.wav" synth 0.32 square 175 lowpass 1200 fade 0.005 0.32 0.2
  "${SOX[@]}" "$TMP/w1.wav" "$TMP/w2.wav" "$TMP/wrong.wav" vol 0.8
  encode "$TMP/wrong.wav" wrong -3
}

make_clapping() {  # a small crowd: 40 claps, band-passed noise bursts at varied times
  RANDOM=7
  local claps=()
  for i in $(seq 0 39); do
    local start; start=$(printf '0.%03d' $((RANDOM % 1000)))
    local at; at=$(awk -v s="$start" -v i="$i" 'BEGIN { printf "%.3f", (i % 10) * 0.21 + s * 0.18 }')
    local centre=$(( 1100 + RANDOM % 1400 ))
    gen "$TMP/clap$i.wav" synth 0.05 whitenoise bandpass "$centre" 1.5q fade 0.001 0.05 0.045 \
      vol "0.$(( 4 + RANDOM % 6 ))" pad "$at" 0
    claps+=("$TMP/clap$i.wav")
  done
  "${SOX[@]}" -m "${claps[@]}" "$TMP/claps.wav" fade 0 0 0.3
  "${SOX[@]}" "$TMP/claps.wav" "$TMP/clapping.wav" reverb 20
  encode "$TMP/clapping.wav" clapping -2
}

make_click() {  # a short wooden tick
  gen "$TMP/c1.wav" synth 0.04 sine 1500 fade 0.001 0.04 0.035
  gen "$TMP/c2.wav" synth 0.04 pluck 800 fade 0.001 0.04 0.03
  "${SOX[@]}" -m "$TMP/c1.wav" "$TMP/c2.wav" "$TMP/click.wav"
  encode "$TMP/click.wav" click -3
}

make_ad_jingle() {  # the house-ad video's opening: a bright rising arpeggio and a sparkling chord
  local notes=(-9 -5 -2 3) parts=() i=0
  for n in "${notes[@]}"; do
    gen "$TMP/j$i.wav" synth 0.42 pluck "%$n" fade 0.003 0.42 0.3 pad "$(awk -v i="$i" 'BEGIN { printf "%.2f", i * 0.11 }')" 0
    parts+=("$TMP/j$i.wav")
    i=$((i + 1))
  done
  gen "$TMP/jc.wav" synth 0.9 pluck %3 pluck %7 pluck %10 pluck %15 remix 1-4 fade 0.003 0.9 0.6 pad 0.46 0 vol 0.7
  gen "$TMP/js.wav" synth 0.5 sine 2637 sine 3136 remix 1-2 tremolo 14 80 fade 0.01 0.5 0.4 pad 0.5 0 vol 0.12
  "${SOX[@]}" -m "${parts[@]}" "$TMP/jc.wav" "$TMP/js.wav" "$TMP/jingle.wav" reverb 25
  "${SOX[@]}" "$TMP/jingle.wav" "$TMP/ad_jingle.wav" trim 0 1.6 fade 0 0 0.3
  encode "$TMP/ad_jingle.wav" ad_jingle -2
}

# ---- level sound effects ----------------------------------------------------------------------
make_laughing() {  # a cheeky "ha ha ha", pitched and sped up a little
  speak "$TMP/laugh.wav" en+m3 75 190 "hah hah hah hah hah!"
  trimmed "$TMP/laugh.wav" "$TMP/laugh2.wav"
  "${SOX[@]}" "$TMP/laugh2.wav" "$TMP/laughing.wav" pitch 300 tremolo 9 30
  encode "$TMP/laughing.wav" laughing -2
}

make_ah() {  # a startled cry
  speak "$TMP/ah1.wav" en+m7 40 110 "Aaaah!"
  trimmed "$TMP/ah1.wav" "$TMP/ah2.wav"
  "${SOX[@]}" "$TMP/ah2.wav" "$TMP/ah.wav" pitch -200 fade 0 0 0.15
  encode "$TMP/ah.wav" ah -2
}

make_drop() {  # a fruit landing on the ground: a low thump with a little rustle
  gen "$TMP/d1.wav" synth 0.22 sine 160-55 fade 0.002 0.22 0.18
  gen "$TMP/d2.wav" synth 0.08 brownnoise lowpass 900 fade 0.001 0.08 0.07 vol 0.5
  "${SOX[@]}" -m "$TMP/d1.wav" "$TMP/d2.wav" "$TMP/drop.wav"
  encode "$TMP/drop.wav" drop -2
}

make_meow() {  # a cat: a high voice saying "meow", bent up and with vibrato
  speak "$TMP/m1.wav" en+f4 99 120 "meeaow"
  trimmed "$TMP/m1.wav" "$TMP/m2.wav"
  "${SOX[@]}" "$TMP/m2.wav" "$TMP/meow.wav" pitch 700 bend 0.05,200,0.15 0.25,-300,0.2 fade 0 0 0.1
  encode "$TMP/meow.wav" meow -2
}

make_bounce() {  # a springy "boing"
  gen "$TMP/bounce.wav" synth 0.45 sine 180-520 synth 0.45 sine fmod 18 tremolo 16 40 fade 0.002 0.45 0.35
  encode "$TMP/bounce.wav" bounce -3
}

make_punch() {  # a thud with a slap on top
  gen "$TMP/p1.wav" synth 0.18 sine 110-40 overdrive 10 fade 0.001 0.18 0.15
  gen "$TMP/p2.wav" synth 0.06 whitenoise lowpass 3000 fade 0.001 0.06 0.055 vol 0.6
  "${SOX[@]}" -m "$TMP/p1.wav" "$TMP/p2.wav" "$TMP/punch.wav"
  encode "$TMP/punch.wav" punch -1
}

make_race() {  # two engines revving up and speeding off
  gen "$TMP/r1.wav" synth 2.2 sawtooth 55-150 synth 2.2 sine amod 30 lowpass 900 overdrive 8
  gen "$TMP/r2.wav" synth 2.2 sawtooth 62-170 synth 2.2 sine amod 34 lowpass 900 overdrive 8
  "${SOX[@]}" -m "$TMP/r1.wav" "$TMP/r2.wav" "$TMP/race.wav" fade 0.05 2.2 0.8
  encode "$TMP/race.wav" race -3
}

make_dog_cat() {  # a dog barking at a hissing, meowing cat
  speak "$TMP/bark.wav" en+m1 10 260 "wuf wuf"
  trimmed "$TMP/bark.wav" "$TMP/bark1.wav"
  "${SOX[@]}" "$TMP/bark1.wav" "$TMP/bark2.wav" pitch -300 overdrive 6
  speak "$TMP/cat.wav" en+f4 99 150 "meeow"
  trimmed "$TMP/cat.wav" "$TMP/cat1.wav"
  "${SOX[@]}" "$TMP/cat1.wav" "$TMP/cat2.wav" pitch 600
  gen "$TMP/hiss.wav" synth 0.35 whitenoise highpass 3000 fade 0.05 0.35 0.2 vol 0.25
  "${SOX[@]}" "$TMP/bark2.wav" "$TMP/cat2.wav" "$TMP/hiss.wav" "$TMP/bark2.wav" "$TMP/dog_cat.wav"
  encode "$TMP/dog_cat.wav" dog_cat -2
}

ALL=(music wrong clapping click ad_jingle laughing ah drop meow bounce punch race dog_cat)
WANT=("$@")
[ ${#WANT[@]} -eq 0 ] && WANT=("${ALL[@]}")
echo "make_sounds: writing $OUT/"
for s in "${WANT[@]}"; do
  if ! declare -F "make_$s" >/dev/null; then echo "make_sounds: no sound \"$s\" (one of: ${ALL[*]})" >&2; exit 2; fi
  "make_$s"
done
printf '  total      %d bytes\n' "$(cat "$OUT"/*.ogg | wc -c)"
