#pragma once
// Threads and the kit. Only the GUI thread touches forms and controls; every
// kit call from a worker thread is carried to the GUI thread (queued, or
// waiting for the answer when it reads), in the order the worker made its
// calls. In debug builds the kit stops the program when a widget is touched
// from any other thread.
//
// The kit's numbered critical sections are recursive mutexes (the thread that
// holds one may enter it again and must leave it as often).
namespace kit {

bool onGuiThread();

inline constexpr int kCriticalSections = 64; // numbers 1 to 64

void criticalEnter(int number);
bool criticalTryEnter(int number); // true when entered
// How often criticalTryEnter found section n held by another thread, since
// the start of the program.
long criticalRefusals(int number);
void criticalLeave(int number);

// Holds critical section n for the life of the guard.
class CriticalGuard {
public:
    explicit CriticalGuard(int number) : number_(number) { criticalEnter(number_); }
    ~CriticalGuard() { criticalLeave(number_); }
    CriticalGuard(const CriticalGuard&) = delete;
    CriticalGuard& operator=(const CriticalGuard&) = delete;

private:
    int number_;
};

} // namespace kit
