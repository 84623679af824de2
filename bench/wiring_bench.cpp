// The benchmark program's wiring: a text split like the league readers do.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

static void BM_SplitLines(benchmark::State& state)
{
    std::string text;
    for (int i = 0; i < 10000; ++i)
        text += " " + std::to_string(i) + " \r\n";
    for (auto _ : state) {
        std::vector<std::string_view> lines;
        std::string_view rest(text);
        while (!rest.empty()) {
            auto end = rest.find("\r\n");
            lines.push_back(rest.substr(0, end));
            rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 2);
        }
        benchmark::DoNotOptimize(lines.data());
    }
}
BENCHMARK(BM_SplitLines);
