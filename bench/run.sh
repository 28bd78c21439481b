#!/bin/bash
# Benchmarks of corvantis-cli. Prints figures, never pass/fail.
# Two commands are compared in alternating pairs (A B A B …): each pair gives
# a ratio, and the median ratio is printed with its spread (min-max), so that
# a noisy machine shows as spread rather than as a wrong figure.
#  (a) one 3-minute stereo FLAC through corvantis-cli against lame alone on
#      the same audio as WAV, with the same options: wall and CPU time;
#  (s) start-up: corvantis-cli on a 0.5-second file;
#  (d) a batch of 8 sources of 30 s each through one corvantis-cli run with the
#      default number of jobs, against lame on the same audio as WAV files run
#      N at a time by hand (xargs -P N, N = processor cores);
#  (e) the same batch with --jobs 1 against the default: the speed-up;
#  (b, c) peak memory for a 3-minute and a long stereo and 6-channel source;
#  (f) peak memory of a batch of BENCH_MANY (default 10000) short files;
#  (g) the figures of a mixed batch: a FLAC, an MKV and an Ogg file of equal
#      play time (BENCH_MIXED_SECONDS, default 240) and very different sizes,
#      one per core at once with the default settings, run BENCH_RUNS times
#      by build/tools/corvantis-bench-progress: the largest gap between the
#      percentage shown and the true share of play time done (beside what
#      the sizes would have shown), and the error of the time left at 10 %,
#      50 % and 90 % of the batch.
# BENCH_RUNS (default 5) pairs each; BENCH_LONG_MINUTES (default 60).
set -euo pipefail
cd "$(dirname "$0")/.."

cli=${CLI:-build/corvantis-cli}
runs=${BENCH_RUNS:-5}
long=${BENCH_LONG_MINUTES:-60}
many=${BENCH_MANY:-10000}
mixed=${BENCH_MIXED_SECONDS:-240}
progress=${PROGRESS:-$(dirname "$cli")/tools/corvantis-bench-progress}
cores=$(nproc)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"   # the user's own settings stay out of it

[ -x "$cli" ] || { echo "build first: $cli is missing" >&2; exit 1; }
# The helper of (g) is built only for the bench.
[ -n "${PROGRESS:-}" ] || cmake --build "$(dirname "$cli")" --target corvantis-bench-progress >/dev/null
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

# One run of a command: "wall cpu peak" (seconds, seconds, KiB).
measure() {
    /usr/bin/time -f "%e %U %S %M" "$@" 2>&1 >/dev/null | tail -n 1 | awk '{ printf "%.3f %.3f %d\n", $1, $2 + $3, $4 }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
spread() { sort -g | awk 'NR == 1 { lo = $1 } { hi = $1 } END { printf "%.3f-%.3f", lo, hi }'; }

# Alternating pairs of two commands given as shell functions run_a and
# run_b (each prepares its own output): prints the medians of both and the
# median ratio a/b of wall time with its spread, then of CPU time.
compare() { # label
    local a b ratios=$work/ratios cpu_ratios=$work/cpu_ratios aw=$work/aw bw=$work/bw ac=$work/ac bc=$work/bc
    : >"$ratios"; : >"$cpu_ratios"; : >"$aw"; : >"$bw"; : >"$ac"; : >"$bc"
    for _ in $(seq "$runs"); do
        a=$(run_a); b=$(run_b)
        echo "$a" | awk '{ print $1 }' >>"$aw"; echo "$a" | awk '{ print $2 }' >>"$ac"
        echo "$b" | awk '{ print $1 }' >>"$bw"; echo "$b" | awk '{ print $2 }' >>"$bc"
        awk -v a="$a" -v b="$b" 'BEGIN { split(a, x, " "); split(b, y, " "); printf "%.4f\n", x[1] / y[1] }' >>"$ratios"
        awk -v a="$a" -v b="$b" 'BEGIN { split(a, x, " "); split(b, y, " "); printf "%.4f\n", (y[2] > 0 ? x[2] / y[2] : 0) }' >>"$cpu_ratios"
    done
    printf '%-34s wall %7.3f s vs %7.3f s  ratio %.3f (%s)   cpu %7.3f s vs %7.3f s  ratio %.3f\n' "$1" \
        "$(median <"$aw")" "$(median <"$bw")" "$(median <"$ratios")" "$(spread <"$ratios")" \
        "$(median <"$ac")" "$(median <"$bc")" "$(median <"$cpu_ratios")"
}

echo "corvantis-cli benchmarks ($cores cores, $runs pairs each; ratios: median (min-max))"
make_source 180 2 "$work/three.flac"
ffmpeg -nostdin -loglevel error -y -i "$work/three.flac" -c:a pcm_s16le "$work/three.wav"

echo
echo "(a) 3-minute stereo FLAC: corvantis-cli against lame alone on the same audio as WAV"
for options in "-b 320 -q 0" "-V 2"; do
    case "$options" in
        "-b 320 -q 0") cli_options=(--cbr 320) ;;
        "-V 2") cli_options=(--vbr 2 --fast) ;;
    esac
    run_a() { rm -rf "$work/out"; mkdir -p "$work/out"; measure "$cli" "${cli_options[@]}" -o "$work/out" "$work/three.flac"; }
    # shellcheck disable=SC2086
    run_b() { rm -rf "$work/out"; mkdir -p "$work/out"; measure lame --quiet $options "$work/three.wav" "$work/out/lame.mp3"; }
    compare "lame $options"
