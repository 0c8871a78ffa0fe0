// SPDX-License-Identifier: MIT
#include "cli/output.h"

#include "report/report.h"

#include <cstdio>
#include <string>

int emit(std::string_view text)
{
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    if (std::fflush(stdout) == 0 && written)
        return 0;
    std::fputs("ledcalc-cli: cannot write to standard output\n", stderr);
    return outputError;
}

int fail(std::string_view who, std::string_view message)
{
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(who.size()), who.data(),
                 report::oneLineMessage(message).c_str());
    return usageError;
}
