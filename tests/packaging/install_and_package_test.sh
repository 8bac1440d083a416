#!/bin/sh
# `make install` with DESTDIR lays out the programs, the desktop entry, the icons and the
# AppStream metadata, which both validators accept; the Debian package names what it
# needs and its velto-cli runs from the unpacked tree.
#   install_and_package_test.sh BUILD_DIR VERSION
set -eu
build=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$work/stage" cmake --install "$build" --prefix /usr/local >/dev/null
share="$work/stage/usr/local/share"
for file in \
    "$work/stage/usr/local/bin/velto-studio" \
    "$work/stage/usr/local/bin/velto-cli" \
    "$share/applications/velto-studio.desktop" \
    "$share/metainfo/velto-studio.metainfo.xml" \
    "$share/icons/hicolor/scalable/apps/velto-studio.svg"; do
    [ -f "$file" ] || fail "not installed: $file"
done
for size in 16 24 32 48 64 128 256 512; do
    [ -s "$share/icons/hicolor/${size}x${size}/apps/velto-studio.png" ] || fail "no ${size}px icon"
done
grep -q '^MimeType=.*image/x-adobe-dng;.*image/x-canon-cr3;' "$share/applications/velto-studio.desktop" \
    || fail "the desktop entry does not open DNG and CR3 files"
desktop-file-validate "$share/applications/velto-studio.desktop"
appstreamcli validate --no-net "$share/metainfo/velto-studio.metainfo.xml"

(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null)
deb=$(ls "$work"/package/velto-studio_"$version"_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6svg6 libqt6network6 libqcoro6core0 libimage-exiftool-perl; do
    case "$depends" in *"$needed"*) ;; *) fail "Depends lacks $needed: $depends" ;; esac
done
dpkg -x "$deb" "$work/root"
said=$("$work/root/usr/bin/velto-cli" --version)
[ "$said" = "velto-cli $version" ] || fail "velto-cli --version said: $said"
[ -f "$work/root/usr/share/applications/velto-studio.desktop" ] || fail "no desktop entry in the package"
echo "installed, validated and packaged: $(basename "$deb")"
