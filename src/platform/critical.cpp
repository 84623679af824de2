#include "platform/critical.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <mutex>

namespace {
std::array<std::recursive_mutex, kCriticalSections>& sections()
{
    static std::array<std::recursive_mutex, kCriticalSections> table;
    return table;
}
bool validSection(int n)
{
    return n >= 1 && n <= kCriticalSections;
}
std::array<std::atomic<long>, kCriticalSections>& refusals()
{
    static std::array<std::atomic<long>, kCriticalSections> table{};
    return table;
}
} // namespace

void criticalEnter(int number)
{
    if (validSection(number))
        sections()[static_cast<size_t>(number - 1)].lock();
}

bool criticalTryEnter(int number)
{
    if (!validSection(number))
        return false;
    if (sections()[static_cast<size_t>(number - 1)].try_lock())
        return true;
    refusals()[static_cast<size_t>(number - 1)].fetch_add(1);
    return false;
}

long criticalRefusals(int number)
{
    return validSection(number) ? refusals()[static_cast<size_t>(number - 1)].load() : 0;
}

void criticalLeave(int number)
{
    if (validSection(number))
        sections()[static_cast<size_t>(number - 1)].unlock();
}