done

echo
echo "(s) start-up: a 0.5-second source, corvantis-cli against lame alone"
make_source 0.5 2 "$work/short.flac"
ffmpeg -nostdin -loglevel error -y -i "$work/short.flac" -c:a pcm_s16le "$work/short.wav"
run_a() { rm -rf "$work/out"; mkdir -p "$work/out"; measure "$cli" --cbr 320 -o "$work/out" "$work/short.flac"; }
run_b() { rm -rf "$work/out"; mkdir -p "$work/out"; measure lame --quiet -b 320 -q 0 "$work/short.wav" "$work/out/lame.mp3"; }
compare "0.5 s source"

echo
echo "(d, e) a batch of 8 sources of 30 s each ($cores cores)"
mkdir -p "$work/batch" "$work/batchwav"
for i in 1 2 3 4 5 6 7 8; do
    make_source 30 2 "$work/batch/$i.flac"
    ffmpeg -nostdin -loglevel error -y -i "$work/batch/$i.flac" -c:a pcm_s16le "$work/batchwav/$i.wav"
done
run_a() { rm -rf "$work/out"; mkdir -p "$work/out"; measure "$cli" --cbr 320 -o "$work/out" "$work/batch"; }
printf '#!/bin/sh\nexec lame --quiet -b 320 -q 0 "$1" "%s/out/$(basename "$1" .wav).mp3"\n' "$work" >"$work/lame-one.sh"
run_b() {
    rm -rf "$work/out"; mkdir -p "$work/out"
    measure sh -c "ls '$work/batchwav'/*.wav | xargs -P $cores -n 1 sh '$work/lame-one.sh'"
}
compare "(d) default jobs vs lame -P $cores"
run_a() { rm -rf "$work/out"; mkdir -p "$work/out"; measure "$cli" --jobs 1 --cbr 320 -o "$work/out" "$work/batch"; }
run_b() { rm -rf "$work/out"; mkdir -p "$work/out"; measure "$cli" --cbr 320 -o "$work/out" "$work/batch"; }
compare "(e) --jobs 1 vs default (speed-up)"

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
    kib=$(measure "$cli" --cbr 128 --fast -o "$work/out" "$work/$source" | awk '{ print $3 }')
    printf '%-28s %14s\n' "$label" "$(awk -v k="$kib" 'BEGIN { printf "%.1f", k / 1024 }')"
done

echo
echo "(f) peak memory of a batch of $many short files (--cbr 64 --fast)"
mkdir -p "$work/many"
make_source 0.2 2 "$work/many/0.wav"
for i in $(seq 1 $((many - 1))); do ln "$work/many/0.wav" "$work/many/$i.wav"; done
rm -rf "$work/out"; mkdir -p "$work/out"
result=$(measure "$cli" --cbr 64 --fast -o "$work/out" "$work/many")
made=$(find "$work/out" -name '*.mp3' | wc -l)
echo "$result" | awk -v n="$many" -v made="$made" '{ printf "%d files: %d MP3 files made, %.1f s, peak %.1f MiB\n", n, made, $1, $3 / 1024 }'

echo
echo "(g) a mixed batch: FLAC, MKV and Ogg of $mixed s each, $cores at once, default settings"
mkdir -p "$work/mixed"
make_source "$mixed" 2 "$work/mixed/music.flac"
ffmpeg -nostdin -loglevel error -y -i "$work/mixed/music.flac" -c:a libvorbis -q:a 2 "$work/mixed/music.ogg"
ffmpeg -nostdin -loglevel error -y -f lavfi -i "testsrc=size=320x240:rate=25:duration=$mixed" \
    -i "$work/mixed/music.flac" -c:v libx264 -preset ultrafast -crf 35 -c:a aac -b:a 96k -shortest "$work/mixed/clip.mkv"
for run in $(seq "$runs"); do
    echo "run $run:"
    rm -rf "$work/out"; mkdir -p "$work/out"
    "$progress" --jobs "$cores" "$work/out" "$work/mixed/music.flac=$mixed" "$work/mixed/clip.mkv=$mixed" \
        "$work/mixed/music.ogg=$mixed" || echo "  (the batch did not convert every file)"
done
