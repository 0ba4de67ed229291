#!/bin/sh
# The Debian packages as a school installs them: built from the build folder by cpack, each
# accepted by lintian without an error, a warning or a note, each holding its own files only,
# the terminal build installable without SDL, cairo or X11, packed the same again from the same
# build; and the package sets that `make deb` installs (the build's only) beside those of
# `make test`.
# usage: package_test.sh BUILD_DIR SOURCE_DIR debs|contents|entries|icons|dependencies|package-sets|reproducible
set -eu
build=$1
source=$2
what=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The three packages, built afresh.
make_debs() {
    cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/deb" >"$tmp/cpack.log" 2>&1 ||
        { cat "$tmp/cpack.log" >&2; fail "cpack failed"; }
    for package in kolmera kolmera-term kolmera-snapshot; do
        [ -f "$tmp/deb/${package}_1.0_amd64.deb" ] || fail "cpack made no $package: $(ls "$tmp/deb")"
    done
}
deb() { echo "$tmp/deb/$1_1.0_amd64.deb"; }
unpack() {
    for package in kolmera kolmera-term kolmera-snapshot; do
        dpkg-deb -x "$(deb $package)" "$tmp/$package"
    done
}

# What a package must hold: its files and nothing else.
expected_files() {
    package=$1
    echo "usr/share/doc/$package/copyright usr/share/doc/$package/changelog.gz"
    echo "usr/bin/$package usr/share/man/man6/$package.6.gz"
    case $package in
    kolmera)
        echo usr/share/applications/kolmera.desktop usr/share/applications/kolmera-browser.desktop
        echo usr/share/kolmera/kolmera.html usr/share/lintian/overrides/kolmera
        for file in kolmera.html kolmera.webmanifest service-worker.js icon-32.png icon-180.png \
                    icon-192.png icon-512.png; do
            echo "usr/share/kolmera/site/$file"
        done ;;
    kolmera-term)
        echo usr/share/applications/kolmera-term.desktop ;;
    esac
    if [ "$package" != kolmera-snapshot ]; then
        for size in 16 24 32 48 64 128 256; do
            echo "usr/share/icons/hicolor/${size}x$size/apps/$package.png"
        done
        echo "usr/share/icons/hicolor/scalable/apps/$package.svg"
    fi
}

# The packages that installing these pulls in, all the way down (none needs to be installed).
closure() {
    apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
        --no-replaces --no-enhances "$@" | grep -v '^ ' | sort -u
}
depended_on() { dpkg-deb -f "$(deb "$1")" Depends | sed 's/([^)]*)//g; s/[,|]/ /g'; }

case $what in
debs)
    make_debs
    for package in kolmera kolmera-term kolmera-snapshot; do
        # Informational tags too: the hardening ones (bind-now, fortify) are only that, and
        # so is a compiler's note left in a program.
        lintian --fail-on error,warning --info "$(deb $package)" >"$tmp/lintian" 2>&1 ||
            { cat "$tmp/lintian" >&2; fail "lintian refused $package"; }
        grep 'hardening-' "$tmp/lintian" && fail "lintian finds $package unhardened"
        grep '^I: ' "$tmp/lintian" && fail "lintian notes something in $package"
        # What lintian does not ask for here: relocations bound at start (then read-only),
        # and checked buffer functions and a guarded stack, read off the program as built.
        dpkg-deb -x "$(deb $package)" "$tmp/$package"
        program="$tmp/$package/usr/bin/$package"
        readelf -hW "$program" | grep -q 'Type: *DYN' || fail "$package: not position-independent"
        readelf -lW "$program" | grep -q GNU_RELRO || fail "$package: no read-only relocations"
        readelf -dW "$program" | grep -q 'FLAGS_1.*NOW' || fail "$package: not bound at start"
        nm -D "$program" | grep -q ' U __[a-z_]*_chk' || fail "$package: no checked buffer functions"
        nm -D "$program" | grep -q ' U __stack_chk_fail' || fail "$package: no stack guard"
        readelf -SW "$program" | grep -qF ' .comment ' && fail "$package: a .comment section left"
        [ "$(dpkg-deb -f "$(deb $package)" Section)" = education ] || fail "$package: section"
        # The description: a synopsis, then lines of one leading space, " ." between paragraphs.
        description=$(dpkg-deb -f "$(deb $package)" Description | tail -n +2)
        bad=$(echo "$description" | grep -v -e '^ [^ ]' -e '^ \.$' || true)
        [ -z "$bad" ] || fail "$package: description lines not as Debian renders them: $bad"
        echo "$description" | grep -q '^ \.$' || fail "$package: description of one paragraph"
    done
    # The changelog's newest entry is signed by the packages' maintainer.
    maintainer=$(dpkg-deb -f "$(deb kolmera)" Maintainer)
    signed=$(sed -n 's/^ -- \(.*>\)  .*/\1/p' "$source/packaging/changelog" | head -1)
    [ "$maintainer" = "$signed" ] || fail "maintainer '$maintainer', changelog signed '$signed'"
    ;;
