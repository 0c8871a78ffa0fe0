// SPDX-License-Identifier: MIT
// The combination search at its largest default question: E192 between 1 ohm and 10 M ohm
// (1345 values), four parts, every arrangement. Prints the time per target (wall clock and the
// processor time the process spent: on a busy machine the first grows, the second hardly),
// their medians and the peak memory of the process; fails only when a search does not finish.
#include "calc/combine.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

double processorSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    // Targets across the decades, whole and with decimals, hit exactly by many networks or by
    // none; a count on the command line repeats them.
    const std::vector<std::string> targets = {"0R33", "1R7",  "4R321",  "12R5", "33R3",  "75",
                                              "123",  "957",  "1234R5", "4321", "12k34", "33k3",
                                              "98k7", "543k", "1M2345", "7M77", "1T"};
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    calc::CombineQuestion question;
    question.values = calc::seriesValues(calc::ESeries::E192, calc::ExactValue{1, 0},
                                         calc::ExactValue{10'000'000, 0});
    question.maxParts = 4;
    question.top = 3;
    question.timeLimit = std::chrono::seconds(60);
    std::vector<double> seconds;
    std::vector<double> processor;
    bool complete = true;
    for (int round = 0; round < rounds; ++round) {
        for (const std::string &target : targets) {
            question.target = std::get<calc::ExactValue>(calc::readResistance(target));
            const auto start = std::chrono::steady_clock::now();
            const double startProcessor = processorSeconds();
            const auto result = calc::combine(question);
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            processor.push_back(processorSeconds() - startProcessor);
            const auto *answer = std::get_if<calc::CombineAnswer>(&result);
            complete = complete && answer && answer->complete;
            seconds.push_back(took.count());
            std::printf("%-8s %.3f s (processor %.3f s)\n", target.c_str(), took.count(),
                        processor.back());
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("E192, %zu values, 4 parts, %zu searches: median %.3f s per target (processor "
                "%.3f s); peak memory %.1f MiB\n",
                question.values.size(), seconds.size(), median(seconds), median(processor),
                static_cast<double>(usage.ru_maxrss) / 1024.0);
    return complete ? 0 : 1;
}
