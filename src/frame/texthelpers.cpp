#include "frame/texthelpers.h"

#include <vector>
#include "platform/strings.h"

namespace {

std::string rebuild(const std::vector<std::string>& fields, const std::string& delim)
{
    std::string out;
    for (const std::string& f : fields) {
        if (!out.empty())
            out += delim;
        out += f;
    }
    return out;
}

} // namespace

int delimitedFieldCount(const std::string& text, const std::string& delimiter)
{
    return static_cast<int>(splitText(text, delimiter).size());
}

std::string getDelimitedField(const std::string& text, int n, const std::string& delimiter)
{
    std::vector<std::string> f = splitText(text, delimiter);
    if (n < 1 || n > static_cast<int>(f.size()))
        return {};
    return f[static_cast<size_t>(n - 1)];
}

void setDelimitedField(std::string& text, const std::string& value, int n, const std::string& delimiter)
{
    std::vector<std::string> f = splitText(text, delimiter);
    if (n < 1 || n > static_cast<int>(f.size()))
        return;
    f[static_cast<size_t>(n - 1)] = value;
    text = rebuild(f, delimiter);
}

void insertDelimitedField(std::string& text, const std::string& value, int n, const std::string& delimiter)
{
    std::vector<std::string> f = splitText(text, delimiter);
    if (n <= 1) {
        text = text.empty() ? value : value + delimiter + text;
        return;
    }
    if (n > static_cast<int>(f.size())) {
        text = text.empty() ? value : text + delimiter + value;
        return;
    }
    f.insert(f.begin() + (n - 1), value);
    text = rebuild(f, delimiter);
}

void deleteDelimitedField(std::string& text, int n, const std::string& delimiter)
{
    std::vector<std::string> f = splitText(text, delimiter);
    if (n < 1 || n > static_cast<int>(f.size()))
        return;
    f.erase(f.begin() + (n - 1));
    text = rebuild(f, delimiter);
}
