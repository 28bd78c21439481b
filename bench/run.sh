#!/bin/bash
# Benchmarks of corvantis-cli. Prints figures, never pass/fail.
# Commands are compared in alternating pairs (A B A B …), or rounds of
# several (A B C A B C …): each pair gives a ratio of runs made side by side,
# and the median ratio is printed with its spread (min-max), so that a noisy
# machine shows as spread rather than as a wrong figure.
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
#  (h) the joins of one long file on every core: a 20-minute source of real
#      music (the game music of the Debian package hyperrogue-music, made
#      into one WAV file) and a click track through corvantis-cli (one file:
#      its pieces on every core) and through lame alone, ours and lame
#      alone's decoded to 32-bit floats: the error against the source in
#      windows of 1152 samples at the joins against the 99.9th percentile
#      elsewhere, the signal-to-error of both and the decoded length
#      (build/tools/corvantis-bench-joins), for -b 320 -q 0 and -V 2.
#  (i) what a short file costs beyond lame: a batch of BENCH_SMALL (default
#      2000) half-second stereo FLAC files through one corvantis-cli run with
#      the default number of jobs, against lame run N at a time by hand
#      (xargs -P N, N = processor cores) on the same audio as WAV files; then
#      the same on two cores (taskset -c 0,1, N = 2). Besides the ratios it
#      prints what each file costs beyond lame, in wall and CPU milliseconds:
#      the difference of the medians spread over the files (the batch's wall
#      time, not one file's latency).
#  (j) one long file on every core, tails shared, and memory: the music of
#      (h), all with -b 320 -q 0, on the machine's cores and on two (taskset
#      -c 0,1: corvantis-cli takes its number of jobs from the cores it may
#      use; xargs and its lame processes run on the same two), in rounds of
#      alternating runs, each ratio of runs of the same round:
#      - the 20 minutes as WAV through corvantis-cli against lame alone on
#        it: wall and CPU (corvantis-cli's with its lame processes / lame's;
#        lame alone, one process on one core, runs once a round for both);
#      - the same 20 minutes as FLAC against the WAV, both through
#        corvantis-cli and so cut into the same pieces: what decoding costs
#        the pieces (they seek to their start rather than decode up to it);
#      - the 20 minutes with nine 1-minute files in one run against lame on
#        the same ten WAV files N at a time (xargs -P N, N = the cores), the
#        long one first; and corvantis-cli's wall time against the work
#        divided among the cores, taken as the CPU time of lame in the xargs
#        runs over N: measured in the same rounds (no extra runs), under the
#        same load, and counting only lame's own work, not the decoding and
#        warm-up that pieces add, so that 1.0 is where no core ever waits;
#      - three 60-second files against lame N at a time (xargs -P N);
#      then the peak memory of BENCH_LONG_MINUTES of the music as one FLAC
#      file (--cbr 320 --fast), cut into pieces on the machine's cores and on
#      two, beside --no-split: the largest process's peak resident size
#      (/usr/bin/time), the largest sum over all its processes at once, the
#      most lame processes at once and the resident size of one (sampled
#      every 0.1 s: the sum is at most the true peak).
#      A round takes about four minutes, most of it lame on the 20 minutes,
#      so (j) runs BENCH_LONG_RUNS rounds (default: BENCH_RUNS, at most 3).
#  (k) a kept library and album images: BENCH_LIBRARY (default 200) FLAC
#      files of 2 s in albums of 10, converted once with -r --existing skip;
#      then the same run again (everything skipped, no lame started: counted
#      by a stand-in lame on the PATH) against reading the folders alone
#      (find over the sources and the MP3 files, and the program's start-up,
#      corvantis-cli --version), with the default names and with a name
#      pattern that reads every source's tags; then a 60-minute image with a
#      CUE sheet of 15 tracks against the same image converted as one file
#      (its pieces on every core), on the machine's cores and on two
#      (taskset -c 0,1), --cbr 320 --fast, BENCH_LONG_RUNS rounds.
#  (l) what measuring ReplayGain costs: --replaygain measure against none in
#      alternating pairs, for one 3-minute stereo FLAC (on every core: in
#      pieces) and for an album folder of 8 files of 30 s (album values: the
#      files wait unnamed for the folder's last), on the machine's cores and
#      on two (taskset -c 0,1).
# BENCH_RUNS (default 5) pairs (rounds) each; BENCH_LONG_MINUTES (default 60);
# BENCH_SMALL: the files of (i) (default 2000);
# BENCH_ONLY: the letters of the sections to run (default: all, e.g. "h").
set -euo pipefail
cd "$(dirname "$0")/.."