contents)
    make_debs
    unpack
    for package in kolmera kolmera-term kolmera-snapshot; do
        held=$(cd "$tmp/$package" && find . -type f | sed 's|^\./||' | sort)
        wanted=$(expected_files $package | tr ' ' '\n' | sort)
        [ "$held" = "$wanted" ] || fail "$package holds: $held; should hold: $wanted"
        [ -x "$tmp/$package/usr/bin/$package" ] || fail "$package: program not executable"
        # The licence's notice, word for word, in the machine-readable form.
        copyright="$tmp/$package/usr/share/doc/$package/copyright"
        head -1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
            fail "$package: copyright is not machine-readable"
        grep -qx 'License: MIT' "$copyright" || fail "$package: no MIT licence field"
        awk 'BEGIN { RS = "" } END { print }' "$copyright" | sed '1d; s/^ //; s/^\.$//' >"$tmp/notice"
        tail -n +5 "$source/LICENSE" | cmp -s - "$tmp/notice" || fail "$package: not the licence's notice"
        grep -q "^Copyright: $(sed -n 's/^Copyright (c) //p' "$source/LICENSE")\$" "$copyright" ||
            fail "$package: not the licence's copyright line"
        gzip -dc "$tmp/$package/usr/share/doc/$package/changelog.gz" | head -1 | grep -q '^kolmera (1.0) ' ||
            fail "$package: changelog"
        # The manual page's title names the version of the changelog's newest entry.
        version=$(sed -n '1s/^kolmera (\([^)]*\)) .*/\1/p' "$source/packaging/changelog")
        title=$(gzip -dc "$tmp/$package/usr/share/man/man6/$package.6.gz" | grep '^\.TH ')
        echo "$title" | grep -qF "\"kolmera $version\"" || fail "$package: manual page of another version: $title"
    done
    grep -q '<canvas' "$tmp/kolmera/usr/share/kolmera/kolmera.html" || fail "kolmera.html is no page of the program"
    # The web site's copy as the browser build made it, the page that registers its worker.
    site=$tmp/kolmera/usr/share/kolmera/site
    for file in $(cd "$build/web/site" && ls); do
        cmp -s "$build/web/site/$file" "$site/$file" || fail "the site's $file is not the build's"
    done
    grep -q 'service-worker\.js' "$site/kolmera.html" || fail "the site's page registers no worker"
    grep -q 'service-worker\.js' "$tmp/kolmera/usr/share/kolmera/kolmera.html" &&
        fail "the one-file page registers the site's worker"
    # The manual page says where both pages are.
    page=$(gzip -dc "$tmp/kolmera/usr/share/man/man6/kolmera.6.gz" | MANWIDTH=80 man -l - 2>&1)
    for file in /usr/share/kolmera/kolmera.html /usr/share/kolmera/site/; do
        echo "$page" | sed -n '/^FILES/,/^[A-Z]/p' | grep -qF "$file" || fail "the manual page's FILES lack $file"
    done
    ;;
