// Picking calls out of the headless platform's call log.
#pragma once

#include <string>
#include <vector>

#include "platform/headless.h"

// The entries of log (by default the call log since its last clear) that
// start with prefix, in order, and how many there are.
std::vector<std::string> calls_starting(const std::string& prefix,
                                        const std::vector<std::string>& log = headless_call_log());
int count_calls_starting(const std::string& prefix, const std::vector<std::string>& log = headless_call_log());

// The arguments of a logged DrawRotaGraph call.
struct Rota {
    int x, y;
    double scale, angle;
    int handle;
};
// DrawRotaGraph calls logged since the last clear, in order.
std::vector<Rota> rota_draws();
