# The wrapper that runs this cross build's programs under qemu-user (the toolchain file names it
# as CMake's emulator), with the preload built in tests/emulation.
if(NOT TAVRIO_QEMU_ARM)
    message(WARNING "qemu-arm not found (scripts/setup --arm): the armhf tests cannot run here")
    set(TAVRIO_QEMU_ARM qemu-arm)
endif()
set(TAVRIO_QEMU_PRELOAD ${CMAKE_BINARY_DIR}/lib/libtavrio_qemu_pidfd.so)
# configure_file keeps the template's execute bits.
configure_file(${PROJECT_SOURCE_DIR}/tests/emulation/qemu-armhf.in ${CMAKE_BINARY_DIR}/qemu-armhf
               @ONLY)
