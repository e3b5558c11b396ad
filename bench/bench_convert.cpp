// quarnasc-convert as a user runs it, against the plainest tools on the same files, each a fresh
// process with its output thrown away:
//   dump of a 1 GiB file with no line end    against   wc -l of it
//   dump of the 51-line full drawing          against   cat of it
//   check of 128 MiB of line ends: peak memory against check of one line end
// Usage: bench_convert [MEBIBYTES]   (default 1024; the files go to the temporary folder)
#include "benchdrawing.h"
#include "codetext/encoder.h"
#include "model/gridwriter.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace quarnasc;
using Clock = std::chrono::steady_clock;

namespace {

// Runs command to its end, its output thrown away; its peak resident memory in KiB goes to
// peakKiB when given.
double runSeconds(const std::vector<std::string>& command, long* peakKiB = nullptr) {
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        std::vector<char*> args;
        for (const std::string& arg : command) {
            args.push_back(const_cast<char*>(arg.c_str()));
        }
        args.push_back(nullptr);
        execvp(args[0], args.data());
        std::_Exit(127);
    }
    int status = 0;
    struct rusage usage {};
    wait4(child, &status, 0, &usage);
    if (peakKiB != nullptr) {
        *peakKiB = usage.ru_maxrss;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", command[0].c_str());
        std::exit(1);
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double medianSeconds(int runs, const std::vector<std::string>& command) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        times.push_back(runSeconds(command));
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void compare(const char* what, int runs, const std::vector<std::string>& product,
             const std::vector<std::string>& baseline) {
    // Both once first, so that the file is in the page cache for every timed run.
    runSeconds(product);
    runSeconds(baseline);
    const double p = medianSeconds(runs, product);
    const double b = medianSeconds(runs, baseline);
    std::printf("%-28s dump %9.2f ms   %-6s %9.2f ms   ratio %5.2f\n", what, p * 1e3,
                baseline[0].c_str(), b * 1e3, p / b);
}

} // namespace

int main(int argc, char** argv) {
    const long mebibytes = argc > 1 ? std::atol(argv[1]) : 1024;
    const std::filesystem::path dir = std::filesystem::temp_directory_path();
    const std::string small = (dir / "quarnasc-bench-51.txt").string();
    const std::string big = (dir / "quarnasc-bench-oneline.txt").string();
    {
        std::ofstream(small, std::ios::binary) << writeDrawing(fullyCodedGrid(), DefaultColumns);
        std::ofstream out(big, std::ios::binary);
        const std::string block(1 << 20, 'x');
        for (long i = 0; i < mebibytes; ++i) {
            out << block;
        }
    }
    const std::string convert = CONVERT_EXECUTABLE;
    compare("51-line drawing", 41, {convert, "dump", small}, {"cat", small});
    compare((std::to_string(mebibytes) + " MiB, no line end").c_str(), 5, {convert, "dump", big},
            {"wc", "-l", big});
    std::filesystem::remove(small);
    std::filesystem::remove(big);

    // check keeps nothing per line: 128 MiB of line ends take no more memory than one.
    const std::string ends = (dir / "quarnasc-bench-line-ends.txt").string();
    {
        std::ofstream out(ends, std::ios::binary);
        const std::string block(1 << 20, '\n');
        for (int i = 0; i < 128; ++i) {
            out << block;
        }
    }
    const std::string one = (dir / "quarnasc-bench-one-line-end.txt").string();
    std::ofstream(one, std::ios::binary) << "\n";
    long many = 0;
    long single = 0;
    runSeconds({convert, "check", ends}, &many);
    runSeconds({convert, "check", one}, &single);
    std::printf("%-28s check %7.1f MiB   one line %7.1f MiB   more %6.1f MiB (goal: flat)\n",
                "128 MiB of line ends", many / 1024.0, single / 1024.0, (many - single) / 1024.0);
    std::filesystem::remove(ends);
    std::filesystem::remove(one);
    return 0;
}
