// Real time of the sorting animations at the starting pace, as the headless host runs them:
// the delays cost nothing on its clock, so what is left is the drawing and the bookkeeping.
// One run of each method on reverse-sorted data (the longest for most), and all eight.
#include <benchmark/benchmark.h>

#include <memory>

#include "clock_host.h"
#include "platform/display.h"
#include "platform/graph.h"
#include "platform/machine.h"
#include "toolkit/arrow_pace.h"
#include "topics/sorting/methods.h"
#include "topics/sorting/sort_screen.h"

namespace {

bool RunReverse(int method) {
    namespace sorting = topics::sorting;
    sorting::SortSession session;
    sorting::SetBarGeometry(session, platform::graph::GetMode());
    session.initialPace = toolkit::InitialArrowPace();
    for (int slot = 1; slot <= sorting::SlotCount; ++slot) {
        session.values.slots[slot] = static_cast<std::int16_t>(sorting::SlotCount + 1 - slot);
    }
    session.sortMethod = method;
    session.barUnit =
        method == sorting::QuickSort ? sorting::QuickSortBarUnitPx : sorting::BarUnitPx;
    sorting::StartSortScreen(session);
    return sorting::RunMethodBody(session, method);
}

void Attach(std::unique_ptr<platform::Machine>& machine, ClockHost& host) {
    machine = std::make_unique<platform::Machine>();
    platform::Attach(*machine, host);
    int driver = platform::graph::Detect;
    int mode = 0;
    platform::graph::Initialise(driver, mode, "");
}

void OneMethod(benchmark::State& state) {
    ClockHost host;
    std::unique_ptr<platform::Machine> machine;
    Attach(machine, host);
    for (auto _ : state) {
        benchmark::DoNotOptimize(RunReverse(static_cast<int>(state.range(0))));
    }
}
BENCHMARK(OneMethod)->DenseRange(1, topics::sorting::MethodCount)->Unit(benchmark::kMillisecond);

void AllEightMethods(benchmark::State& state) {
    ClockHost host;
    std::unique_ptr<platform::Machine> machine;
    Attach(machine, host);
    for (auto _ : state) {
        for (int method = 1; method <= topics::sorting::MethodCount; ++method) {
            benchmark::DoNotOptimize(RunReverse(method));
        }
    }
}
BENCHMARK(AllEightMethods)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
