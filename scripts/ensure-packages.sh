# Sourced by ./run and ./test. ensure_packages PKG... installs with apt-get
# whichever of the Debian packages are missing, saying which, and does
# nothing when all are there.
ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing Debian packages: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# What building the program needs: the compiler and CMake, Qt 6 Widgets with
# its translation tools (lupdate, lrelease and their CMake module) and its SVG
# module (the map's pictures), and look-alikes of the fonts the window names
# (Courier and a Helvetica-like sans).
BUILD_PACKAGES=(build-essential cmake qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-svg-dev fonts-urw-base35)

# What the tests and benchmarks need besides: GoogleTest, Google Benchmark,
# the validators of the desktop entry and the metainfo, DejaVu, the fonts the
# window is also tried with alone, lintian for the Debian package, Python 3,
# which runs the command-line test and evaluates the Python expressions it
# prints, the CBC solver the exact minimizer is checked against, what the
# reports are checked with: pdflatex with the karnaugh-map package
# (texlive-science) and what it loads (TikZ from texlive-pictures, xstring
# from texlive-latex-extra, the font names from texlive-plain-generic), and
# xmllint for the HTML, the Verilog and VHDL simulators the hardware modules
# are compiled and run with, and the logic-synthesis tool that proves the PLA
# files written equivalent.
TEST_PACKAGES=(libgtest-dev libbenchmark-dev desktop-file-utils appstream fonts-dejavu-core lintian python3
               coinor-libcbc-dev texlive-latex-base texlive-science texlive-pictures texlive-latex-extra
               texlive-plain-generic libxml2-utils iverilog ghdl berkeley-abc)

# What the fuzz run needs: clang with libFuzzer and the sanitizer runtimes.
FUZZ_PACKAGES=(clang libclang-rt-dev)
