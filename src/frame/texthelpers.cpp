#include "frame/texthelpers.h"

#include <vector>

namespace {

std::vector<std::string> split(const std::string& text, const std::string& delim)
{
    std::vector<std::string> out;
    if (delim.empty()) {
        out.push_back(text);
        return out;
    }
    size_t start = 0;
    while (true) {
        size_t at = text.find(delim, start);
        if (at == std::string::npos) {
            out.push_back(text.substr(start));
            return out;
        }
        out.push_back(text.substr(start, at - start));
        start = at + delim.size();
    }
}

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
    return static_cast<int>(split(text, delimiter).size());
}

std::string getDelimitedField(const std::string& text, int n, const std::string& delimiter)
{
    std::vector<std::string> f = split(text, delimiter);
    if (n < 1 || n > static_cast<int>(f.size()))
        return {};
    return f[static_cast<size_t>(n - 1)];
}

void setDelimitedField(std::string& text, const std::string& value, int n, const std::string& delimiter)
{
    std::vector<std::string> f = split(text, delimiter);
    if (n < 1 || n > static_cast<int>(f.size()))
        return;
    f[static_cast<size_t>(n - 1)] = value;
    text = rebuild(f, delimiter);
}

void insertDelimitedField(std::string& text, const std::string& value, int n, const std::string& delimiter)
{
    std::vector<std::string> f = split(text, delimiter);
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
    std::vector<std::string> f = split(text, delimiter);
    if (n < 1 || n > static_cast<int>(f.size()))
        return;
    f.erase(f.begin() + (n - 1));
    text = rebuild(f, delimiter);
}

std::string textTrim(const std::string& s)
{
    size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos)
        return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

std::string textUpper(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 32);
    return s;
}
