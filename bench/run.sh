#!/bin/bash
# Benchmarks of corvantis-cli. Prints figures, never pass/fail.
#  (a) wall time of corvantis-cli converting a 3-minute stereo FLAC against lame
#      alone encoding the same audio from a WAV file, with the same options,
#      as the ratio of the medians of BENCH_RUNS runs (default 5);
#  (b) peak memory of corvantis-cli for a 3-minute and a 60-minute stereo source;
#  (c) the same for a 6-channel source, which goes through the downmix.
# BENCH_LONG_MINUTES (default 60) sets the length of the long sources.
set -euo pipefail
cd "$(dirname "$0")/.."

cli=${CLI:-build/corvantis-cli}
runs=${BENCH_RUNS:-5}
long=${BENCH_LONG_MINUTES:-60}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"   # the user's own settings stay out of it

[ -x "$cli" ] || { echo "build first: $cli is missing" >&2; exit 1; }
command -v /usr/bin/time >/dev/null || { echo "/usr/bin/time is missing (Debian package 'time')" >&2; exit 1; }

# Music-like test audio: a chord with a slow tremolo over soft noise.
make_source() { # seconds channels file
    local layout=stereo
    [ "$2" = 6 ] && layout=5.1
    ffmpeg -nostdin -loglevel error -y \
        -f lavfi -i "aevalsrc=0.3*sin(2*PI*220*t)*(0.6+0.4*sin(2*PI*0.5*t))+0.2*sin(2*PI*277*t)+0.2*sin(2*PI*330*t):s=44100:d=$1" \
        -f lavfi -i "anoisesrc=color=pink:amplitude=0.05:r=44100:d=$1" \
        -filter_complex "[0][1]amix=inputs=2:normalize=0,aformat=channel_layouts=$layout" "$3"
}

seconds_of() { # command...: wall seconds of one run
    local start end
    start=$(date +%s.%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s.%N)
    awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f\n", b - a }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

peak_kib() { # command...: peak resident memory in KiB
    /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1
}

echo "corvantis-cli benchmarks ($(nproc) cores, $runs runs each)"
make_source 180 2 "$work/three.flac"
ffmpeg -nostdin -loglevel error -y -i "$work/three.flac" -c:a pcm_s16le "$work/three.wav"

echo
echo "(a) 3-minute stereo FLAC: corvantis-cli against lame alone on the same audio as WAV"
printf '%-14s %12s %12s %8s\n' "options" "cli (s)" "lame (s)" "ratio"
for options in "-b 320 -q 0" "-V 2"; do
    case "$options" in
        "-b 320 -q 0") cli_options=(--cbr 320) ;;
        "-V 2") cli_options=(--vbr 2 --fast) ;;
    esac
    cli_times=$work/cli.times; lame_times=$work/lame.times; : >"$cli_times"; : >"$lame_times"
    for _ in $(seq "$runs"); do
        rm -rf "$work/out"; mkdir -p "$work/out"
        seconds_of "$cli" "${cli_options[@]}" -o "$work/out" "$work/three.flac" >>"$cli_times"
        # shellcheck disable=SC2086
        seconds_of lame --quiet $options "$work/three.wav" "$work/out/lame.mp3" >>"$lame_times"
    done
    c=$(median <"$cli_times"); l=$(median <"$lame_times")
    printf '%-14s %12s %12s %8s\n' "$options" "$c" "$l" "$(awk -v c="$c" -v l="$l" 'BEGIN { printf "%.3f", c / l }')"
done

echo
echo "(b, c) peak memory of corvantis-cli (--cbr 128 --fast)"
make_source $((long * 60)) 2 "$work/long.flac"
make_source 180 6 "$work/three6.flac"
make_source $((long * 60)) 6 "$work/long6.flac"
printf '%-28s %14s\n' "source" "peak (MiB)"
for source in three.flac long.flac three6.flac long6.flac; do
    case "$source" in
        three.flac) label="3 min stereo" ;;
        long.flac) label="$long min stereo" ;;
        three6.flac) label="3 min 6-channel (downmix)" ;;
        long6.flac) label="$long min 6-channel (downmix)" ;;
    esac
    rm -rf "$work/out"; mkdir -p "$work/out"
    kib=$(peak_kib "$cli" --cbr 128 --fast -o "$work/out" "$work/$source")
    printf '%-28s %14s\n' "$label" "$(awk -v k="$kib" 'BEGIN { printf "%.1f", k / 1024 }')"
done
