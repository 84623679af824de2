#pragma once
// The program's numbered critical sections, 1 to 64: recursive mutexes that
// any thread may hold (the thread that holds one may enter it again and must
// leave it as often). Numbers outside the range are ignored (entering them
// guards nothing, trying them fails).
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
