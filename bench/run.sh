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
#  (h) one long file on every core: a 20-minute source of real music (the
#      game music of the Debian package hyperrogue-music, made into one WAV
#      file) through corvantis-cli (one file: its pieces on every core)
#      against lame alone on the WAV, -b 320 -q 0; three sources of 60 s on 2
#      jobs against lame run two at a time by hand (xargs -P 2); and the
#      joins: ours and lame alone's decoded to 32-bit floats, the error
#      against the source in windows of 1152 samples at the joins against the
#      99.9th percentile elsewhere, the signal-to-error of both and the
#      decoded length (build/tools/corvantis-bench-joins), for -b 320 -q 0
#      and -V 2 on the music and on a click track.
#  (i) what a short file costs beyond lame: a batch of BENCH_SMALL (default
#      2000) half-second stereo FLAC files through one corvantis-cli run with
#      the default number of jobs, against lame run N at a time by hand
#      (xargs -P N, N = processor cores) on the same audio as WAV files; then
#      the same on two cores (taskset -c 0,1, N = 2). Besides the ratios it
#      prints what each file costs beyond lame, in wall and CPU milliseconds:
#      the difference of the medians spread over the files (the batch's wall
#      time, not one file's latency).
# BENCH_RUNS (default 5) pairs each; BENCH_LONG_MINUTES (default 60);
# BENCH_SMALL: the files of (i) (default 2000);
# BENCH_ONLY: the letters of the sections to run (default: all, e.g. "h").
set -euo pipefail
cd "$(dirname "$0")/.."

cli=${CLI:-build/corvantis-cli}
runs=${BENCH_RUNS:-5}
long=${BENCH_LONG_MINUTES:-60}
many=${BENCH_MANY:-10000}
small=${BENCH_SMALL:-2000}
mixed=${BENCH_MIXED_SECONDS:-240}
progress=${PROGRESS:-$(dirname "$cli")/tools/corvantis-bench-progress}
joins=${JOINS:-$(dirname "$cli")/tools/corvantis-bench-joins}
only=${BENCH_ONLY:-}
cores=$(nproc)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"   # the user's own settings stay out of it

[ -x "$cli" ] || { echo "build first: $cli is missing" >&2; exit 1; }
# The helpers of (g) and (h) are built only for the bench.
[ -n "${PROGRESS:-}" ] || cmake --build "$(dirname "$cli")" --target corvantis-bench-progress >/dev/null
[ -n "${JOINS:-}" ] || cmake --build "$(dirname "$cli")" --target corvantis-bench-joins >/dev/null

# Whether the section named by the letter runs (BENCH_ONLY).
want() { [ -z "$only" ] || [[ "$only" == *"$1"* ]]; }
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
if want a || want b; then
make_source 180 2 "$work/three.flac"
ffmpeg -nostdin -loglevel error -y -i "$work/three.flac" -c:a pcm_s16le "$work/three.wav"
fi

if want a; then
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
fi

if want s; then
echo
echo "(s) start-up: a 0.5-second source, corvantis-cli against lame alone"
make_source 0.5 2 "$work/short.flac"
ffmpeg -nostdin -loglevel error -y -i "$work/short.flac" -c:a pcm_s16le "$work/short.wav"
run_a() { rm -rf "$work/out"; mkdir -p "$work/out"; measure "$cli" --cbr 320 -o "$work/out" "$work/short.flac"; }
run_b() { rm -rf "$work/out"; mkdir -p "$work/out"; measure lame --quiet -b 320 -q 0 "$work/short.wav" "$work/out/lame.mp3"; }
compare "0.5 s source"
fi

if want d || want e; then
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
fi

if want b || want c; then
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
fi

if want f; then
echo
echo "(f) peak memory of a batch of $many short files (--cbr 64 --fast)"
mkdir -p "$work/many"
make_source 0.2 2 "$work/many/0.wav"
for i in $(seq 1 $((many - 1))); do ln "$work/many/0.wav" "$work/many/$i.wav"; done
rm -rf "$work/out"; mkdir -p "$work/out"
result=$(measure "$cli" --cbr 64 --fast -o "$work/out" "$work/many")
made=$(find "$work/out" -name '*.mp3' | wc -l)
echo "$result" | awk -v n="$many" -v made="$made" '{ printf "%d files: %d MP3 files made, %.1f s, peak %.1f MiB\n", n, made, $1, $3 / 1024 }'
fi

if want g; then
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
fi

