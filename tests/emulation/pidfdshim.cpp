// Preloaded into the armhf test programs under qemu-user. qemu-user 7.2 (Debian 12) passes
// waitid(P_PIDFD) on to the kernel, which supports it, but rejects clone(CLONE_PIDFD). Qt takes
// the first as the sign that it may start child processes with the second, and every QProcess
// then fails to start, with a child id that is not a process: killing it kills every process the
// user may signal. Telling Qt that P_PIDFD is unknown, as a kernel without it does, makes it
// start children with fork(), which qemu emulates. The board's real kernel needs none of this.
#include <cerrno>
#include <cstdarg>
#include <cstdlib>

#include <dlfcn.h>
#include <sys/syscall.h>

namespace {
constexpr long kPidfdIdType = 3; // P_PIDFD

// Once loaded, the preload is not passed on: children that are host programs (sh, sleep) cannot
// load it, and the build's own programs get it again from the emulator's wrapper.
__attribute__((constructor)) void forgetPreload()
{
    unsetenv("LD_PRELOAD");
}
} // namespace

extern "C" long syscall(long number, ...)
{
    va_list ap;
    va_start(ap, number);
    long a[7];
    for (long &word : a)
        word = va_arg(ap, long);
    va_end(ap);
    if (number == SYS_waitid && a[0] == kPidfdIdType) {
        errno = EINVAL;
        return -1;
    }
    using Syscall = long (*)(long, ...);
    static const auto real = reinterpret_cast<Syscall>(dlsym(RTLD_NEXT, "syscall"));
    return real(number, a[0], a[1], a[2], a[3], a[4], a[5], a[6]);
}
