#include "fontwarmup.h"

#include <QFontDatabase>

#include <fontconfig/fontconfig.h>

FontWarmUp::FontWarmUp(Step step)
{
    if (step == Configuration)
        // Loads the configuration of the process; Qt's own FcInit later finds it loaded.
        m_thread = std::thread([] { FcInit(); });
    else
        m_thread = std::thread([] { QFontDatabase().families(); });
}

FontWarmUp::~FontWarmUp()
{
    wait();
}

void FontWarmUp::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}
