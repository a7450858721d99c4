#!/bin/sh
# Installs the build into a temporary prefix and checks that every file is in
# its standard place, and that the shipped desktop entry and metainfo pass
# their validators. Usage: install_tree_test.sh BUILD_DIR
set -u
build=$1
id=io.github.boolsimp.booleansimplifier
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" > /dev/null || { echo "cmake --install failed"; exit 1; }

failed=0
for file in bin/boolean-simplifier \
            libexec/boolean-simplifier/boolean-simplifier-window \
            share/applications/$id.desktop \
            share/metainfo/$id.metainfo.xml \
            share/icons/hicolor/scalable/apps/$id.svg \
            share/icons/hicolor/16x16/apps/$id.png \
            share/icons/hicolor/32x32/apps/$id.png \
            share/icons/hicolor/48x48/apps/$id.png \
            share/icons/hicolor/256x256/apps/$id.png \
            share/man/man1/boolean-simplifier.1.gz \
            share/doc/boolean-simplifier/copyright \
            share/doc/boolean-simplifier/changelog.gz; do
    [ -s "$prefix/$file" ] || { echo "missing: $file"; failed=1; }
done
[ -x "$prefix/bin/boolean-simplifier" ] || { echo "the program is not executable"; failed=1; }
[ -x "$prefix/libexec/boolean-simplifier/boolean-simplifier-window" ] || { echo "the window is not executable"; failed=1; }
# The command links no Qt library (the window's program does), so a run from
# a script loads none.
ldd "$prefix/bin/boolean-simplifier" | grep -i 'qt' && { echo "the command links Qt"; failed=1; }
ldd "$prefix/libexec/boolean-simplifier/boolean-simplifier-window" | grep -q 'libQt6Widgets' ||
    { echo "the window's program does not link Qt Widgets"; failed=1; }

desktop-file-validate "$prefix/share/applications/$id.desktop" || { echo "desktop-file-validate failed"; failed=1; }
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || { echo "appstreamcli validate failed"; failed=1; }
# The desktop entry, the metainfo and the icon all use the one id.
grep -q "^Icon=$id\$" "$prefix/share/applications/$id.desktop" || { echo "the entry's Icon is not $id"; failed=1; }
grep -q "<id>$id</id>" "$prefix/share/metainfo/$id.metainfo.xml" || { echo "the metainfo id is not $id"; failed=1; }
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$prefix/share/metainfo/$id.metainfo.xml" ||
    { echo "the metainfo does not launch $id.desktop"; failed=1; }
# No address that was never given: the metainfo names a homepage or a
# screenshot only when the build was told one.
grep -q '@BOOLEAN' "$prefix/share/metainfo/$id.metainfo.xml" && { echo "a placeholder is left in the metainfo"; failed=1; }
grep -q '<developer_name>' "$prefix/share/metainfo/$id.metainfo.xml" && { echo "the metainfo uses <developer_name>"; failed=1; }
gzip -t "$prefix/share/man/man1/boolean-simplifier.1.gz" || { echo "the manual page is not gzipped"; failed=1; }
[ "$failed" -eq 0 ] && echo "install tree complete and valid"
exit "$failed"
