#!/usr/bin/env bash
# scripts/build on a build folder whose configure failed: the next run configures it afresh
# instead of stopping at the missing build file, and a complete folder is not configured again.
# The script runs in a scratch copy of the repository whose project needs no compiler and whose
# armhf toolchain file fails until a stand-in for `scripts/setup --arm` has run.
set -euo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
unset TAVRIO_BUILD_DIR TAVRIO_ARM_BUILD_DIR TAVRIO_PANEL_BUILD_DIR

mkdir -p "$scratch/scripts" "$scratch/cmake"
cp "$repo/scripts/build" "$scratch/scripts/build"
cat > "$scratch/cmake/armhf-toolchain.cmake" <<'CMAKE'
if(NOT EXISTS "${CMAKE_CURRENT_LIST_DIR}/../cross-compiler-installed")
    message(FATAL_ERROR "no cross compiler")
endif()
CMAKE
cat > "$scratch/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.13)
project(scratch NONE)
file(APPEND "${CMAKE_SOURCE_DIR}/configures" "configured\n")
add_custom_target(built ALL COMMAND ${CMAKE_COMMAND} -E touch "${CMAKE_BINARY_DIR}/built")
CMAKE

fail() { echo "FAIL: $*" >&2; exit 1; }
configures() { grep -c configured "$scratch/configures" 2>/dev/null || true; }

# Before the setup: the configure fails and leaves a cache without a build file behind.
if "$scratch/scripts/build" --arm >"$scratch/out1" 2>&1; then fail "the build passed without a toolchain"; fi
[ -f "$scratch/build-arm/CMakeCache.txt" ] || fail "the failed configure left no cache (the case is not reproduced)"
# Again before the setup: it still fails on the toolchain, not on a missing build file.
if "$scratch/scripts/build" --arm >"$scratch/out2" 2>&1; then fail "the second build passed without a toolchain"; fi
grep -q "no cross compiler" "$scratch/out2" || { cat "$scratch/out2"; fail "the second run did not configure again"; }

# After the setup: the same command configures and builds.
touch "$scratch/cross-compiler-installed"
"$scratch/scripts/build" --arm >"$scratch/out3" 2>&1 || { cat "$scratch/out3"; fail "the build after the setup failed"; }
[ -f "$scratch/build-arm/built" ] || fail "nothing was built"
[ "$(configures)" = 1 ] || fail "expected one complete configure, found $(configures)"

# A complete folder builds without a new configure.
"$scratch/scripts/build" --arm >"$scratch/out4" 2>&1 || { cat "$scratch/out4"; fail "the rebuild failed"; }
[ "$(configures)" = 1 ] || fail "a complete folder was configured again"

# A native folder whose configure was cut short (the build file missing) is configured afresh.
"$scratch/scripts/build" >"$scratch/out5" 2>&1 || { cat "$scratch/out5"; fail "the native build failed"; }
rm -f "$scratch/build/build.ninja" "$scratch/build/Makefile"
"$scratch/scripts/build" >"$scratch/out6" 2>&1 || { cat "$scratch/out6"; fail "the native build after a cut configure failed"; }
[ -f "$scratch/build/built" ] || fail "the native folder was not built"
echo "PASS"
