#pragma once

#include <fstream>
#include <string>

// The resident memory of a process ("self", or its id), in KiB.
inline long ResidentKib(const std::string& process = "self") {
    std::ifstream status("/proc/" + process + "/status");
    std::string field;
    while (status >> field) {
        if (field == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
    }
    return 0;
}
