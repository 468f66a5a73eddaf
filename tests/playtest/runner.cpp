#include "playtest/runner.h"

#include <csignal>
#include <cstring>
#include <map>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/log.h"

namespace vandrel {
namespace {

/// Pilots keep their own limits in game time; this only catches a frame that never ends.
constexpr unsigned kHangSeconds = 30 * 60;

/// The exit status of a case that failed and has printed its own line.
constexpr int kReportedFailure = 3;

void Report(const std::string& name, const std::string& why, const Figures& figures) {
  Figures line{{"case", name}, {"ok", why.empty()}};
  if (!why.empty()) line["why"] = why;
  line.update(figures);
  fmt::print("{}\n", line.dump());
  std::fflush(stdout);
}

[[noreturn]] void PlayAndExit(const Case& one) {
  alarm(kHangSeconds);
  Figures figures = Figures::object();
  std::string why;
  try {
    one.Play(figures);
  } catch (const std::exception& error) {
    why = error.what();
  }
  if (const auto faults = Log::TakeFaults(); !faults.empty()) why = "fault: " + faults.front();
  Report(one.Name, why, figures);
  std::exit(why.empty() ? 0 : kReportedFailure);
}

std::string Describe(int status) {
  if (!WIFSIGNALED(status)) return fmt::format("exited with status {}", WEXITSTATUS(status));
  return WTERMSIG(status) == SIGALRM ? "hung" : strsignal(WTERMSIG(status));
}

bool AwaitOne(std::map<pid_t, const Case*>& running) {
  int status = 0;
  const auto ended = running.extract(wait(&status));
  if (!ended) throw std::runtime_error("lost track of a case's process");
  const bool reported = WIFEXITED(status) && WEXITSTATUS(status) == kReportedFailure;
  if (status != 0 && !reported) Report(ended.mapped()->Name, Describe(status), Figures::object());
  return status == 0;
}

}  // namespace

bool RunCases(const std::vector<Case>& cases, int side_by_side) {
  std::fflush(stdout);
  bool all_ok = !cases.empty();
  std::map<pid_t, const Case*> running;
  for (const Case& one : cases) {
    if (std::ssize(running) >= side_by_side) all_ok &= AwaitOne(running);
    const pid_t runner = getpid();
    const pid_t process = fork();
    if (process < 0) throw std::runtime_error("cannot start a process for a case");
    if (process == 0) {
      // A runner that is stopped takes its cases with it, rather than leaving them to play on.
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      if (getppid() != runner) std::_Exit(1);
      PlayAndExit(one);
    }
    running[process] = &one;
  }
  while (!running.empty()) all_ok &= AwaitOne(running);
  return all_ok;
}

}  // namespace vandrel
