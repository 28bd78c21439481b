#!/bin/bash
# Checks of what the Debian package ships, run by CTest:
#   packaging_checks.sh desktop    SOURCE_DIR
#   packaging_checks.sh metainfo   SOURCE_DIR VERSION
#   packaging_checks.sh manpages   SOURCE_DIR CLI_PROGRAM
#   packaging_checks.sh completion SOURCE_DIR CLI_PROGRAM
#   packaging_checks.sh package    SOURCE_DIR VERSION BUILD_DIR SCRATCH_DIR
# The options and file types are taken from 'corvantis-cli --help', so that a
# new option or type that the manual page or the completion misses fails here;
# the languages from translations/corvantis_*.ts, so that a new translation
# that the desktop entry, the AppStream entry or the manual pages miss fails.
set -u

failures=0
fail()
{
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

finish()
{
    if ((failures > 0)); then
        echo "$failures check(s) failed" >&2
        exit 1
    fi
    echo "all checks passed"
    exit 0
}

# Every option of the help text, one a line: "-o", "--output", ..., "--".
help_options()
{
    "$1" --help | awk '
        /^Options/ { inside = 1; next }
        inside && /^$/ { inside = 0 }
        inside && /^  -/ {
            split(substr($0, 3), parts, "  ")
            n = split(parts[1], words, " ")
            for (i = 1; i <= n; i++)
                if (words[i] ~ /^-/) { sub(/,$/, "", words[i]); print words[i] }
        }' | sort -u
}

# Every supported file type of the help text, one a line, without the dot.
help_types()
{
    "$1" --help | awk '
        /^Supported files:/ { inside = 1 }
        inside && /^$/ { inside = 0 }
        inside { print }' | grep -oE '(^| )\.[0-9a-z]+' | tr -d ' .' | sort -u
}

# Every language the program is translated into, one a line: "de", "pt_BR", ...
translated_languages()
{
    local ts
    for ts in "$1"/translations/corvantis_*.ts; do
        ts=${ts##*/corvantis_}
        echo "${ts%.ts}"
    done | sort
}

# The manual pages, as in packaging/: corvantis.1 corvantis-cli.1.
MAN_PAGES=(corvantis.1 corvantis-cli.1)

check_desktop()
{
    local source_dir=$1
    local file=$source_dir/packaging/corvantis.desktop
    desktop-file-validate "$file" || fail "desktop-file-validate"
    local language key
    while read -r language; do
        for key in Name GenericName Comment Keywords; do
            grep -q "^$key\[$language\]=." "$file" || fail "corvantis.desktop has no $key[$language]"
        done
    done < <(translated_languages "$source_dir")
    # A translated key names a language of the program (pt_BR, not pt-BR).
    local named
    named=$(grep -o '^[A-Za-z][A-Za-z]*\[[^]]*\]=' "$file" | sed 's/.*\[\(.*\)\]=/\1/' | sort -u)
    [[ $named == "$(translated_languages "$source_dir")" ]] \
        || fail "corvantis.desktop is translated into other languages than the program:"$'\n'"$(diff <(translated_languages "$source_dir") <(echo "$named"))"
}

check_metainfo()
{
    local source_dir=$1 version=$2
    local file=$source_dir/packaging/com.veltrane.corvantis.metainfo.xml
    appstreamcli validate --no-net "$file" || fail "appstreamcli validate"
    # The entry names the desktop file that the package installs.
    local launchable
    launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$file")
    [[ -f $source_dir/packaging/$launchable ]] || fail "metainfo launches '$launchable', which packaging/ lacks"
    # The newest release is the one being packaged, as is the change log's.
    local release
    release=$(grep -o '<release version="[^"]*"' "$file" | head -n 1 | cut -d'"' -f2)
    [[ $release == "$version" ]] || fail "metainfo's newest release is '$release', the program is $version"
    local logged
    logged=$(dpkg-parsechangelog -l "$source_dir/packaging/changelog" -S Version)
    [[ $logged == "$version" ]] || fail "packaging/changelog's newest version is '$logged', the program is $version"
    # Free software under the GPL, version 2 or later, said alike everywhere.
    grep -q '<project_license>GPL-2.0-or-later</project_license>' "$file" || fail "metainfo's licence is not GPL-2.0-or-later"
    local copyright=$source_dir/packaging/copyright
    grep -qx 'License: GPL-2+' "$copyright" || fail "packaging/copyright names no GPL-2+ licence"
    grep -qx 'Files: \*' "$copyright" || fail "packaging/copyright has no paragraph for every file"
    cmp -s "$source_dir/COPYING" /usr/share/common-licenses/GPL-2 || fail "COPYING is not the text of the GPL, version 2"
    # Each language of the program has the name and the summary, and is
    # listed among the entry's languages; no text is in another language.
    local languages language
    languages=$(translated_languages "$source_dir")
    while read -r language; do
        grep -q "<name xml:lang=\"$language\">[^<]" "$file" || fail "metainfo has no name in '$language'"
        grep -q "<summary xml:lang=\"$language\">[^<]" "$file" || fail "metainfo has no summary in '$language'"
        grep -q "<lang percentage=\"[0-9]*\">$language</lang>" "$file" || fail "metainfo's languages lack '$language'"
    done <<<"$languages"
    local named
    named=$(grep -o 'xml:lang="[^"]*"' "$file" | cut -d'"' -f2 | sort -u)
    [[ $named == "$languages" ]] \
        || fail "metainfo is translated into other languages than the program:"$'\n'"$(diff <(echo "$languages") <(echo "$named"))"
}

check_manpages()
{
    local source_dir=$1 cli=$2
    local page warnings
    for page in corvantis.1 corvantis-cli.1; do
        warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$source_dir/packaging/$page" 2>&1 >/dev/null)
        [[ -z $warnings ]] || fail "$page: $warnings"
    done
    local text type
    text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$source_dir/packaging/corvantis-cli.1" 2>/dev/null)
    # The options described, each at the head of its paragraph in OPTIONS:
    # "-o, --output DIR", "--auto", ...
    local described expected
    described=$(awk '
        /^OPTIONS/ { inside = 1; next }
        /^[A-Z]/ { inside = 0 }
        inside && /^       -/ {
            n = split($0, words, " ")
            for (i = 1; i <= n && words[i] ~ /^-/; i++) { sub(/,$/, "", words[i]); print words[i] }
        }' <<<"$text" | sort -u)
    expected=$(help_options "$cli")
    [[ $described == "$expected" ]] \
        || fail "corvantis-cli.1 describes other options than --help:"$'\n'"$(diff <(echo "$expected") <(echo "$described"))"
    while read -r type; do
        grep -qE -- "(^| )\.$type([ .,]|$)" <<<"$text" || fail "corvantis-cli.1 does not name the type .$type"
    done < <(help_types "$cli")
    "$cli" --version | grep -q 'GPL version 2 or later' || fail "corvantis-cli --version names no licence"
    for page in corvantis.1 corvantis-cli.1; do
        grep -q 'GNU General Public License' "$source_dir/packaging/$page" || fail "$page names no licence"
    done
    check_translated_manpages "$source_dir"
}

# Each language of the program has both pages, in UTF-8, rendered without a
# warning, with a NAME line that whatis reads and its own text in it, and
# pointing to the English page for the whole reference.
check_translated_manpages()
{
    local source_dir=$1
    local language page file warnings whatis english
    while read -r language; do
        for page in "${MAN_PAGES[@]}"; do
            file=$source_dir/packaging/man/$language/$page
            [[ -f $file ]] || { fail "there is no man/$language/$page"; continue; }
            iconv -f UTF-8 -t UTF-8 "$file" >/dev/null 2>&1 || fail "man/$language/$page is not UTF-8"
            warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$file" 2>&1 >/dev/null)
            [[ -z $warnings ]] || fail "man/$language/$page: $warnings"
            whatis=$(lexgrog "$file" 2>/dev/null | sed -n 's/^[^:]*: "\(.*\)"$/\1/p')
            english=$(lexgrog "$source_dir/packaging/$page" 2>/dev/null | sed -n 's/^[^:]*: "\(.*\)"$/\1/p')
            [[ $whatis == "${page%.1} - "?* ]] || fail "man/$language/$page: whatis reads '$whatis'"
            [[ $whatis != "$english" ]] || fail "man/$language/$page: the NAME line is the English one"
            LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$file" 2>/dev/null | grep -qE -- "man -L en ${page%.1}([^-a-z]|$)" \
                || fail "man/$language/$page does not point to 'man -L en ${page%.1}'"
        done
    done < <(translated_languages "$source_dir")
}

# Runs the completion function on the command line "$@" (the last word is the
# one being completed) and prints what it offers, one a line.
complete_words()
{
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE="${COMP_WORDS[*]}"
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    _corvantis_cli corvantis-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    ((${#COMPREPLY[@]} == 0)) || printf '%s\n' "${COMPREPLY[@]}"
}

check_completion()
{
    local source_dir=$1 cli=$2
    # shellcheck disable=SC1091
    source /usr/share/bash-completion/bash_completion || { fail "bash-completion is not installed"; return; }
    # shellcheck disable=SC1091
    source "$source_dir/packaging/corvantis-cli.bash-completion"

    local offered expected
    offered=$(complete_words corvantis-cli - | sort -u)
    expected=$(help_options "$cli")
    [[ $offered == "$expected" ]] || fail "options offered differ from --help:"$'\n'"$(diff <(echo "$expected") <(echo "$offered"))"

    # The file types offered are exactly the supported ones.
    local pattern
    pattern=$(sed -n "s/^ *local types='\(.*\)'$/\1/p" "$source_dir/packaging/corvantis-cli.bash-completion")
    offered=$(tr '|' '\n' <<<"$pattern" | sort -u)
    expected=$(help_types "$cli")
    [[ $offered == "$expected" ]] || fail "file types offered differ from --help:"$'\n'"$(diff <(echo "$expected") <(echo "$offered"))"

    local scratch
    scratch=$(mktemp -d) || { fail "mktemp"; return; }
    mkdir "$scratch/Music" "$scratch/Mixes"
    touch "$scratch/Mix tape.flac" "$scratch/MIX.WAV" "$scratch/mix.txt"
    (
        cd "$scratch" || exit 1
        local result=0
        offered=$(complete_words corvantis-cli Mi | sort)
        [[ $offered == $'Mix tape.flac\nMixes' ]] || { echo "FAILED: files for 'Mi': $offered" >&2; result=1; }
        offered=$(complete_words corvantis-cli M | sort)
        [[ $offered == $'MIX.WAV\nMix tape.flac\nMixes\nMusic' ]] || { echo "FAILED: files for 'M': $offered" >&2; result=1; }
        offered=$(complete_words corvantis-cli -o M | sort)
        [[ $offered == $'Mixes\nMusic' ]] || { echo "FAILED: folders for '-o M': $offered" >&2; result=1; }
        offered=$(complete_words corvantis-cli --output=M | sort)
        [[ $offered == $'Mixes\nMusic' ]] || { echo "FAILED: folders for '--output=M': $offered" >&2; result=1; }
        offered=$(complete_words corvantis-cli -- -r Mi | sort)
        [[ $offered == $'Mix tape.flac\nMixes' ]] || { echo "FAILED: files after '--': $offered" >&2; result=1; }
        offered=$(complete_words corvantis-cli --cbr 19 | sort)
        [[ $offered == 192 ]] || { echo "FAILED: bitrates for '19': $offered" >&2; result=1; }
        exit $result
    ) || failures=$((failures + 1))
    rm -rf "$scratch"
}

check_package()
{
    local source_dir=$1 version=$2 build_dir=$3 scratch=$4
    rm -rf "$scratch"
    mkdir -p "$scratch"
    if ! "${CPACK:-cpack}" --config "$build_dir/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1; then
        cat "$scratch/cpack.log" >&2
        fail "cpack"
        return
    fi
    local deb
    deb=$scratch/corvantis_${version}_$(dpkg --print-architecture).deb
    [[ -f $deb ]] || { fail "no package $deb"; ls "$scratch" >&2; return; }
    # Made again a moment later from the same build, the package is the same
    # to the byte: its files bear SOURCE_DATE_EPOCH's time, not the build's.
    mkdir -p "$scratch/again"
    sleep 1
    if "${CPACK:-cpack}" --config "$build_dir/CPackConfig.cmake" -B "$scratch/again" >"$scratch/again.log" 2>&1; then
        cmp -s "$deb" "$scratch/again/$(basename "$deb")" || fail "two packages of one build differ"
    else
        fail "cpack, again"
    fi

    local field value
    for field in "Package=corvantis" "Version=$version" "Section=sound"; do
        value=$(dpkg-deb -f "$deb" "${field%%=*}")
        [[ $value == "${field#*=}" ]] || fail "${field%%=*} is '$value', not '${field#*=}'"
    done
    local depends
    depends=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/^ *//; s/ *$//')
    # What the programs use without linking it, as written in CMakeLists.txt ...
    local needed
    for needed in lame ffmpeg libfluidsynth3 "timgm6mb-soundfont | fluid-soundfont-gm"; do
        grep -qxF -- "$needed" <<<"$depends" || fail "Depends lacks '$needed': $(dpkg-deb -f "$deb" Depends)"
    done
    # ... and what the library scan found.
    for needed in libqt6core6 libqt6widgets6; do
        grep -q -- "^$needed " <<<"$depends" || fail "Depends lacks '$needed' from the library scan"
    done

    local contents
    contents=$(dpkg-deb -c "$deb" | awk '{ print $NF }' | sed 's:^\./:/:')
    local path size
    for path in /usr/bin/corvantis /usr/bin/corvantis-cli \
                /usr/share/applications/corvantis.desktop \
                /usr/share/metainfo/com.veltrane.corvantis.metainfo.xml \
                /usr/share/man/man1/corvantis.1.gz /usr/share/man/man1/corvantis-cli.1.gz \
                /usr/share/bash-completion/completions/corvantis-cli \
                /usr/share/doc/corvantis/copyright /usr/share/doc/corvantis/changelog.gz; do
        grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
    done
    for size in 16 22 24 32 48 64 128 256; do
        path=/usr/share/icons/hicolor/${size}x${size}/apps/corvantis.png
        grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
    done
    path=/usr/share/icons/hicolor/scalable/apps/corvantis.svg
    grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
    # Only the two programs, and nothing outside /usr (no build tools or tests).
    local programs
    programs=$(grep '^/usr/bin/.' <<<"$contents" | sort | tr '\n' ' ')
    [[ $programs == "/usr/bin/corvantis /usr/bin/corvantis-cli " ]] || fail "programs in /usr/bin: $programs"
    local outside
    outside=$(grep -v -e '^/$' -e '^/usr/' <<<"$contents" || true)
    [[ -z $outside ]] || fail "files outside /usr: $outside"
    # The pages in the package are the ones in packaging/.
    mkdir -p "$scratch/root"
    dpkg-deb -x "$deb" "$scratch/root"
    cmp -s <(gzip -dc "$scratch/root/usr/share/man/man1/corvantis-cli.1.gz") "$source_dir/packaging/corvantis-cli.1" \
        || fail "the packaged corvantis-cli.1.gz is not packaging/corvantis-cli.1"
    # Each language's pages, where man looks for them in its locale.
    local language page packaged
    while read -r language; do
        for page in "${MAN_PAGES[@]}"; do
            packaged=$scratch/root/usr/share/man/$language/man1/$page.gz
            if [[ ! -f $packaged ]]; then
                fail "the package lacks /usr/share/man/$language/man1/$page.gz"
            elif ! cmp -s <(gzip -dc "$packaged") "$source_dir/packaging/man/$language/$page"; then
                fail "the packaged $language/man1/$page.gz is not packaging/man/$language/$page"
            fi
        done
    done < <(translated_languages "$source_dir")
    "$scratch/root/usr/bin/corvantis-cli" --version | grep -qxF "corvantis-cli $version" \
        || fail "the packaged corvantis-cli does not say its version $version"
    rm -rf "$scratch"
}

case ${1-} in
    desktop) check_desktop "$2" ;;
    metainfo) check_metainfo "$2" "$3" ;;
    manpages) check_manpages "$2" "$3" ;;
    completion) check_completion "$2" "$3" ;;
    package) check_package "$2" "$3" "$4" "$5" ;;
    *) echo "usage: $0 desktop|metainfo|manpages|completion|package SOURCE_DIR ..." >&2; exit 2 ;;
esac
finish
