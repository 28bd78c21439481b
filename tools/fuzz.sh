#!/bin/sh
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each for a
# bounded time (FUZZ_SECONDS, default 30). Stops at the first crash it finds.
#
# Each target starts from its corpus in build-fuzz/corpus/ plus seeds made
# here (real ffmpeg output, small tagged files, a MIDI song), and uses the
# dictionary fuzz/<target>.dict when there is one.
set -eu
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-30}
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCORVANTIS_FUZZ=ON -DCORVANTIS_TESTS=OFF >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target corvantis_fuzzers

seeds=build-fuzz/seeds
media=$seeds/media

# ffmpeg's console output while it converts as the program runs it, and when
# it fails; the media are made from lavfi sources.
ffmpeg_output_seeds() {
    out=$seeds/FuzzFFmpegOutput
    mkdir -p "$out"
    ffmpeg -hide_banner -loglevel error -y -f lavfi -i sine=frequency=440:duration=2 "$media/tone.wav"
    ffmpeg -hide_banner -loglevel error -y -f lavfi -i testsrc=duration=1:size=64x48:rate=10 \
        -f lavfi -i sine=duration=1 -shortest "$media/clip.mkv"
    ffmpeg -y -i "$media/tone.wav" -vn -ab 128k "$media/out.mp3" 2>"$out/cbr.txt" || true
    ffmpeg -y -i "$media/tone.wav" -vn -aq 4 "$media/out.mp3" 2>"$out/vbr.txt" || true
    ffmpeg -y -stats_period 0.05 -i "$media/clip.mkv" -vn -ab 320k "$media/out.mp3" 2>"$out/video.txt" || true
    ffmpeg -nostats -progress pipe:1 -stats_period 0.05 -y -i "$media/clip.mkv" -vn -ab 320k -f mp3 "$media/out.mp3" \
        >"$out/progress.txt" 2>/dev/null || true
    ffmpeg -y -f lavfi -i sine=duration=1 -vn -ab 128k "$media/out.mp3" 2>"$out/no-duration.txt" || true
    ffmpeg -y -i "$media/missing.wav" -vn -ab 128k "$media/out.mp3" 2>"$out/missing.txt" || true
}

# Small MP3 files with an ID3v2 tag of each version and an ID3v1 block, and an
# AIFF file with an "ID3 " chunk. The ID3v2 parser gets the MP3 files (they
# begin with their tag), the ID3v1 parser their last 128 bytes.
tag_seeds() {
    mkdir -p "$seeds/FuzzTagBlocks" "$seeds/FuzzID3v2" "$seeds/FuzzID3v1"
    for version in 3 4; do
        ffmpeg -hide_banner -loglevel error -y -f lavfi -i sine=duration=0.1 -c:a libmp3lame \
            -id3v2_version "$version" -write_id3v1 1 -metadata title=Song -metadata artist=Artist \
            -metadata album=Album -metadata date=2001 -metadata track=3/12 -metadata comment=Note \
            "$seeds/FuzzTagBlocks/v2$version.mp3"
        cp "$seeds/FuzzTagBlocks/v2$version.mp3" "$seeds/FuzzID3v2/"
        tail -c 128 "$seeds/FuzzTagBlocks/v2$version.mp3" >"$seeds/FuzzID3v1/v1-of-v2$version"
    done
    ffmpeg -hide_banner -loglevel error -y -f lavfi -i sine=duration=0.05 -c:a pcm_s16be \
        -write_id3v2 1 -metadata title=Song -metadata artist=Artist "$seeds/FuzzTagBlocks/tagged.aiff"
}

# Short MP3 files as lame and ffmpeg write them, their header frame and its
# LAME extension included: CBR, VBR and mono from lame, CBR from ffmpeg.
mp3_frames_seeds() {
    out=$seeds/FuzzMp3Frames
    mkdir -p "$out"
    ffmpeg -hide_banner -loglevel error -y -f lavfi -i sine=frequency=440:duration=0.2 -ac 2 "$media/short.wav"
    ffmpeg -hide_banner -loglevel error -y -f lavfi -i sine=frequency=440:duration=0.2 -ac 1 -ar 22050 \
        "$media/short-mono.wav"
    ffmpeg -hide_banner -loglevel error -y -i "$media/short.wav" -ab 128k "$out/ffmpeg-cbr.mp3"
    command -v lame >/dev/null 2>&1 || return 0
    lame --silent -b 320 --cbr "$media/short.wav" "$out/lame-cbr.mp3"
    lame --silent -V 2 "$media/short.wav" "$out/lame-vbr.mp3"
    lame --silent -V 4 "$media/short-mono.wav" "$out/lame-mono.mp3"
}