cli=${CLI:-build/corvantis-cli}
runs=${BENCH_RUNS:-5}
long=${BENCH_LONG_MINUTES:-60}
long_runs=${BENCH_LONG_RUNS:-$((runs < 3 ? runs : 3))}
many=${BENCH_MANY:-10000}
small=${BENCH_SMALL:-2000}
library=${BENCH_LIBRARY:-200}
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

# The peak memory of a command and its processes: "largest sum lames each":
# the peak resident size of its largest process (KiB; /usr/bin/time, exact),
# the largest sum of the resident sizes of all its processes at once (KiB;
# seen in samples every 0.1 s, so at most the true peak, which a short peak
# at the end may pass), the most lame processes seen at once and the largest
# resident size of one of them (KiB).
peak_memory() { # command...
    /usr/bin/time -f %M -o "$work/peak" "$@" >/dev/null 2>&1 &
    local pid=$! most=0 lames=0 each=0 sum count one
    while kill -0 "$pid" 2>/dev/null; do
        read -r sum count one < <(ps -e -o pid=,ppid=,rss=,comm= | awk -v root="$pid" '
            { parent[$1] = $2; rss[$1] = $3; name[$1] = $4 }
            END {
                for (p in parent) {
                    q = parent[p]
                    while (q + 0 > 1 && q + 0 != root + 0 && (q in parent)) q = parent[q]
                    if (q + 0 != root + 0) continue
                    sum += rss[p]
                    if (name[p] == "lame") { n++; if (rss[p] > one) one = rss[p] }
                }
                printf "%d %d %d\n", sum, n, one
            }')
        [ "$sum" -gt "$most" ] && most=$sum
        [ "$count" -gt "$lames" ] && lames=$count
        [ "$one" -gt "$each" ] && each=$one
        sleep 0.1
    done
    wait "$pid" || echo "  (the command failed)" >&2
    echo "$(tail -n 1 "$work/peak") $most $lames $each"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
spread() { sort -g | awk 'NR == 1 { lo = $1 } { hi = $1 } END { printf "%.3f-%.3f", lo, hi }'; }

# Rounds of several commands given as shell functions (each prepares its own
# output and prints what measure prints): each round runs every command once,
# in the order given, so that commands measured against each other alternate
# (A B A B …). The times stay in $work/wall.NAME and $work/cpu.NAME, one line
# a round, for report.
rounds() { # function...
    local name
    for name in "$@"; do : >"$work/wall.$name"; : >"$work/cpu.$name"; done
    for _ in $(seq "$runs"); do
        for name in "$@"; do
            "$name" >"$work/last"
            awk '{ print $1 }' "$work/last" >>"$work/wall.$name"
            awk '{ print $2 }' "$work/last" >>"$work/cpu.$name"
        done
    done
}

# The ratios a/b of the same rounds, one a line, of wall or CPU time.
round_ratios() { # wall|cpu a b
    paste "$work/$1.$2" "$work/$1.$3" | awk '{ printf "%.4f\n", ($2 > 0 ? $1 / $2 : 0) }'
}

# What the last rounds say of function a against b: the medians of both and
# the median ratio a/b of wall time with its spread, then of CPU time.
report() { # label a b
    printf '%-34s wall %7.3f s vs %7.3f s  ratio %.3f (%s)   cpu %7.3f s vs %7.3f s  ratio %.3f\n' "$1" \
        "$(median <"$work/wall.$2")" "$(median <"$work/wall.$3")" \
        "$(round_ratios wall "$2" "$3" | median)" "$(round_ratios wall "$2" "$3" | spread)" \
        "$(median <"$work/cpu.$2")" "$(median <"$work/cpu.$3")" "$(round_ratios cpu "$2" "$3" | median)"
}

# Alternating pairs of two commands given as shell functions run_a and
# run_b: prints what report prints of a against b.
compare() { # label
    rounds run_a run_b
    report "$1" run_a run_b
}

# The 20 minutes of real music of (h) and (j): the game music of the Debian
# package hyperrogue-music, the tracks FFmpeg reads one after the other, as
# one WAV file of 44.1 kHz 16-bit stereo, made once per run.
music_wav() {
    [ -s "$work/music.wav" ] && return
    local music=/usr/share/hyperrogue/music track inputs=() filters="" n=0 i
    [ -d "$music" ] || { echo "the game music is missing: apt-get install hyperrogue-music" >&2; exit 1; }
    for track in "$music"/*.ogg; do
        ffprobe -v error "$track" >/dev/null 2>&1 || continue
        inputs+=(-i "$track"); filters+="[$n:a]aresample=44100,aformat=sample_fmts=fltp:channel_layouts=stereo[a$n];"; n=$((n + 1))
    done
    for i in $(seq 0 $((n - 1))); do filters+="[a$i]"; done
    ffmpeg -nostdin -loglevel error -y "${inputs[@]}" -filter_complex "${filters}concat=n=$n:v=0:a=1,atrim=end=1200[out]" \
        -map "[out]" -c:a pcm_s16le "$work/music.wav"
    echo "source: $n tracks, $(ffprobe -v error -show_entries format=duration -of csv=p=0 "$work/music.wav") s of music"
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
echo "(h) the joins of one long file on every core ($cores pieces)"
music_wav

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
    awk -v aw="$(median <"$work/wall.run_a")" -v bw="$(median <"$work/wall.run_b")" \
        -v ac="$(median <"$work/cpu.run_a")" -v bc="$(median <"$work/cpu.run_b")" -v n="$small" \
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

if want j; then
echo
echo "(j) one long file on every core, tails shared, and memory (lame -b 320 -q 0, $long_runs rounds each)"
music_wav
mkdir -p "$work/flac" "$work/tails" "$work/three60"
ffmpeg -nostdin -loglevel error -y -i "$work/music.wav" -c:a flac "$work/flac/music.flac"
# The batch with a long tail: the 20 minutes first (names sort so), then
# nine minutes from other places of the music.
ln "$work/music.wav" "$work/tails/00-long.wav"
for i in 1 2 3 4 5 6 7 8 9; do
    ffmpeg -nostdin -loglevel error -y -i "$work/music.wav" -ss $((i * 120)) -t 60 -c:a pcm_s16le "$work/tails/0$i.wav"
done
for i in 1 2 3; do
    ffmpeg -nostdin -loglevel error -y -i "$work/music.wav" -ss $((i * 300)) -t 60 -c:a pcm_s16le "$work/three60/$i.wav"
done
# One corvantis-cli run (pinned by the array pin) that should make `count`
# MP3 files: what measure prints, and a word when it made fewer (a run that
# failed is quick, not fast).
ours() { # count source...
    local count=$1 made; shift
    rm -rf "$work/out"; mkdir -p "$work/out"
    measure "${pin[@]}" "$cli" --cbr 320 -o "$work/out" "$@"
    made=$(find "$work/out" -name '*.mp3' | wc -l)
    [ "$made" = "$count" ] || echo "  (corvantis-cli made $made MP3 files of $count)" >&2
}
# lame on every WAV of a folder, n at a time, straight from xargs.
lames() { # folder
    rm -rf "$work/outb"; mkdir -p "$work/outb"
    measure "${pin[@]}" sh -c "cd '$1' && ls | xargs -P $n -I{} lame --quiet -b 320 -q 0 {} '$work/outb/{}.mp3'"
}
two="taskset -c 0,1"
saved_runs=$runs; runs=$long_runs
# lame alone is one process on one core whether pinned or not: one run of it
# a round serves both.
pin=(); all_wav() { ours 1 "$work/music.wav"; }; all_flac() { ours 1 "$work/flac/music.flac"; }
two_wav() { local pin=(taskset -c 0,1); ours 1 "$work/music.wav"; }
two_flac() { local pin=(taskset -c 0,1); ours 1 "$work/flac/music.flac"; }
alone() { rm -rf "$work/outb"; mkdir -p "$work/outb"; measure lame --quiet -b 320 -q 0 "$work/music.wav" "$work/outb/lame.mp3"; }
rounds all_wav all_flac two_wav two_flac alone
report "20 min WAV vs lame alone, $cores cores" all_wav alone
report "  the same, $two" two_wav alone
report "20 min FLAC vs the WAV, $cores cores" all_flac all_wav
report "  the same, $two" two_flac two_wav
for cpus in all 2; do
    if [ "$cpus" = all ]; then
        pin=(); n=$cores; echo "on the machine's $cores cores:"
    else
        pin=(taskset -c 0,1); n=2; echo "on two cores ($two):"
    fi
    ten() { ours 10 "$work/tails"; }
    ten_lames() { lames "$work/tails"; }
    rounds ten ten_lames
    report "20 min + 9 x 1 min vs lame -P $n" ten ten_lames
    # The work divided among the cores: lame's CPU time in the same rounds
    # over n, what the ten files take when no core ever waits.
    awk -v ours="$(median <"$work/wall.ten")" -v work="$(median <"$work/cpu.ten_lames")" -v n="$n" \
        'BEGIN { printf "%-34s wall %7.3f s vs %7.3f s (lame CPU / %d)  ratio %.3f\n", "  against the work over " n " cores", ours, work / n, n, ours * n / work }'
    three() { ours 3 "$work/three60"; }
    three_lames() { lames "$work/three60"; }
    rounds three three_lames
    report "3 x 60 s vs lame -P $n" three three_lames
done
runs=$saved_runs

echo "peak memory, $long minutes of the music as FLAC (--cbr 320 --fast):"
rm -rf "$work/tails" "$work/three60" "$work/out" "$work/outb"
ffmpeg -nostdin -loglevel error -y -stream_loop $(((long + 19) / 20 - 1)) -i "$work/music.wav" -t $((long * 60)) \
    -c:a flac "$work/flac/long.flac"
printf '%-34s %14s %18s %14s %16s\n' "" "largest (MiB)" "all at once (MiB)" "lame at once" "one lame (MiB)"
for run in split-all split-2 no-split; do
    case "$run" in
        split-all) pin=(); how=--split; label="--split, $cores cores" ;;
        split-2) pin=(taskset -c 0,1); how=--split; label="--split, $two" ;;
        # One encoder whatever the cores: once is enough.
        no-split) pin=(); how=--no-split; label="--no-split" ;;
    esac
    rm -rf "$work/out"; mkdir -p "$work/out"
    peak_memory "${pin[@]}" "$cli" --cbr 320 --fast "$how" -o "$work/out" "$work/flac/long.flac" |
        awk -v label="$label" '{ printf "%-34s %14.1f %18.1f %14d %16.1f\n", label, $1 / 1024, $2 / 1024, $3, $4 / 1024 }'
    [ "$(find "$work/out" -name '*.mp3' | wc -l)" = 1 ] || echo "  (corvantis-cli made no MP3 file)"
done
rm -rf "$work/flac" "$work/out"
fi

if want k; then
echo "(k) a kept library ($library files) run again with --existing skip, and a 60-minute album image:"
mkdir -p "$work/lib/src" "$work/tools"
make_source 2 2 "$work/lib/one.flac"
for i in $(seq "$library"); do
    album="$work/lib/src/Artist $(( (i - 1) / 10 ))/Album"
    mkdir -p "$album"
    ffmpeg -nostdin -loglevel error -y -i "$work/lib/one.flac" -c copy -metadata "title=Song $i" \
        -metadata "track=$(( (i - 1) % 10 + 1 ))" -metadata "album=Album $(( (i - 1) / 10 ))" \
        -metadata "artist=Artist $(( (i - 1) / 10 ))" "$album/$(printf %02d $(( (i - 1) % 10 + 1 ))).flac"
done
# A lame that counts its starts, then runs the real one.
printf '#!/bin/sh\necho started >> "%s"\nexec %s "$@"\n' "$work/lame.starts" "$(command -v lame)" >"$work/tools/lame"
chmod +x "$work/tools/lame"
for naming in default pattern; do
    # (not "name": rounds() has a local of that name, which bash's dynamic scope would show run_a)
    if [ "$naming" = default ]; then pattern=(); else pattern=(--name '{albumartist}/{album}/{track} {title}'); fi
    rm -rf "$work/lib/out"
    "$cli" -r --existing skip "${pattern[@]}" -o "$work/lib/out" "$work/lib/src" >/dev/null
    : >"$work/lame.starts"
    run_a() { PATH="$work/tools:$PATH" measure "$cli" -r --existing skip "${pattern[@]}" -o "$work/lib/out" "$work/lib/src"; }
    run_b() { measure sh -c "'$cli' --version >/dev/null; find '$work/lib/src' '$work/lib/out' -type f >/dev/null"; }
    compare "skip rerun ($naming names) vs reading"
    starts=$(wc -l <"$work/lame.starts")
    echo "  lame started $starts times in the reruns; $(find "$work/lib/out" -name '*.mp3' | wc -l) MP3 files"
done
rm -rf "$work/lib"

# The image: the music of (h) looped to 60 minutes, and a sheet of 15 tracks
# of 4 minutes, each starting a few CD frames off the second.
music_wav
mkdir -p "$work/cd"
ffmpeg -nostdin -loglevel error -y -stream_loop 2 -i "$work/music.wav" -t 3600 -c:a flac "$work/cd/album.flac"
{
    echo 'PERFORMER "Bench"'; echo 'TITLE "Image"'; echo 'FILE "album.flac" WAVE'
    for t in $(seq 15); do
        printf '  TRACK %02d AUDIO\n    TITLE "Track %d"\n    INDEX 01 %02d:00:%02d\n' "$t" "$t" $(( (t - 1) * 4 )) $(( t == 1 ? 0 : t * 3 ))
    done
} >"$work/cd/album.cue"
saved_runs=$runs; runs=$long_runs
image() { # count source
    rm -rf "$work/out"; mkdir -p "$work/out"
    measure "${pin[@]}" "$cli" --cbr 320 --fast -o "$work/out" "$2"
    [ "$(find "$work/out" -name '*.mp3' | wc -l)" = "$1" ] || echo "  (corvantis-cli made too few MP3 files)" >&2
}
for cpus in all 2; do
    if [ "$cpus" = all ]; then pin=(); where="$cores cores"; else pin=(taskset -c 0,1); where="taskset -c 0,1"; fi
    run_a() { image 15 "$work/cd/album.cue"; }
    run_b() { image 1 "$work/cd/album.flac"; }
    compare "15 tracks vs the whole image, $where"
done
runs=$saved_runs
rm -rf "$work/cd" "$work/out"
fi

if want l; then
echo "(l) ReplayGain measured while converting: --replaygain measure vs none"
[ -s "$work/three.flac" ] || make_source 180 2 "$work/three.flac"
mkdir -p "$work/album"
for i in 1 2 3 4 5 6 7 8; do make_source 30 2 "$work/album/$i.flac"; done
for cpus in all 2; do
    if [ "$cpus" = all ]; then pin=(); where="$cores cores"; else pin=(taskset -c 0,1); where="taskset -c 0,1"; fi
    for source in "$work/three.flac" "$work/album"; do
        run_a() { rm -rf "$work/out"; mkdir -p "$work/out"; measure "${pin[@]}" "$cli" --cbr 320 --replaygain measure -o "$work/out" "$source"; }
        run_b() { rm -rf "$work/out"; mkdir -p "$work/out"; measure "${pin[@]}" "$cli" --cbr 320 --replaygain none -o "$work/out" "$source"; }
        if [ "$source" = "$work/album" ]; then what="album of 8 x 30 s"; else what="3-minute FLAC"; fi
        compare "$what, $where"
    done
done
rm -rf "$work/album" "$work/out"
fi
