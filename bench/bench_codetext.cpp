// Speed and memory of reading and writing drawings: a fully coded drawing, a file of a million
// lines against one of 51, and a 1 GiB file without a line end.
#include "benchdrawing.h"
#include "cli/filereading.h"
#include "codetext/drawingreader.h"
#include "codetext/encoder.h"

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

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The peak of the process so far, which never falls when memory is freed, so a difference of two
// calls shows only growth beyond the earlier peak.
long maxResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Sorts the times of all runs and takes the one at index runs / 2: with 2000 runs that is
// times[1000], the upper of the two middle values. runs must be at least 1, or there is no element
// to return.
template <typename Work> double medianSeconds(int runs, Work work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        work();
        times.push_back(secondsSince(start));
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void openOrDie(const std::string& path) {
    std::string error;
    TextRead read;
    if (!readDrawingFile(path, read, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::exit(1);
    }
}

void benchFullDrawing(const std::string& text) {
    const Grid grid = fullyCodedGrid();
    const int runs = 2000;
    // Each result is added to a volatile, so the compiler cannot drop the timed work as unused.
    volatile std::size_t sink = 0;
    const double write = medianSeconds(runs, [&] { sink = sink + writeDrawing(grid, 80).size(); });
    const double read = medianSeconds(runs, [&] { sink = sink + readDrawing(text)(1, 0).ch; });
    std::printf("full drawing, a code on every cell (%zu bytes):\n", text.size());
    std::printf("  write %8.1f us   read %8.1f us   (median of %d)\n", write * 1e6, read * 1e6,
                runs);
}

void benchManyLines(const std::filesystem::path& dir, const std::string& text, long lineCount) {
    const auto small = (dir / "51-lines.txt").string();
    const auto large = (dir / "many-lines.txt").string();
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is timed.
    std::ofstream(small, std::ios::binary) << text;
    {
        const std::vector<std::string> lines = splitLines(text);
        std::ofstream out(large, std::ios::binary);
        // Repeats the drawing's lines in turn until lineCount are written; the block's end closes
        // the file before it is read.
        for (long i = 0; i < lineCount; ++i) {
            out << lines[static_cast<std::size_t>(i) % lines.size()] << "\r\n";
        }
    }
    const int runs = 300;
    const double smallTime = medianSeconds(runs, [&] { openOrDie(small); });
    const double largeTime = medianSeconds(runs, [&] { openOrDie(large); });
    std::printf("open, 51 lines: %.1f us; %ld lines (%.0f MB): %.1f us; ratio %.2f (target <= "
                "1.5)\n",
                smallTime * 1e6, lineCount,
                static_cast<double>(std::filesystem::file_size(large)) / 1e6, largeTime * 1e6,
                largeTime / smallTime);
    std::filesystem::remove(small);
    std::filesystem::remove(large);
}

// Runs in a child process, so that its peak memory is measured from a clean start.
void benchOneLongLine(const std::filesystem::path& dir, long megabytes) {
    const auto path = (dir / "no-line-end.txt").string();
    {
        std::string block;
        while (block.size() < (1 << 20)) {
            // The literal is split after \x03 because a hex escape takes every hex digit that
            // follows it, and the 4 or 12 would become part of it.
            block += "\x02\x03"
                     "4,5ab\x1f\x03"
                     "12,3cd";
        }
        // Cuts the block to exactly 1 MiB, so that megabytes blocks make that many MiB. The
        // pattern is 15 bytes: 69,906 of them make 1,048,590, and the last 14 bytes go.
        block.resize(1 << 20);
        std::ofstream out(path, std::ios::binary);
        for (long i = 0; i < megabytes; ++i) {
            out << block;
        }
    }
    // Text still buffered at the fork would be copied into the child and printed a second time by
    // its own flush.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        // Taken before the open, so that memory the child already holds is not counted as the
        // reader's.
        const long before = maxResidentKiB();
        const auto start = Clock::now();
        openOrDie(path);
        const double seconds = secondsSince(start);
        const long extra = maxResidentKiB() - before;
        std::printf("open, one line of %ld MiB: %.2f s (%.0f MiB/s); peak memory +%ld KiB "
                    "(target < 20 MB)\n",
                    megabytes, seconds, static_cast<double>(megabytes) / seconds, extra);
        // _exit does not flush stdio, so without this the result could be lost when output goes to
        // a pipe or file.
        std::fflush(stdout);
        _exit(0);
    }
    int status = 0;
    // The child reads the file by its path, so it must end before the file is removed.
    waitpid(child, &status, 0);
    std::filesystem::remove(path);
}

} // namespace

int main(int argc, char** argv) {
    // Optional arguments: the line count of the large file, then the MiB of the file without a
    // line end.
    const long lineCount = argc > 1 ? std::atol(argv[1]) : 1000000;
    const long megabytes = argc > 2 ? std::atol(argv[2]) : 1024;
    // The process id keeps runs at the same time out of each other's files.
    const auto dir =
        std::filesystem::temp_directory_path() / ("quarnasc-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);

    const std::string text = writeDrawing(fullyCodedGrid(), DefaultColumns);
    benchFullDrawing(text);
    benchManyLines(dir, text, lineCount);
    benchOneLongLine(dir, megabytes);

    std::filesystem::remove_all(dir);
    return 0;
}
