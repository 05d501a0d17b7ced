#include "common/platform/ProgramVersion.h"

#include <cstdio>
#include <cstring>

namespace talvo {

QString SuiteVersion() { return QStringLiteral(TALVO_VERSION); }

bool AsksForVersion(int argc, const char* const* argv) {
    return argc == 2 && std::strcmp(argv[1], "--version") == 0;
}

void PrintVersion(const char* program) {
    std::printf("%s %s\n", program, TALVO_VERSION);
    std::fflush(stdout);
}

}  // namespace talvo
