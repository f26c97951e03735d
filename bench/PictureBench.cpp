// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How long composing one frame of the device takes, against a baseline that only
// fills a frame of the same size and copies it, as any frame must be at least.
// Prints the median of each as a ratio to the baseline's median.
#include "DevicePicture.h"
#include "DeviceState.h"
#include "TPaintBox.h"
#include "PictureImage.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int Width = 474;
constexpr int Height = 672;

// Where every frame ends up: a frame is copied here, as onto the screen.
void Show(const QImage& frame, QImage& screen) {
    std::memcpy(screen.bits(), frame.constBits(), frame.sizeInBytes());
}

void BM_FillAndCopyBaseline(benchmark::State& run) {
    QImage screen(Width, Height, QImage::Format_RGB32);
    QImage frame(Width, Height, QImage::Format_RGB32);
    for (auto _ : run) {
        frame.fill(Qt::white);
        Show(frame, screen);
        benchmark::DoNotOptimize(screen.constBits());
    }
}

// Whole frames: the clearing bar moving by a pixel, every column drawn anew.
void ComposeFrames(benchmark::State& run, DeviceState state) {
    DevicePainter painter;
    QImage screen(Width, Height, QImage::Format_RGB32);
    for (auto _ : run) {
        state.ResetLift = state.ResetLift == 0 ? 1 : 0;
        Show(ImageOf(painter.Paint(state, Width, Height).Image()), screen);
        benchmark::DoNotOptimize(screen.constBits());
    }
}

DeviceState AtRest() {
    DeviceState state;
    ApplyStartValues(state);
    return state;
}

void BM_ComposeAtRest(benchmark::State& run) {
    ComposeFrames(run, AtRest());
}

// Every column at F, so every slider is red from band 1 up, and displaced.
void BM_ComposeRedAndDisplaced(benchmark::State& run) {
    DeviceState state = AtRest();
    for (int c = 0; c <= 8; ++c) {
        state.SliderValue[c] = 15;
        state.SliderOffset[c] = 25 + 7 * c;
    }
    ComposeFrames(run, state);
}

void BM_ComposeSqueezed(benchmark::State& run) {
    DeviceState state = AtRest();
    state.FlipAngle = 48;
    ComposeFrames(run, state);
}

// One frame of a slide, as an animation shows it: a slider moves by a few
// pixels, the painter redraws its column on the previous picture, and the paint
// box takes over the pixels that changed (a hidden box: no window system work).
void BM_SlideFrame(benchmark::State& run) {
    DevicePainter painter;
    TPaintBox box;
    DeviceState state = AtRest();
    state.SliderValue.fill(15);
    box.Present(ImageOf(painter.Paint(state, Width, Height).Image()));
    int offset = 0;
    for (auto _ : run) {
        offset = (offset + 3) % 60;
        state.SliderOffset[4] = -offset;
        const Canvas& picture = painter.Paint(state, Width, Height);
        box.Present(ImageOf(picture.Image()), RegionOf(painter.ChangedArea()));
        benchmark::DoNotOptimize(box.Picture().constBits());
    }
}

BENCHMARK(BM_FillAndCopyBaseline);
BENCHMARK(BM_SlideFrame);
BENCHMARK(BM_ComposeAtRest);
BENCHMARK(BM_ComposeRedAndDisplaced);
BENCHMARK(BM_ComposeSqueezed);

// Reports as usual, and at the end each benchmark's median as a multiple of the
// baseline's median.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name == "median") {
                medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto baseline = medians_.find("BM_FillAndCopyBaseline");
        if (baseline == medians_.end() || baseline->second <= 0) {
            return;
        }
        std::printf("\nMedian time as a multiple of the fill-and-copy baseline (%.1f us):\n",
                    baseline->second / 1000.0);
        for (const auto& [name, median] : medians_) {
            std::printf("  %-28s %6.2fx  (%.1f us)\n", name.c_str(), median / baseline->second,
                        median / 1000.0);
        }
    }

private:
    std::map<std::string, double> medians_;
};

} // namespace

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);

    // Medians of repeated runs unless told otherwise, the repetitions of all
    // benchmarks interleaved so that a busy moment of the machine does not fall on
    // one of them alone.
    std::vector<char*> arguments(argv, argv + argc);
    char repetitions[] = "--benchmark_repetitions=25";
    char aggregatesOnly[] = "--benchmark_report_aggregates_only=true";
    char interleaved[] = "--benchmark_enable_random_interleaving=true";
    const auto given = [&](const char* prefix) {
        return std::any_of(arguments.begin(), arguments.end(), [&](const char* a) {
            return std::strncmp(a, prefix, std::strlen(prefix)) == 0;
        });
    };
    if (!given("--benchmark_repetitions")) {
        arguments.push_back(repetitions);
        arguments.push_back(aggregatesOnly);
        arguments.push_back(interleaved);
    }
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
