#!/usr/bin/env bash
# Installs a build into a scratch prefix and lists what must be there; then builds the Debian
# package and checks its contents and that it unpacks into a scratch root.
# Usage: check-install.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

expected=(
    bin/quarnasc
    bin/quarnasc-convert
    share/quarnasc/vorle.hlp
    share/applications/quarnasc.desktop
    share/icons/hicolor/scalable/apps/quarnasc.svg
    share/man/man1/quarnasc.1.gz
    share/man/man1/quarnasc-convert.1.gz
    share/metainfo/org.quarnasc.quarnasc.metainfo.xml
    share/bash-completion/completions/quarnasc-convert
    libexec/quarnasc/quarnasc-png
    libexec/quarnasc/quarnasc-send
    libexec/quarnasc/quarnasc-image
)

# The converter finds its PNG helper where the installation put it.
renders() {
    printf 'ab\r\n' >"$scratch/art.txt"
    rm -f "$scratch/art.png"
    "$1" png "$scratch/art.txt" "$scratch/art.png"
    [ -s "$scratch/art.png" ] || { echo "no picture from $1 png"; exit 1; }
}

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
for file in "${expected[@]}"; do
    if [ ! -f "$scratch/prefix/$file" ]; then
        echo "not installed: $file"
        exit 1
    fi
done
"$scratch/prefix/bin/quarnasc-convert" --help >/dev/null
renders "$scratch/prefix/bin/quarnasc-convert"
# What software centres read, checked as they check it (no network).
appstreamcli validate --no-net --strict \
    "$scratch/prefix/share/metainfo/org.quarnasc.quarnasc.metainfo.xml" >/dev/null
desktop-file-validate "$scratch/prefix/share/applications/quarnasc.desktop"
# The completion offers the commands, and a command's options after a dash.
completes() {
    bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1));
             _quarnasc_convert; printf "%s\n" "${COMPREPLY[@]}"' _ \
        "$scratch/prefix/share/bash-completion/completions/quarnasc-convert" "$@"
}
completes quarnasc-convert en | grep -qx encode
completes quarnasc-convert png art.txt --pa | grep -qx -- --palette
completes quarnasc-convert png art.txt --theme d | grep -qx dark

(cd "$scratch" && cpack --config "$build/CPackConfig.cmake" -G DEB >/dev/null)
package=$(ls "$scratch"/quarnasc_*.deb)
contents=$(dpkg-deb --contents "$package")
for file in "${expected[@]}"; do
    if ! grep -q "\./usr/$file\$" <<<"$contents"; then
        echo "not in the package: /usr/$file"
        exit 1
    fi
done
dpkg-deb --field "$package" Depends | grep -q libqt6widgets6
# Debian's own checks of a package: no error and no warning.
lintian --fail-on error,warning "$package" 2>/dev/null
dpkg -x "$package" "$scratch/root"
"$scratch/root/usr/bin/quarnasc-convert" --help >/dev/null
renders "$scratch/root/usr/bin/quarnasc-convert"
echo "1 passed, 0 failed"
