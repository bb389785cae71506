// What the 64-bit build costs under Wine, beside the floor. It reports; it asserts nothing.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <thread>

#include "tests/support/desktop.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using std::this_thread::sleep_for;
using Samples = std::vector<double>;

// Both programs come from the same 64-bit build, so that their figures can be compared.
const std::string kSaver = BuiltFile("win64");
const std::string kFloor = BuiltFile("win64", "floor.exe");

// Just the difference of two readings means anything. The default clock does not jump when the
// time of day is set; given a process's clock, the result is processor time instead.
double Seconds(clockid_t clock = CLOCK_MONOTONIC) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

// Sorts its own copy, so the caller's samples stay in the order they were taken, which
// MeasureLongRun relies on. Of an even number it takes the upper middle one, the third of four;
// with no samples, at() throws.
double Median(Samples samples) {
    std::ranges::sort(samples);
    return samples.at(samples.size() / 2);
}

// Throws rather than returning, so that no figure is reported for a program that stalled; main
// turns it into exit code 1.
void Require(bool happened) {
    if (!happened) throw std::runtime_error("the program did not get that far");
}

// The widths match the heading that main prints. Without a floor the last two columns stay empty.
// Flushing at once keeps the finished rows visible while a later measurement runs or fails.
void Report(const std::string& measure, double saver, std::optional<double> floor = {}) {
    std::printf("%-58s %8.2f", measure.c_str(), saver);
    if (floor) std::printf(" %8.2f %6.2f", *floor, saver / *floor);
    std::printf("\n");
    std::fflush(stdout);
}

fs::path ProcFolder(const Process& process) { return "/proc/" + std::to_string(process.pid()); }

// The leading newline ties the name to the start of a line; otherwise "voluntary_ctxt_switches"
// would also fit inside "nonvoluntary_ctxt_switches". The 2 skips that newline and the colon, and
// stod passes over the blanks and stops at the unit.
double StatusField(const fs::path& folder, const std::string& name) {
    const std::string status = ReadFile(folder / "status");
    return std::stod(status.substr(status.find("\n" + name + ":") + name.size() + 2));
}

// The kernel gives VmRSS in kB, hence the division.
double ResidentMegabytes(const Process& process) {
    return StatusField(ProcFolder(process), "VmRSS") / 1024;
}

// A thread that blocks makes a voluntary context switch, so the growth of that count tells how
// often the threads woke and went back to sleep.
double WakeUpsIn3Seconds(const Process& process) {
    const auto so_far = [&] {
        double count = 0;
        // The status file of the process itself counts the switches of its main thread alone, so
        // each thread's own file is read.
        for (const auto& thread : fs::directory_iterator(ProcFolder(process) / "task")) {
            count += StatusField(thread, "voluntary_ctxt_switches");
        }
        return count;
    };
    // Lets work that is still going on die down before the count begins. With this the call takes
    // about four seconds, which a pause of five can hold.
    sleep_for(1s);
    const double before = so_far();
    sleep_for(3s);
    return so_far() - before;
}

// Every cycle closes a song four times: after flights 4, 6 and 8, and at its end.
void AwaitCloses(const Process& show, long count) {
    Require(
        Eventually([&] { return std::ranges::count(MciCommands(show), "close song") >= count; }));
}

void AwaitPicture(const Desktop& desktop, const std::string& name) {
    Require(Eventually([&] { return desktop.Screenshot(768).Find(Asset(name)).has_value(); }));
}

// In per cent of one core, second by second.
double ProcessorLoad(const Process& process, int seconds) {
    clockid_t clock{};
    // This clock adds up the processor time of all the process's threads, so a load above 100 is
    // possible.
    clock_getcpuclockid(process.pid(), &clock);
    Samples loads;
    while (std::ssize(loads) < seconds) {
        const double used = Seconds(clock);
        const double start = Seconds();
        sleep_for(1s);
        // Divides by the time that really passed, as a sleep may overrun: 0.05 s used in 1.25 s is
        // 4 per cent, not 5.
        loads.push_back(100 * (Seconds(clock) - used) / (Seconds() - start));
    }
    return Median(loads);
}

// The two take turns, so that a slow spell of the machine falls on both.
void MeasureFlights(platform::Size screen) {
    const Desktop desktop(screen);
    WriteFile(desktop.settings_file(), "2");
    Samples saver;
    Samples floor;
    for (int round = 0; round < 3; ++round) {
        floor.push_back(ProcessorLoad(desktop.Start(kFloor, {}), 15));
        const Process show = desktop.Start(kSaver, {"/s"});
        // Waiting for a star keeps the start and the opening pauses out of the samples.
        AwaitPicture(desktop, "star01");
        saver.push_back(ProcessorLoad(show, 25));
    }
    Report("processor during flights at " + std::to_string(screen.width) + "x" +
               std::to_string(screen.height) + " (% of a core)",
           Median(saver), Median(floor));
}

