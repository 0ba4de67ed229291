#!/bin/sh
# `make install` and `make deb`: what they put where (the three programs, their manual pages
# and menu entries, the icon, the browser page and its web site's copy), menu entries that desktop-file-validate
# accepts, manual pages that man renders, real dependencies.
# usage: install_test.sh BUILD_DIR install|deb|released
set -eu
build=$1
what=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

installed="bin/kolmera share/applications/kolmera.desktop share/man/man6/kolmera.6.gz
share/applications/kolmera-browser.desktop share/kolmera/kolmera.html
bin/kolmera-term share/applications/kolmera-term.desktop share/man/man6/kolmera-term.6.gz
bin/kolmera-snapshot share/man/man6/kolmera-snapshot.6.gz share/lintian/overrides/kolmera"
for file in kolmera.html kolmera.webmanifest service-worker.js icon-32.png icon-180.png icon-192.png \
            icon-512.png; do
    installed="$installed share/kolmera/site/$file"
done
for program in kolmera kolmera-term kolmera-snapshot; do
    installed="$installed share/doc/$program/copyright share/doc/$program/changelog.gz"
done
for icon in kolmera kolmera-term; do
    for size in 16 24 32 48 64 128 256; do
        installed="$installed share/icons/hicolor/${size}x$size/apps/$icon.png"
    done
    installed="$installed share/icons/hicolor/scalable/apps/$icon.svg"
done

case $what in
install)
    DESTDIR="$tmp/root" cmake --install "$build" --prefix /opt/kolmera >/dev/null
    for file in $installed; do
        [ -f "$tmp/root/opt/kolmera/$file" ] || fail "not installed: $file"
    done
    for program in kolmera kolmera-term kolmera-snapshot; do
        [ -x "$tmp/root/opt/kolmera/bin/$program" ] || fail "$program is not executable"
    done
    extra=$(cd "$tmp/root/opt/kolmera" && find . -type f | sed 's|^\./||' | sort)
    [ "$extra" = "$(echo "$installed" | tr ' ' '\n' | sed '/^$/d' | sort)" ] || fail "installed more: $extra"
    for entry in kolmera kolmera-browser kolmera-term; do
        desktop-file-validate "$tmp/root/opt/kolmera/share/applications/$entry.desktop" ||
            fail "desktop-file-validate refused $entry.desktop"
    done
    grep -q '^Categories=Education;Physics;$' "$tmp/root/opt/kolmera/share/applications/kolmera.desktop" ||
        fail "categories"
    # The page's entry opens the page where this prefix put it.
    grep -qx 'Exec=sensible-browser /opt/kolmera/share/kolmera/kolmera.html' \
        "$tmp/root/opt/kolmera/share/applications/kolmera-browser.desktop" || fail "the page's entry misses the page"
    # A 256 x 256 PNG: the signature, then the IHDR's width and height.
    header=$(od -An -tx1 -N24 "$tmp/root/opt/kolmera/share/icons/hicolor/256x256/apps/kolmera.png" | tr -d ' \n')
    [ "$header" = "89504e470d0a1a0a0000000d494844520000010000000100" ] || fail "icon is no 256x256 PNG: $header"
    page=$(MANWIDTH=80 man -l "$tmp/root/opt/kolmera/share/man/man6/kolmera.6.gz" 2>&1)
    for word in KOLMERA\(6\) KEYS Esc F11 Space "Left, Right" "1, 3" "2, 5" "-, +" "EXIT STATUS"; do
        echo "$page" | grep -qF -- "$word" || fail "the manual page does not show '$word'"
    done
    page=$(MANWIDTH=80 man -l "$tmp/root/opt/kolmera/share/man/man6/kolmera-term.6.gz" 2>&1)
    for word in KOLMERA-TERM\(6\) KEYS "No 80386+" Ctrl-Z "EXIT STATUS"; do
        echo "$page" | grep -qF -- "$word" || fail "the terminal build's manual page does not show '$word'"
    done
    page=$(MANWIDTH=80 man -l "$tmp/root/opt/kolmera/share/man/man6/kolmera-snapshot.6.gz" 2>&1)
    for word in KOLMERA-SNAPSHOT\(6\) --clock --keys --at --png --sheet --answers --exposures --web-address --gif "EXIT STATUS"; do
        echo "$page" | grep -qF -- "$word" || fail "the snapshot tool's manual page does not show '$word'"
    done
    grep -q '<canvas' "$tmp/root/opt/kolmera/share/kolmera/kolmera.html" || fail "kolmera.html is no page of the program"
    ;;
deb)
    cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/deb" >/dev/null
    depends=$(dpkg-deb -f "$tmp"/deb/kolmera_*.deb Depends)
    echo "$depends" | grep -q 'libsdl2-2.0-0' || fail "no dependency on SDL2: $depends"
    echo "$depends" | grep -q 'libc6' || fail "no dependency on libc6: $depends"
    depends=$(dpkg-deb -f "$tmp"/deb/kolmera-snapshot_*.deb Depends)
    for package in libcairo2 libgif7 libpng16-16 fonts-dejavu-core; do
        echo "$depends" | grep -q "$package" || fail "no dependency on $package: $depends"
    done
    contents=$(for deb in "$tmp"/deb/*.deb; do dpkg-deb -c "$deb"; done)
    for file in $installed; do
        echo "$contents" | grep -q "\./usr/$file\$" || fail "not in the package: /usr/$file"
    done
    ;;
released)
    # The released program reads no environment of its own: its clock comes from --clock
    # (the display's variables are SDL's, read through SDL).
    nm -D --undefined-only "$build/bin/kolmera" | grep -qw getenv && fail "kolmera reads the environment"
    ;;
*)
    fail "what to test: install, deb or released"
    ;;
esac
echo "$what: 1 passed, 0 failed"
