#!/bin/bash
# Renders content/audio/scores/NAME.abc to content/audio/NAME.ogg: the given names, or all. The Ogg files are
# committed, so only someone who changes a score needs abcmidi, fluidsynth, fluid-soundfont-gm, sox and
# vorbis-tools. A score with the comment "% loop of N beats" is music; any other is an effect.
set -euo pipefail
export LC_ALL=C
cd "$(dirname "$0")/../content/audio"

soundfont=${SOUNDFONT:-/usr/share/sounds/sf2/FluidR3_GM.sf2}
rate=44100
music_level=-29   # dB RMS over the whole loop
effect_level=-19  # dB RMS over the loudest moment
ceiling=-2        # dB, the highest peak

work=$(mktemp -d)
trap 'rm -r "$work"' EXIT

# measure FILE ROW: the overall figure in a row of sox's statistics.
measure() { sox "$1" -n stats -w 0.1 2>&1 | awk -v row="$2" 'index($0, row) == 1 { print $4 }'; }

# What rings on after the last bar is laid over the first, just as it would sound in a second round.
fold_into_loop() {
  sox "$work/played.wav" "$work/round.wav" trim 0 "$1s"
  sox "$work/played.wav" "$work/tail.wav" trim "$1s"
  sox -m -v 1 "$work/round.wav" -v 1 "$work/tail.wav" "$work/cut.wav"
}

trim_silence() {
  sox "$work/played.wav" "$work/cut.wav" remix - norm -6 silence 1 1s -60d \
    reverse silence 1 0.005 -48d fade t 0.08 reverse
}

render() {
  local score=scores/$1.abc beats tempo row level gain
  abc2midi "$score" -quiet -o "$work/score.mid" | grep -E 'Error|Warning' && exit 1
  fluidsynth -q -ni -r $rate -g 0.4 -O float -C no -o synth.reverb.room-size=0.45 -o synth.reverb.level=0.6 \
    -F "$work/synth.wav" "$soundfont" "$work/score.mid"
  sox -V1 "$work/synth.wav" "$work/played.wav" highpass 45

  beats=$(sed -n 's/^% loop of \([0-9]*\) beats$/\1/p' "$score")
  if [[ $beats ]]; then
    tempo=$(sed -n 's|^Q:1/4=||p' "$score")
    fold_into_loop $((beats * 60 * rate / tempo))
    row='RMS lev dB' level=$music_level
  else
    trim_silence
    row='RMS Pk dB' level=$effect_level
  fi

  gain=$(awk -v level=$level -v now="$(measure "$work/cut.wav" "$row")" -v ceiling=$ceiling \
    -v peak="$(measure "$work/cut.wav" 'Pk lev dB')" \
    'BEGIN { print (level - now < ceiling - peak ? level - now : ceiling - peak) }')
  sox -R "$work/cut.wav" -b 16 "$work/final.wav" gain "$gain"
  oggenc -Q -q 2 --serial 1 -o "$1.ogg" "$work/final.wav"
  printf '%-9s %6.2f s  peak %s dB  level %s dB  %d bytes\n' "$1" "$(soxi -D "$1.ogg")" \
    "$(measure "$1.ogg" 'Pk lev dB')" "$(measure "$1.ogg" "$row")" "$(stat -c %s "$1.ogg")"
}

(($#)) || set -- scores/*.abc
for name; do render "$(basename "$name" .abc)"; done