if want h; then
echo
echo "(h) one long file on every core ($cores cores)"
music=/usr/share/hyperrogue/music
[ -d "$music" ] || { echo "the game music is missing: apt-get install hyperrogue-music" >&2; exit 1; }
# The tracks FFmpeg reads, one after the other, as 20 minutes of 44.1 kHz
# 16-bit stereo.
inputs=(); filters=""; n=0
for track in "$music"/*.ogg; do
    ffprobe -v error "$track" >/dev/null 2>&1 || continue
    inputs+=(-i "$track"); filters+="[$n:a]aresample=44100,aformat=sample_fmts=fltp:channel_layouts=stereo[a$n];"; n=$((n + 1))
done
for i in $(seq 0 $((n - 1))); do filters+="[a$i]"; done
ffmpeg -nostdin -loglevel error -y "${inputs[@]}" -filter_complex "${filters}concat=n=$n:v=0:a=1,atrim=end=1200[out]" \
    -map "[out]" -c:a pcm_s16le "$work/music.wav"
seconds=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$work/music.wav")
echo "source: $n tracks, $seconds s"

run_a() { rm -rf "$work/out"; mkdir -p "$work/out"; measure "$cli" --cbr 320 -o "$work/out" "$work/music.wav"; }
run_b() { rm -rf "$work/out"; mkdir -p "$work/out"; measure lame --quiet -b 320 -q 0 "$work/music.wav" "$work/out/lame.mp3"; }
compare "20 min, pieces vs lame alone"

mkdir -p "$work/three60"
for i in 1 2 3; do
    ffmpeg -nostdin -loglevel error -y -i "$work/music.wav" -ss $((i * 300)) -t 60 -c:a pcm_s16le "$work/three60/$i.wav"
done
run_a() { rm -rf "$work/out"; mkdir -p "$work/out"; measure "$cli" --jobs 2 --cbr 320 -o "$work/out" "$work/three60"; }
run_b() {
    rm -rf "$work/out"; mkdir -p "$work/out"
    measure sh -c "ls '$work/three60'/*.wav | xargs -P 2 -n 1 sh '$work/lame-three.sh'"
}
printf '#!/bin/sh\nexec lame --quiet -b 320 -q 0 "$1" "%s/out/$(basename "$1" .wav).mp3"\n' "$work" >"$work/lame-three.sh"
compare "3 x 60 s, 2 jobs vs lame -P 2"

# The click track: tones with a click every 0.37 s, 10 minutes.
ffmpeg -nostdin -loglevel error -y -f lavfi -i "aevalsrc=0.3*sin(2*PI*440*t)+0.2*sin(2*PI*3100*t)+0.6*lt(mod(t\\,0.37)\\,0.001)|0.3*sin(2*PI*660*t)+0.6*lt(mod(t+0.1\\,0.37)\\,0.001):s=44100:d=600" \
    -c:a pcm_s16le "$work/clicks.wav"
f32() { ffmpeg -nostdin -v error -xerror -err_detect +crccheck+bitstream+buffer+explode -i "$1" -f f32le -c:a pcm_f32le -y "$2"; }
for source in music clicks; do
    f32 "$work/$source.wav" "$work/source.f32"
    for options in "-b 320 -q 0" "-V 2"; do
        case "$options" in
            "-b 320 -q 0") cli_options=(--cbr 320) ;;
            "-V 2") cli_options=(--vbr 2 --fast) ;;
        esac
        rm -rf "$work/out"; mkdir -p "$work/out"
        "$cli" "${cli_options[@]}" -o "$work/out" "$work/$source.wav" >/dev/null
        # shellcheck disable=SC2086
        lame --quiet $options "$work/$source.wav" "$work/out/lame.mp3"
        f32 "$work/out/$source.mp3" "$work/ours.f32"
        f32 "$work/out/lame.mp3" "$work/alone.f32"
        echo "$source, lame $options ($cores pieces):"
        "$joins" 2 "$cores" "$work/source.f32" "$work/ours.f32" "$work/alone.f32"
    done
done
rm -f "$work"/*.f32
fi

if want i; then
echo
echo "(i) $small files of 0.5 s: one corvantis-cli run against lame on the same audio as WAV"
mkdir -p "$work/small" "$work/smallwav"
make_source 0.5 2 "$work/small/0.flac"
ffmpeg -nostdin -loglevel error -y -i "$work/small/0.flac" -c:a pcm_s16le "$work/smallwav/0.wav"
for i in $(seq 1 $((small - 1))); do
    ln "$work/small/0.flac" "$work/small/$i.flac"
    ln "$work/smallwav/0.wav" "$work/smallwav/$i.wav"
done
# Per file beyond lame: the difference of the medians of the last compare.
beyond() {
    awk -v aw="$(median <"$work/aw")" -v bw="$(median <"$work/bw")" -v ac="$(median <"$work/ac")" \
        -v bc="$(median <"$work/bc")" -v n="$small" \
        'BEGIN { printf "%-34s %.2f ms wall, %.2f ms CPU per file beyond lame\n", "", (aw - bw) * 1000 / n, (ac - bc) * 1000 / n }'
}
# What the last run of corvantis-cli made: a batch that failed is quick, not fast.
made() {
    local count
    count=$(find "$work/out" -name '*.mp3' | wc -l)
    [ "$count" = "$small" ] || echo "  (corvantis-cli made $count MP3 files of $small)"
}
for cpus in all 2; do
    if [ "$cpus" = all ]; then
        pin=(); jobs=$cores; label="$cores cores, lame -P $cores"
    else
        pin=(taskset -c 0,1); jobs=2; label="taskset -c 0,1, lame -P 2"
    fi
    run_a() { rm -rf "$work/out"; mkdir -p "$work/out"; measure "${pin[@]}" "$cli" --cbr 320 -o "$work/out" "$work/small"; }
    # One lame per file straight from xargs: no shell in between.
    run_b() {
        rm -rf "$work/outb"; mkdir -p "$work/outb"
        measure "${pin[@]}" sh -c "cd '$work/smallwav' && ls | xargs -P $jobs -I{} lame --quiet -b 320 -q 0 {} '$work/outb/{}.mp3'"
    }
    compare "$label"
    beyond
    made
done
rm -rf "$work/small" "$work/smallwav" "$work/out" "$work/outb"
fi
