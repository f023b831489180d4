#include "call_log.h"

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