entries)
    make_debs
    unpack
    menu=usr/share/applications
    for entry in kolmera/$menu/kolmera.desktop kolmera/$menu/kolmera-browser.desktop \
                 kolmera-term/$menu/kolmera-term.desktop; do
        # Hints too: more than one main category puts the entry twice into a menu.
        out=$(desktop-file-validate "$tmp/$entry" 2>&1) || fail "$entry: $out"
        [ -z "$out" ] || fail "$entry: $out"
        for key in Name Name\\[nl\\] Comment Comment\\[nl\\] Icon Exec; do
            grep -q "^$key=." "$tmp/$entry" || fail "$entry: no $key"
        done
        grep -qx 'Categories=Education;Physics;.*' "$tmp/$entry" || fail "$entry: categories"
    done
    for named in "kolmera.desktop Kolmera" "kolmera-browser.desktop Kolmera in de browser"; do
        grep -qx "Name\[nl\]=${named#* }" "$tmp/kolmera/$menu/${named%% *}" ||
            fail "${named%% *} is not named '${named#* }'"
    done
    grep -qx 'Name\[nl\]=Kolmera in de terminal' "$tmp/kolmera-term/$menu/kolmera-term.desktop" ||
        fail "the terminal's entry is not named 'Kolmera in de terminal'"
    grep -qx 'Exec=sensible-browser /usr/share/kolmera/kolmera.html' "$tmp/kolmera/$menu/kolmera-browser.desktop" ||
        fail "the page's entry does not open the installed page"
    grep -qx 'Terminal=true' "$tmp/kolmera-term/$menu/kolmera-term.desktop" || fail "the terminal entry opens no terminal"
    grep -qx 'Terminal=false' "$tmp/kolmera/$menu/kolmera.desktop" || fail "the desktop entry opens a terminal"
    ;;
icons)
    make_debs
    unpack
    # At every size both particles show in their screen colours (white, light magenta), each
    # with its path: its pixels reach across at least 0.4 of the icon, a particle alone far
    # less.
    for package in kolmera kolmera-term; do
        for size in 16 24 32 48 64 128 256; do
            icon="$tmp/$package/usr/share/icons/hicolor/${size}x$size/apps/$package.png"
            [ "$(identify -format '%w %h %m' "$icon")" = "$size $size PNG" ] || fail "$icon: not ${size}x$size"
            for colour in '#FFFFFF' '#FF55FF'; do
                # The colour's pixels as white on black, then their count and bounding box.
                convert "$icon" -background black -flatten -fuzz 15% -fill black +opaque "$colour" \
                    -fill white -opaque "$colour" "$tmp/mask.png"
                count=$(convert "$tmp/mask.png" -format '%[fx:round(mean*w*h)]' info:)
                reach=$(convert "$tmp/mask.png" -trim -format '%[fx:max(w,h)]' info:)
                [ "$count" -ge $((size * size / 40)) ] || fail "$icon: $count pixels of $colour"
                [ $((reach * 10)) -ge $((size * 4)) ] || fail "$icon: $colour reaches $reach pixels only"
            done
        done
        svg="$tmp/$package/usr/share/icons/hicolor/scalable/apps/$package.svg"
        xmllint --noout "$svg" || fail "$svg: no XML"
        [ "$(xmllint --xpath 'string(/*[local-name()="svg"]/@viewBox)' "$svg")" = "0 0 256 256" ] ||
            fail "$svg: no square view box"
    done
    cmp -s "$tmp/kolmera/usr/share/icons/hicolor/24x24/apps/kolmera.png" \
        "$tmp/kolmera-term/usr/share/icons/hicolor/24x24/apps/kolmera-term.png" ||
        fail "the terminal build's icon is another picture"
    ;;
