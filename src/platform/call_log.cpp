/*
 * Keeps logged calls in one process-wide list that headless code switches on, reads and clears.
 * call_log_push appends without testing the switch, so callers check call_log_on first.
 */
#include "platform/internal.h"
#include "platform/headless.h"

namespace platform {
namespace {
bool g_log_on = false;
std::vector<std::string> g_log;
}  // namespace

bool call_log_on() { return g_log_on; }
void call_log_push(std::string entry) { g_log.push_back(std::move(entry)); }
std::vector<std::string>& call_log_entries() { return g_log; }

}  // namespace platform

void headless_call_log_enable(bool on) { platform::g_log_on = on; }
const std::vector<std::string>& headless_call_log() { return platform::g_log; }
void headless_call_log_clear() { platform::g_log.clear(); }
