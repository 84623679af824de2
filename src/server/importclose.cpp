#include "server/importclose.h"

#include <mutex>
#include <utility>
#include <vector>

#include "server/notices.h"

namespace {

struct Closer {
    std::string window;
    std::function<void()> close;
};

std::mutex gClosersLock; // guards gClosers
std::vector<Closer> gClosers;

} // namespace

void addCloseBeforeImport(const std::string& window, std::function<void()> close)
{
    std::lock_guard<std::mutex> g(gClosersLock);
    for (Closer& c : gClosers)
        if (c.window == window) {
            c.close = std::move(close);
            return;
        }
    gClosers.push_back({window, std::move(close)});
}

std::vector<std::string> closeBeforeImportWindows()
{
    std::lock_guard<std::mutex> g(gClosersLock);
    std::vector<std::string> names;
    for (const Closer& c : gClosers)
        names.push_back(c.window);
    return names;
}

void closeWindowsBeforeImport()
{
    std::vector<Closer> closers;
    {
        std::lock_guard<std::mutex> g(gClosersLock);
        closers = gClosers;
    }
    if (closers.empty())
        return;
    runOnGuiThread([closers] {
        for (const Closer& c : closers)
            if (c.close)
                c.close();
    });
}
