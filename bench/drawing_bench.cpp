// Real time of the drawing and of its recording: the heavy headless run (bench/sorting-heavy.keys,
// twenty-four sorting runs at the fastest pace) from its key script to its final dump, and the
// cost of one GIF frame while the eight sorting animations or a typed text screen are recorded.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "clock_host.h"
#include "expr/expr.h"
#include "frontends/capture/gif_recording.h"
#include "frontends/headless/run.h"
#include "platform/graph.h"
#include "platform/machine.h"
#include "plot/plot.h"
#include "shell/shell.h"
#include "toolkit/arrow_pace.h"
#include "toolkit/state.h"
#include "topics/sorting/methods.h"
#include "topics/sorting/sort_screen.h"

namespace {

using Clock = std::chrono::steady_clock;

void HeavySortingRun(benchmark::State& state) {
    const std::string script = CALVANTOR_BENCH_DIR "/sorting-heavy.keys";
    const std::string out = CALVANTOR_BENCH_OUT "/sorting-heavy";
    const char* const args[] = {"--headless", script.c_str(), "--out", out.c_str(), "--seed", "7"};
    for (auto _ : state) {
        toolkit::ResetToolkitState();
        plot::ResetPlotState();
        expr::ResetExpression();
        const int status = frontends::headless::Run(6, args, &shell::Main);
        if (status != 0) {
            state.SkipWithError("the heavy run did not end as its script says");
            return;
        }
    }
}
BENCHMARK(HeavySortingRun)->Unit(benchmark::kMillisecond);

// A host on a virtual clock with no keys whose every picture goes to a GIF recording; the time
// spent in the recording is measured apart from the drawing.
class RecordingHost : public ClockHost {
public:
    RecordingHost() : gif_([](const std::string&) {}) { gif_.Open("/dev/null"); }
    void Present(const platform::Display& display) override { Record(display); }

    void Record(const platform::Display& display) {
        const Clock::time_point start = Clock::now();
        if (!gif_.Running()) {
            gif_.Start(display, now_);
        } else {
            gif_.Show(display, now_);
        }
        spent_ += Clock::now() - start;
    }
    void Advance(int ms) { now_ += ms; }
    // Ends the recording; the seconds spent in it and the frames it wrote.
    double Finish(int& frames) {
        const Clock::time_point start = Clock::now();
        gif_.Finish(now_ + 1000);
        spent_ += Clock::now() - start;
        frames = gif_.Frames();
        return std::chrono::duration<double>(spent_).count();
    }

private:
    frontends::capture::GifRecording gif_;
    Clock::duration spent_{};
};

// The frames of one recording, and the recording's time per frame over every iteration.
struct FrameTally {
    int frames = 0;
    double seconds = 0;
    int totalFrames = 0;

    void Add(double iterationSeconds) {
        seconds += iterationSeconds;
        totalFrames += frames;
    }
    void Report(benchmark::State& state) const {
        state.counters["frames"] = frames;
        state.counters["usPerFrame"] = totalFrames > 0 ? seconds * 1e6 / totalFrames : 0;
    }
};

void RecordingSortingFrames(benchmark::State& state) {
    namespace sorting = topics::sorting;
    FrameTally tally;
    for (auto _ : state) {
        auto host = std::make_unique<RecordingHost>();
        auto machine = std::make_unique<platform::Machine>();
        platform::Attach(*machine, *host);
        int driver = platform::graph::Detect;
        int mode = 0;
        platform::graph::Initialise(driver, mode, "");
        for (int method = 1; method <= sorting::MethodCount; ++method) {
            sorting::SortSession session;
            sorting::SetBarGeometry(session, platform::graph::GetMode());
            session.initialPace = toolkit::InitialArrowPace();
            for (int slot = 1; slot <= sorting::SlotCount; ++slot) {
                session.values.slots[slot] =
                    static_cast<std::int16_t>(sorting::SlotCount + 1 - slot);
            }
            session.sortMethod = method;
            session.barUnit =
                method == sorting::QuickSort ? sorting::QuickSortBarUnitPx : sorting::BarUnitPx;
            sorting::StartSortScreen(session);
            benchmark::DoNotOptimize(sorting::RunMethodBody(session, method));
        }
        platform::PresentIfChanged();
        const double seconds = host->Finish(tally.frames);
        tally.Add(seconds);
        state.SetIterationTime(seconds);
    }
    tally.Report(state);
}
BENCHMARK(RecordingSortingFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

// A text screen typed into a character at a time, 40 ms apart, with a blinking line and the
// cursor blinking after the last character.
void RecordingTextFrames(benchmark::State& state) {
    FrameTally tally;
    const std::string line = "Root found at X = 1.5213797 after 17 steps of the bisection.";
    for (auto _ : state) {
        RecordingHost host;
        auto display = std::make_unique<platform::Display>();
        for (int col = 0; col < 30; ++col) {
            display->text[24][col] = {static_cast<std::uint8_t>('A' + col % 26), 0x8E};
        }
        host.Record(*display);
        for (int row = 0; row < 20; ++row) {
            for (int col = 0; col < static_cast<int>(line.size()); ++col) {
                display->text[row][col] = {static_cast<std::uint8_t>(line[col]), 0x1F};
                display->cursorCol = col + 1;
                display->cursorRow = row;
                host.Advance(40);
                host.Record(*display);
            }
        }
        const double seconds = host.Finish(tally.frames);
        tally.Add(seconds);
        state.SetIterationTime(seconds);
    }
    tally.Report(state);
}
BENCHMARK(RecordingTextFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
