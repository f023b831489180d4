/*
 * Filters the headless platform's text log without changing its order: the prefix functions return
 * or count whole entries, while rota_draws() parses entries back into numbers.
 */
#include "call_log.h"

#include <cstdio>

std::vector<std::string> calls_starting(const std::string& prefix, const std::vector<std::string>& log)
{
    std::vector<std::string> out;
    for (const std::string& entry : log)
        if (entry.rfind(prefix, 0) == 0) out.push_back(entry);
    return out;
}

int count_calls_starting(const std::string& prefix, const std::vector<std::string>& log)
{
    int n = 0;
    for (const std::string& entry : log)
        if (entry.rfind(prefix, 0) == 0) n++;
    return n;
}

std::vector<Rota> rota_draws()
{
    std::vector<Rota> out;
    for (const std::string& e : headless_call_log()) {
        Rota r{};
        // All five conversions must succeed, so entries of other calls are skipped.
        if (std::sscanf(e.c_str(), "DrawRotaGraph(%d,%d,%lf,%lf,%d", &r.x, &r.y, &r.scale, &r.angle, &r.handle) == 5)
            out.push_back(r);
    }
    return out;
}
