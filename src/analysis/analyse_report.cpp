// The analysis report.
#include "analysis/analyse_report.h"

#include <cstdio>

namespace go {

// Both entry points only print a notice to stderr and return 2; no game is loaded or timed.
int RunAnalyse(const std::string&, int) {
    std::fprintf(stderr, "gogame: --analyse is not available in this build\n");
    return 2;
}

int RunBench() {
    std::fprintf(stderr, "gogame: --bench is not available in this build\n");
    return 2;
}

} // namespace go
