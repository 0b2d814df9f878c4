#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR and checks what lands there, validates the desktop
# entry and the AppStream metainfo, then builds the .deb and checks its dependencies and files.
# Given the page the build was configured with, both must carry it as it is; without, neither may.
#   install_and_package.sh <build directory> [page]
set -euo pipefail
build=$(cd "$1" && pwd)
page=${2:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "install_and_package: $*" >&2; exit 1; }

DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
expected="usr/bin/helvarin
usr/bin/helvarin-fit
usr/bin/helvarin-module
usr/bin/helvarin-plot
usr/bin/helvarin-scan
usr/share/applications/helvarin.desktop
usr/share/doc/helvarin/copyright
${page:+usr/share/helvarin/helvarin.html
}usr/share/icons/hicolor/128x128/apps/helvarin.png
usr/share/icons/hicolor/16x16/apps/helvarin.png
usr/share/icons/hicolor/24x24/apps/helvarin.png
usr/share/icons/hicolor/256x256/apps/helvarin.png
usr/share/icons/hicolor/32x32/apps/helvarin.png
usr/share/icons/hicolor/48x48/apps/helvarin.png
usr/share/icons/hicolor/64x64/apps/helvarin.png
usr/share/man/man1/helvarin-fit.1
usr/share/man/man1/helvarin-module.1
usr/share/man/man1/helvarin-plot.1
usr/share/man/man1/helvarin-scan.1
usr/share/metainfo/io.github.helvarin.Helvarin.metainfo.xml"
installed=$(cd "$work/root" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[ "$installed" = "$expected" ] || fail "installed files differ:
$(diff <(echo "$expected") <(echo "$installed") || true)"

if [ -n "$page" ]; then
  cmp -s "$page" "$work/root/usr/share/helvarin/helvarin.html" || fail "the installed page differs from $page"
fi
grep -qx 'License: MIT' "$work/root/usr/share/doc/helvarin/copyright" || fail "copyright file"
desktop-file-validate "$work/root/usr/share/applications/helvarin.desktop" \
  || fail "desktop entry invalid"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/io.github.helvarin.Helvarin.metainfo.xml" \
  || fail "metainfo invalid"
for size in 16 24 32 48 64 128 256; do
  identify -format '%wx%h' "$work/root/usr/share/icons/hicolor/${size}x${size}/apps/helvarin.png" \
    | grep -qx "${size}x${size}" || fail "icon ${size}x${size} has the wrong size"
done
"$work/root/usr/bin/helvarin-scan" --version | grep -qx 'helvarin-scan 1.1' || fail "--version"
"$work/root/usr/bin/helvarin-fit" --version | grep -qx 'helvarin-fit 1.1' || fail "helvarin-fit --version"
"$work/root/usr/bin/helvarin-module" --version | grep -qx 'helvarin-module 1.1' || fail "helvarin-module --version"

(cd "$work" && cpack -G DEB -B "$work/deb" --config "$build/CPackConfig.cmake" >/dev/null)
deb=$(ls "$work"/deb/helvarin_*.deb)
depends=$(dpkg-deb --field "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libqt6charts6 libqt6svg6 qt6-qpa-plugins fonts-ipafont-gothic \
              fonts-ipafont-mincho qt6-translations-l10n; do
  grep -q "$needed" <<<"$depends" || fail "the .deb does not depend on $needed: $depends"
done
contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
for file in ./usr/bin/helvarin ./usr/bin/helvarin-scan ./usr/bin/helvarin-fit ./usr/bin/helvarin-module \
            ./usr/bin/helvarin-plot \
            ./usr/share/applications/helvarin.desktop \
            ./usr/share/icons/hicolor/256x256/apps/helvarin.png ./usr/share/doc/helvarin/copyright; do
  grep -qx "$file" <<<"$contents" || fail "the .deb lacks $file"
done
if [ -n "$page" ]; then
  grep -qx ./usr/share/helvarin/helvarin.html <<<"$contents" || fail "the .deb lacks the page"
  dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/helvarin/helvarin.html | cmp -s "$page" - \
    || fail "the .deb's page differs from $page"
elif grep -q '^\./usr/share/helvarin/' <<<"$contents"; then
  fail "the .deb carries a page it was not given"
fi
echo "install_and_package: $(wc -l <<<"$installed") files installed, $(basename "$deb") depends on: $depends"
