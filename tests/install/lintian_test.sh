#!/bin/sh
# Builds the Debian package from the build folder, as `cpack -G DEB` does,
# into a temporary folder, and runs lintian on it: no error and no warning.
# Usage: lintian_test.sh BUILD_DIR
set -u
# Skipped, not failed, where lintian is not installed (CTest's skip code).
command -v lintian > /dev/null || { echo "skipped: lintian is not installed"; exit 77; }
build=$(realpath "$1")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" > "$out/cpack.log" 2>&1 ||
    { cat "$out/cpack.log"; echo "cpack failed"; exit 1; }
deb=$(ls "$out"/*.deb)

# A package built with no maintainer configured names the builder's own
# account (see BOOLEAN_MAINTAINER in the README): an address such as
# root@host cannot pass lintian's address checks, so only those are skipped
# for it, and nothing else; set DEBFULLNAME and DEBEMAIL to check a real one.
suppress=
maintainer=$(dpkg-deb -f "$deb" Maintainer)
case $maintainer in
    *"<$(id -un)@"*)
        suppress="--suppress-tags bogus-mail-host,bogus-mail-host-in-debian-changelog,root-in-contact"
        echo "the Maintainer is the builder's account ($maintainer): its address checks are skipped" ;;
esac

# shellcheck disable=SC2086
lintian --fail-on error,warning $suppress "$deb" > "$out/lintian.log" 2>&1
status=$?
grep -v 'running with root privileges' "$out/lintian.log"
[ "$status" -eq 0 ] || { echo "lintian found errors or warnings"; exit 1; }
# The documents Debian asks for, in their places.
contents=$(dpkg-deb -c "$deb")
for file in usr/share/man/man1/boolean-simplifier.1.gz usr/share/doc/boolean-simplifier/copyright \
            usr/share/doc/boolean-simplifier/changelog.gz; do
    printf '%s\n' "$contents" | grep -q " \./$file\$" || { echo "the package lacks $file"; exit 1; }
done
dpkg-deb -f "$deb" Depends | grep -q 'fonts-urw-base35 | fonts-liberation2' ||
    { echo "the package does not depend on a font"; exit 1; }
echo "lintian: no error and no warning"
