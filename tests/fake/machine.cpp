/*
 * Runs the real program against a simulated machine, each run in a forked child. There the program
 * gets a second thread, and two semaphores pass the turn between it and the test: Send queues an
 * event and wakes the program, and WaitForTest gives the turn back. The platform calls report to
 * Record, which logs them, and may throw or call back into the test. As one side sleeps while the
 * other runs, the machine's data needs no lock.
 */
#include "tests/fake/machine.h"

#include <gtest/gtest.h>
#include <semaphore.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "platform/entry.h"

namespace fake {
namespace {

Machine* the_machine = nullptr;

// The program has a thread of its own, so that a test can be written from top to bottom even where
// the program waits inside a handler. Only one of the two ever runs.
sem_t programs_turn;
sem_t tests_turn;

thread_local bool on_programs_thread = false;
// A depth, not a flag, so that the end of a nested InsideFake does not end the outer one.
thread_local int fake_depth = 0;

}  // namespace

Machine& TheMachine() { return *the_machine; }

InsideFake::InsideFake() { ++fake_depth; }
InsideFake::~InsideFake() { --fake_depth; }

void Record(const char* call, std::string_view detail) {
    const InsideFake inside;
    Machine& machine = TheMachine();
    // Throws before logging, so a call that fails is missing from the log.
    if (machine.failing_call == call) throw std::runtime_error(machine.failing_call + " failed");
    machine.log.push_back(detail.empty() ? call : std::string(call) + " " + std::string(detail));
    if (machine.on_call) machine.on_call(machine.log.back());
}

void WaitForTest() {
    // Post before waiting; the other way round, both threads would sleep for good.
    sem_post(&tests_turn);
    sem_wait(&programs_turn);
}

Lines Machine::Calls(const std::string& prefix) const {
    Lines calls;
    for (const std::string& line : log) {
        if (line.starts_with(prefix)) calls.push_back(line.substr(prefix.size()));
    }
    return calls;
}

void Machine::Send(const platform::Event& event) {
    if (exit_code) throw std::logic_error("the program has already ended");
    Front().events.push_back(event);
    sem_post(&programs_turn);
    sem_wait(&tests_turn);
}

void Machine::Click(const std::string& caption) {
    Send(platform::ButtonClicked{Front().buttons.at(caption).id});
}

void Machine::Tick() {
    if (Front().timers.size() != 1) throw std::logic_error("not exactly one timer is running");
    auto& [id, timer] = *Front().timers.begin();
    now = timer.due;
    // Done before Send, because the handler may stop the timer and so erase the entry that this
    // refers to.
    timer.due += timer.interval;
    Send(platform::TimerTicked{id});
}

int Machine::FinishPhase(const std::function<void()>& after_each_tick) {
    const int id = Front().timers.begin()->first;
    int ticks = 0;
    while (Front().timers.contains(id)) {
        if (++ticks > 10'000) throw std::logic_error("the phase does not end");
        Tick();
        after_each_tick();
    }
    return ticks;
}

void Run(Machine machine, const std::function<void(Machine&)>& steps) {
    // Text still in the buffer would be copied by fork and printed twice.
    std::fflush(stdout);
    if (const pid_t child = fork(); child != 0) {
        int status = -1;
        waitpid(child, &status, 0);
        EXPECT_EQ(status, 0) << "this run of the program failed";
        return;
    }

    const testing::TestResult& result =
        *testing::UnitTest::GetInstance()->current_test_info()->result();
    // The child inherits the failures so far; only new ones may decide its exit code.
    const int earlier_failures = result.total_part_count();
    the_machine = &machine;
    sem_init(&programs_turn, 0, 0);
    sem_init(&tests_turn, 0, 0);
    std::thread([] {
        on_programs_thread = true;
        RunProgram();
    }).detach();
    sem_wait(&tests_turn);
    EXPECT_NO_THROW(steps(machine));
    std::fflush(stdout);
    // Skips the exit handlers and static destructors, which must not run while the program's
    // thread still exists.
    _exit(result.total_part_count() == earlier_failures ? 0 : 1);
}

}  // namespace fake

// The address sanitizer calls this for every allocation.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" void __sanitizer_malloc_hook(const volatile void* /*memory*/, std::size_t /*size*/) {
    if (fake::on_programs_thread && fake::fake_depth == 0) ++fake::the_machine->allocations;
}