void MeasureStartAndEnd() {
    const Desktop desktop;
    const Process keyboard({"xdotool", "-"});  // Started once, so that its own start is not timed.
    // The first thing that either program shows is bright, and lies in these rows.
    const auto picture_shows = [&] {
        // The black corner rules out a bright desktop, which would pass the second test by itself.
        // The floor's bitmap never reaches that corner: it starts at 798 at most and is 160 wide,
        // so it ends at 958. Its rows 60 to 179 do cross row 129, the last one taken here.
        const Image top = desktop.Screenshot(130);
        return top.At(1023, 0) == platform::kBlack &&
               std::any_of(top.pixels.end() - 1024, top.pixels.end(),
                           [](platform::Pixel pixel) { return pixel > 0xC00000; });
    };
    struct Times {
        std::string program;
        Samples start, end;
    } times[] = {{kSaver}, {kFloor}};
    for (int round = 0; round < 21; ++round) {
        for (Times& of : times) {
            // The picture of the program before must be gone, or the next start would seem to take
            // no time.
            Require(Eventually([&] { return !picture_shows(); }));
            const double started = Seconds();
            Process process = desktop.Start(of.program, {"/s"});
            Require(Eventually(picture_shows, 1ms));
            of.start.push_back(1000 * (Seconds() - started));

            // The key should meet a program that is past its start.
            sleep_for(500ms);
            const double pressed = Seconds();
            keyboard.Write("key --delay 0 a\n");
            Require(Eventually([&] { return !process.Running(); }, 0ms));
            of.end.push_back(1000 * (Seconds() - pressed));
        }
    }
    Report("from start to the logo (ms)", Median(times[0].start), Median(times[1].start));
    Report("from a key to the end of the process (ms)", Median(times[0].end), Median(times[1].end));
}

// Wine's trace names each block of the heap and each GDI object that a program gets.
void MeasureAllocations() {
    const Desktop desktop;
    WriteFile(desktop.settings_file(), "2");
    const Process show = desktop.Start(kSaver, {"/s"}, "+heap,+gdi");
    // Counts over the whole output so far, so the cost of a phase is the difference between two
    // calls.
    const auto calls = [&](const char* function) {
        return static_cast<double>(std::ranges::count_if(
            SplitLines(show.Output()),
            [&](const std::string& line) { return line.find(function) != std::string::npos; }));
    };
    AwaitPicture(desktop, "quellon");
    const double blocks = calls("RtlAllocateHeap");
    const double objects = calls("alloc_gdi_handle");
    // If the trace did not contain these names, both differences would be zero and look like a
    // perfect result.
    Require(blocks > 0 && objects > 0);
    AwaitPicture(desktop, "frigate");
    Report("heap blocks allocated in three flights", calls("RtlAllocateHeap") - blocks);
    Report("GDI objects created in three flights", calls("alloc_gdi_handle") - objects);
}

void MeasureLongRun() {
    const Desktop desktop;
    WriteFile(desktop.settings_file(), "2");
    {
        const Process host = desktop.Start(BuiltFile("win64", "probe.exe"), {"host"});
        // The preview is given the handle of the host's window, so the host must be running first
        // and must outlive it.
        const Process preview =
            desktop.Start(kSaver, {"/p", std::to_string(desktop.Await("Area").handle)});
        desktop.Await("Preview");
        Report("wake-ups in 3 s of a standing preview", WakeUpsIn3Seconds(preview));
    }
    double floor_memory = 0;
    {
        const Process floor = desktop.Start(kFloor, {});
        sleep_for(3s);
        floor_memory = ResidentMegabytes(floor);
    }

    const Process show = desktop.Start(kSaver, {"/s"});
    AwaitCloses(show, 1);
    const double start = Seconds();
    AwaitCloses(show, 2);
    // The song is closed after flight 4 and again after flight 6, so the time between these closes
    // covers flights 5 and 6: 1232 ticks. Over 19.25 s that would be 64 a second.
    constexpr int kTicksOfFlights5And6 = 530 + 702;
    Report("ticks a second", kTicksOfFlights5And6 / (Seconds() - start));
    AwaitCloses(show, 4);
    Report("wake-ups in 3 s of a pause", WakeUpsIn3Seconds(show));

    Samples memory;
    // Samples each cycle at the same point, its last close, after 8, 12 and 16 closes. The first
    // cycle is left out, so what is set up during it does not count as growth. Waiting in two
    // steps gives each half of a cycle its own time limit.
    for (const long cycle : {2, 3, 4}) {
        AwaitCloses(show, 4 * cycle - 2);
        AwaitCloses(show, 4 * cycle);
        memory.push_back(ResidentMegabytes(show));
    }
    Report("resident memory at 1024x768 (MB)", Median(memory), floor_memory);
    Report("its growth from the second cycle to the fourth (KB)",
           1024 * (memory.back() - memory.front()));
}

}  // namespace

int main() {
    // The first failure ends the run, but the rows printed before it stand.
    try {
        std::printf("%-58s %8s %8s %6s\n", "medians", "saver", "floor", "ratio");
        MeasureStartAndEnd();
        MeasureFlights({1024, 768});
        MeasureFlights({3840, 2160});
        MeasureAllocations();
        MeasureLongRun();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        return 1;
    }
}
