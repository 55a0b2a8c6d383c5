# Cross build for the panel's board: 32-bit ARM, hard float (Debian's armhf), against Debian's
# multiarch armhf Qt libraries, with the build machine's own Qt host tools (moc, rcc, the Quick
# Compiler, lrelease). Tests and tools built here run under qemu-user.
#   cmake -S . -B build-arm -DCMAKE_TOOLCHAIN_FILE=cmake/armhf-toolchain.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabihf)

set(CMAKE_C_COMPILER arm-linux-gnueabihf-gcc)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)

# The armhf libraries and their CMake files live beside the native ones, in the multiarch folder
# /usr/lib/arm-linux-gnueabihf, which the library architecture above selects.
set(Qt5_DIR /usr/lib/arm-linux-gnueabihf/cmake/Qt5 CACHE PATH "")

# Build-time tools run on the build machine: lrelease comes from the native Qt tools.
set(Qt5LinguistTools_DIR /usr/lib/x86_64-linux-gnu/cmake/Qt5LinguistTools CACHE PATH "")

# CTest and the tests run the build's programs through a wrapper around qemu-user that the build
# writes (cmake/Emulation.cmake). No QEMU_LD_PREFIX is needed: libc6:armhf puts the loader where
# the programs ask for it.
find_program(TAVRIO_QEMU_ARM NAMES qemu-arm qemu-arm-static)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/qemu-armhf)