# The MP3 frames target takes lame's files as frames; the join target three
# pieces of one tone lame wrote apart, each after the first starting 8
# frames before its cut (B at frame 12, cut at 20; C at 24, cut at 32), each
# but the last running 4 frames past the next cut, behind the bytes that say
# so (3 pieces, CBR or VBR, the places, the bytes of A and of B).
mp3_join_seeds() {
    command -v lame >/dev/null 2>&1 || return 0
    mkdir -p "$seeds/FuzzMp3MainData" "$seeds/FuzzMp3Join"
    cp "$seeds"/FuzzMp3Frames/lame-*.mp3 "$seeds/FuzzMp3MainData/"
    ffmpeg -hide_banner -loglevel error -y -f lavfi -i "sine=frequency=440:duration=1.2" -ac 2 "$media/tone-join.wav"
    ffmpeg -hide_banner -loglevel error -y -i "$media/tone-join.wav" \
        -af atrim=end_sample=$((24 * 1152)) "$media/piece-a.wav"
    ffmpeg -hide_banner -loglevel error -y -i "$media/tone-join.wav" \
        -af atrim=start_sample=$((12 * 1152)):end_sample=$((36 * 1152)) "$media/piece-b.wav"
    ffmpeg -hide_banner -loglevel error -y -i "$media/tone-join.wav" \
        -af atrim=start_sample=$((24 * 1152)) "$media/piece-c.wav"
    for mode in cbr vbr; do
        if [ "$mode" = cbr ]; then options="-b 128 --cbr"; flag='\001'; else options="-V 2"; flag='\202'; fi
        for piece in a b c; do
            # shellcheck disable=SC2086
            lame --silent $options "$media/piece-$piece.wav" "$media/piece-$piece.mp3"
        done
        {
            printf "$flag\014\010\014\010"
            for piece in a b; do
                size=$(stat -c %s "$media/piece-$piece.mp3")
                printf "$(printf '\\%03o\\%03o\\%03o\\%03o' $((size >> 24 & 255)) $((size >> 16 & 255)) \
                    $((size >> 8 & 255)) $((size & 255)))"
            done
            cat "$media/piece-a.mp3" "$media/piece-b.mp3" "$media/piece-c.mp3"
        } >"$seeds/FuzzMp3Join/$mode.bin"
    done
}

# A format 1 song of two tracks: a tempo change, notes with running status,
# a text event and the end of each track.
midi_seeds() {
    mkdir -p "$seeds/FuzzMidiDuration"
    {
        printf 'MThd\0\0\0\6\0\1\0\2\0\140'             # format 1, 2 tracks, 96 ticks
        printf 'MTrk\0\0\0\24\0\377\121\3\7\241\40'     # tempo 500000
        printf '\0\377\1\4Song\201\0\377\57\0'          # text, end of track
        printf 'MTrk\0\0\0\22\0\220\74\100\140\74\0'    # note on, running status
        printf '\0\76\100\140\200\76\0\0\377\57\0'      # note off, end of track
    } >"$seeds/FuzzMidiDuration/two-tracks.mid"
}

# Small images of each kind the picture parsers know, alone and inside an MP3
# file's ID3v2 tag.
picture_seeds() {
    mkdir -p "$seeds/FuzzPictures"
    command -v ffmpeg >/dev/null 2>&1 || return 0
    for kind in png jpg gif bmp; do
        ffmpeg -hide_banner -loglevel error -y -f lavfi -i color=red:size=8x6 -frames:v 1 \
            "$seeds/FuzzPictures/image.$kind"
    done
    ffmpeg -hide_banner -loglevel error -y -f lavfi -i sine=duration=0.05 -i "$seeds/FuzzPictures/image.png" \
        -map 0 -map 1 -c:a libmp3lame -id3v2_version 3 -disposition:v attached_pic "$media/cover.mp3"
    head -c 4096 "$media/cover.mp3" >"$seeds/FuzzPictures/apic.id3"
}

# Short files of the kinds users convert most, with a little damage in a
# copy of each, for the decoder's damage accounting.
decoder_seeds() {
    out=$seeds/FuzzDecoder
    mkdir -p "$out"
    for kind in wav flac mp3 ogg m4a; do
        ffmpeg -hide_banner -loglevel error -y -f lavfi -i sine=duration=0.3 -ac 2 "$out/tone.$kind"
        cp "$out/tone.$kind" "$out/damaged.$kind"
        size=$(stat -c %s "$out/damaged.$kind")
        printf 'damage damage damage damage' |
            dd of="$out/damaged.$kind" bs=1 seek=$((size / 2)) conv=notrunc status=none
    done
}

mkdir -p "$media" build-fuzz/corpus
if command -v ffmpeg >/dev/null 2>&1; then
    ffmpeg_output_seeds
    tag_seeds
    decoder_seeds
    mp3_frames_seeds
    mp3_join_seeds
else
    echo "ffmpeg not found: the ffmpeg, tag and MP3 frame targets start without seeds"
fi
midi_seeds
picture_seeds

for target in build-fuzz/fuzz/Fuzz*; do
    [ -f "$target" ] && [ -x "$target" ] || continue
    name=$(basename "$target")
    corpus=build-fuzz/corpus/$name
    mkdir -p "$corpus"
    set -- "$corpus"
    [ -d "$seeds/$name" ] && set -- "$@" "$seeds/$name"
    dict=
    [ -f "fuzz/$name.dict" ] && dict=-dict=fuzz/$name.dict
    echo "== $name ($seconds s)"
    "$target" -max_total_time="$seconds" -max_len=65536 -print_final_stats=1 \
        -artifact_prefix="build-fuzz/$name-" ${dict:+"$dict"} "$@"
done
