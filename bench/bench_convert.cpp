// quarnasc-convert as a user runs it, against the plainest tools on the same files, each a fresh
// process with its output thrown away:
//   dump of a 1 GiB file with no line end    against   wc -l of it
//   dump of the 51-line full drawing          against   cat of it
//   check of 128 MiB of line ends: peak memory against check of one line end
//   encode of a 60 MB JSON array of numbers (refused) against cat of it; memory against its size
//   encode of the largest drawing's JSON: memory against its cells (plus an idle run's)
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
// peakKiB when given. It must exit with status exitStatus.
double runSeconds(const std::vector<std::string>& command, long* peakKiB = nullptr,
                  int exitStatus = 0) {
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
    if (!WIFEXITED(status) || WEXITSTATUS(status) != exitStatus) {
        std::fprintf(stderr, "%s failed\n", command[0].c_str());
        std::exit(1);
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double medianSeconds(int runs, const std::vector<std::string>& command, int exitStatus = 0) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        times.push_back(runSeconds(command, nullptr, exitStatus));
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

    // A JSON array of 60 MB of numbers is no drawing: encode refuses it, in about the time that
    // reading its bytes takes and holding no more than them.
    const std::string array = (dir / "quarnasc-bench-array.json").string();
    constexpr std::size_t ArrayBytes = 60'000'000;
    {
        std::ofstream out(array, std::ios::binary);
        std::string block = "[";
        while (block.size() < ArrayBytes - 2) {
            block += "1,";
        }
        out << block << "1]";
    }
    long refusedPeak = 0;
    long idlePeak = 0;
    runSeconds({convert, "--help"}, &idlePeak);
    runSeconds({"cat", array});
    runSeconds({convert, "encode", array}, &refusedPeak, 2);
    const double refused = medianSeconds(5, {convert, "encode", array}, 2);
    const double read = medianSeconds(5, {"cat", array});
    const double arrayKiB = ArrayBytes / 1024.0;
    std::printf("%-28s encode %7.1f ms   cat %7.1f ms   ratio %5.2f (goal <= 2)\n",
                "60 MB JSON array", refused * 1e3, read * 1e3, refused / read);
    std::printf("%-28s encode %7.1f MiB  its bytes + an idle run %7.1f MiB   ratio %5.2f "
                "(goal <= 2)\n",
                "60 MB JSON array", refusedPeak / 1024.0, (arrayKiB + idlePeak) / 1024.0,
                refusedPeak / (arrayKiB + idlePeak));
    std::filesystem::remove(array);

    // The largest drawing's JSON, its size before its rows as dump writes it, reads in what its
    // grid takes: the rows are laid into it as they come and the text is let go as it is read.
    const std::string largest = (dir / "quarnasc-bench-largest.json").string();
    std::size_t largestBytes = 0;
    {
        std::string text = "{\"width\":1000,\"height\":10000,\"rows\":[\n";
        for (int row = 0; row < MaxCanvasRows; ++row) {
            text += '[';
            for (int col = 0; col < MaxCanvasColumns; ++col) {
                text += col + 1 < MaxCanvasColumns ? "[9608,4,1,0,1]," : "[9608,4,1,0,1]";
            }
            text += row + 1 < MaxCanvasRows ? "],\n" : "]\n";
        }
        text += "]}\n";
        largestBytes = text.size();
        std::ofstream(largest, std::ios::binary) << text;
    }
    long largestPeak = 0;
    const double encoded = runSeconds({convert, "encode", largest}, &largestPeak);
    const double cellsKiB = MaxCanvasRows * MaxCanvasColumns * sizeof(Cell) / 1024.0;
    const double allowedKiB = cellsKiB + idlePeak;
    std::printf("%-28s encode %7.1f MiB in %.2f s (text %zu MiB)   cells + an idle run %7.1f MiB"
                "   ratio %5.2f (goal <= 1.05)\n",
                "1000 x 10000 drawing JSON", largestPeak / 1024.0, encoded,
                largestBytes / (1024 * 1024), allowedKiB / 1024.0, largestPeak / allowedKiB);
    std::filesystem::remove(largest);
    return 0;
}
