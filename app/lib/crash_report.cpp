#include "app/lib/crash_report.hpp"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace tr {

namespace {

// Written before each line and step, read only by the signal handler.
char g_doing[1024];
struct sigaction g_previous[32];
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// Big enough for the sanitizers' own report, which runs on it after ours.
constexpr size_t kAltStackBytes = 256 * 1024;
std::vector<char>* g_altStack = nullptr;
stack_t g_previousStack{};
bool g_installed = false;

void say(const char* s) {
  ssize_t ignored = write(STDERR_FILENO, s, strlen(s));
  (void)ignored;
}

const char* signalName(int sig) {
  switch (sig) {
    case SIGSEGV:
      return "SIGSEGV (bad memory access or stack overflow)";
    case SIGBUS:
      return "SIGBUS (bad memory access)";
    case SIGFPE:
      return "SIGFPE (arithmetic fault)";
    case SIGILL:
      return "SIGILL (illegal instruction)";
    case SIGABRT:
      return "SIGABRT (abort)";
    default:
      return "a signal";
  }
}

void onCrash(int sig, siginfo_t* info, void*) {
  say("twentyrooms: crashed with ");
  say(signalName(sig));
  say(" while running ");
  ssize_t ignored = write(STDERR_FILENO, g_doing, strnlen(g_doing, sizeof g_doing));
  (void)ignored;
  say("\n");
  // Hand the signal to whoever had it before (the sanitizers' report, or the default).
  sigaction(sig, &g_previous[sig], nullptr);
  if (info->si_code <= 0 || sig == SIGABRT) raise(sig);
  // A fault runs its instruction again and reaches the previous handler.
}

}  // namespace

void noteDoing(const std::string& what) {
  size_t n = std::min(what.size(), sizeof g_doing - 1);
  std::memcpy(g_doing, what.data(), n);
  g_doing[n] = 0;
}

void installCrashReport() {
  if (g_installed) return;
  g_installed = true;
  if (!g_altStack) g_altStack = new std::vector<char>(kAltStackBytes);
  stack_t ss{};
  ss.ss_sp = g_altStack->data();
  ss.ss_size = g_altStack->size();
  sigaltstack(&ss, &g_previousStack);
  for (int sig : kCrashSignals) {
    struct sigaction sa {};
    sa.sa_sigaction = onCrash;
    sa.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&sa.sa_mask);
    sigaction(sig, &sa, &g_previous[sig]);
  }
}

void removeCrashReport() {
  if (!g_installed) return;
  g_installed = false;
  for (int sig : kCrashSignals) sigaction(sig, &g_previous[sig], nullptr);
  // Whatever alternate stack was there before (the sanitizers' own) comes back.
  sigaltstack(&g_previousStack, nullptr);
}

}  // namespace tr
