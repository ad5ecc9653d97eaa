#include <benchmark/benchmark.h>

namespace {

// One line for each benchmark and no heading, since ./run bench starts this program once for each.
class LineReporter final : public benchmark::ConsoleReporter {
public:
    LineReporter() : ConsoleReporter(OO_None) {}

    bool ReportContext(const Context& /*context*/) override {
        name_field_width_ = 58;
        printed_header_ = true;
        return true;
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    LineReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
}
