#pragma once

#include <thread>

// Does one slow first-time step of the font machinery on the board's second core while the main
// thread goes on starting; waits for it when destroyed.
//  - Configuration: reading the system's font configuration (a few dozen XML files), which the
//    first font registered would otherwise do on the main thread. Start it before the
//    application object and wait for it right before the application font is added.
//  - Database: filling the font database (the system's fonts and the registered application
//    fonts, each read again), which the first text laid out after a font was added would
//    otherwise do. Start it once the window has registered its font and destroy it before the
//    application object: the work screen's first text then finds the database filled.
// Nothing is handed over: the main thread only finds the shared state ready. A text laid out
// while the database is still being filled waits on the font database's own lock, as it would
// while filling it itself.
class FontWarmUp
{
public:
    enum Step
    {
        Configuration,
        Database
    };

    explicit FontWarmUp(Step step);
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

    void wait();

private:
    std::thread m_thread;
};
