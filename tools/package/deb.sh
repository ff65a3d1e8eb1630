#!/usr/bin/env bash
# Builds the Debian package from this tree: tools/package/deb.sh [OUT_DIR] writes
# OUT_DIR/zbirko_VERSION_ARCH.deb (default: the tree's dist/) and prints its path.
# A release build with Debian's hardening flags, installed under /usr (program in /usr/games),
# Depends computed by dpkg-shlibdeps from the linked libraries.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
out=$(mkdir -p "${1:-dist}" && cd "${1:-dist}" && pwd)
build=${ZBIRKO_DEB_BUILD:-$root/build-deb}
ZBIRKO_PACKAGE=1 tools/deps.sh
for tool in dpkg-deb dpkg-shlibdeps dpkg-buildflags cmake ninja strip; do
  command -v "$tool" >/dev/null || { echo "deb.sh: $tool is missing (apt-get install dpkg-dev cmake ninja-build)" >&2; exit 1; }
done

version=$(sed -n 's/^project(zbirko VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
changelog=packaging/debian/changelog
logged=$(sed -n '1s/^zbirko (\([^)]*\)).*/\1/p' "$changelog")
[ "$logged" = "$version" ] || { echo "deb.sh: $changelog starts at $logged, the project is $version: add an entry" >&2; exit 1; }
maintainer=$(sed -n 's/^ -- \(.*>\)  .*/\1/p' "$changelog" | head -n 1)
arch=$(dpkg --print-architecture)

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_INSTALL_BINDIR=games -DZBIRKO_BUILD_TESTS=OFF -DZBIRKO_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build "$build" --target zbirko zbirko_desktop_files >/dev/null

# dpkg-shlibdeps wants the package's files in debian/PACKAGE beside a debian/control.
meta=$build/deb
stage=$meta/debian/zbirko
rm -rf "$meta"
DESTDIR=$stage cmake --install "$build" >/dev/null
strip --remove-section=.comment --remove-section=.note --strip-unneeded "$stage/usr/games/zbirko"
doc=$stage/usr/share/doc/zbirko
install -d "$doc"
install -m 0644 packaging/debian/copyright "$doc/copyright"
gzip -9n -c "$changelog" >"$doc/changelog.gz"
gzip -9n "$stage/usr/share/man/man6/zbirko.6"
# Plain modes whatever the umask was; only the program is executable.
find "$stage" -type d -exec chmod 0755 {} +
find "$stage" -type f -exec chmod 0644 {} +
chmod 0755 "$stage/usr/games/zbirko"

install -d "$stage/DEBIAN"  # how dpkg-shlibdeps tells where the package's root is
printf 'Source: zbirko\n\nPackage: zbirko\nArchitecture: any\n' >"$meta/debian/control"
depends=$(cd "$meta" && dpkg-shlibdeps -O debian/zbirko/usr/games/zbirko | sed -n 's/^shlibs:Depends=//p')
[ -n "$depends" ] || { echo "deb.sh: dpkg-shlibdeps found no libraries" >&2; exit 1; }

size=$(du -sk --exclude=DEBIAN "$stage" | cut -f1)
sed -e "s|@VERSION@|$version|" -e "s|@ARCH@|$arch|" -e "s|@MAINTAINER@|$maintainer|" \
  -e "s|@SIZE@|$size|" -e "s|@DEPENDS@|$depends|" packaging/debian/control.in >"$stage/DEBIAN/control"
(cd "$stage" && find usr -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum) >"$stage/DEBIAN/md5sums"
chmod 0644 "$stage/DEBIAN/control" "$stage/DEBIAN/md5sums"

deb=$out/zbirko_${version}_${arch}.deb
dpkg-deb --root-owner-group -Zxz --build "$stage" "$deb" >/dev/null
echo "$deb"