dependencies)
    make_debs
    # A server that runs only the terminal build takes no graphics with it.
    for library in $(depended_on kolmera-term); do
        case $library in
        libc6 | libstdc++6 | libgcc-s1 | libtinfo6) ;;
        *) fail "kolmera-term depends on $library" ;;
        esac
    done
    graphics='^(libsdl2|libcairo|libx11|libxcb|libwayland|libgl|libegl|libpango|libfontconfig)'
    pulled=$(closure $(depended_on kolmera-term))
    echo "$pulled" | grep -qx libc6 || fail "apt-cache resolved nothing: $pulled"
    echo "$pulled" | grep -E "$graphics" && fail "kolmera-term pulls graphics libraries"
    # The same look finds them where they are.
    closure $(depended_on kolmera) | grep -qx libsdl2-2.0-0 || fail "the check misses SDL in kolmera"
    depended_on kolmera | grep -qw sensible-utils || fail "kolmera: no sensible-utils"
    # The page's entry needs a browser to show anything.
    recommended=$(dpkg-deb -f "$(deb kolmera)" Recommends)
    [ "$recommended" = "firefox-esr | chromium | www-browser" ] || fail "kolmera recommends '$recommended'"
    for library in fonts-dejavu-core libcairo2 libgif7 libpng16-16; do
        depended_on kolmera-snapshot | grep -qw $library || fail "kolmera-snapshot: no $library"
    done
    depended_on kolmera | grep -qE 'libcairo|libgif|libpng' && fail "kolmera depends on the snapshot tool's libraries"
    ;;
package-sets)
    # `make deb` takes the build's set only: no browser, sanitizer, test or checking tools.
    build_set=$("$source/tools/install-deps" --list build)
    for tool in emscripten libsdl2-dev libcairo2-dev dpkg-dev; do
        echo "$build_set" | grep -qx "$tool" || fail "the build's set lacks $tool"
    done
    for tool in chromium clang valgrind xvfb tmux lintian libgtest-dev libbenchmark-dev 'npm?'; do
        echo "$build_set" | grep -qxF "$tool" && fail "the build's set holds $tool"
    done
    "$source/tools/install-deps" --list | grep -qx lintian || fail "all sets together lack lintian"
    "$source/tools/install-deps" --list nothing 2>/dev/null && fail "an unknown set is taken"
    # A build without tests looks for none of their tools.
    cmake -S "$source" -B "$tmp/build" -G Ninja -DKOLMERA_TESTS=OFF >"$tmp/configure.log" 2>&1 ||
        { cat "$tmp/configure.log" >&2; fail "the build without tests does not configure"; }
    grep -iE '^[A-Za-z_]*(gtest|benchmark|xvfb|chromium|valgrind|tmux|lintian)[A-Za-z_]*:' "$tmp/build/CMakeCache.txt" &&
        fail "the build without tests looks for test tools"
    ;;
reproducible)
    # The packages' files carry SOURCE_DATE_EPOCH's time, not the time of packing, so packed
    # again later they are the same bytes; and no program holds the source folder's path, so
    # a build in another folder gives the same programs (`make deb-reproducible` builds two).
    export SOURCE_DATE_EPOCH=1700000000
    make_debs
    mv "$tmp/deb" "$tmp/first"
    sleep 1
    make_debs
    for package in kolmera kolmera-term kolmera-snapshot; do
        cmp -s "$tmp/first/${package}_1.0_amd64.deb" "$(deb $package)" || fail "$package packed again differs"
        for part in --ctrl-tarfile --fsys-tarfile; do
            times=$(dpkg-deb $part "$(deb $package)" | TZ=UTC tar -tv --full-time | awk '{ print $4 "T" $5 }' | sort -u)
            [ "$times" = 2023-11-14T22:13:20 ] || fail "$package $part: times $times"
        done
        grep -qF "$source" "$build/bin/$package" && fail "$package holds the source folder's path"
    done
    ;;
*)
    fail "what to test: debs, contents, entries, icons, dependencies, package-sets or reproducible"
    ;;
esac
echo "$what: 1 passed, 0 failed"
