// Lets the process take only a little more address space than it has, so that
// code which would allocate a large block fails with std::bad_alloc instead of
// taking the machine's memory. Where a sanitizer keeps its own huge mappings, or
// on Windows, there is no such limit and the object does nothing.
#pragma once

#include <cstddef>

#if !defined(_WIN32) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define SPEICHERGRENZE_WIRKT 1
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>
#endif

class Speichergrenze {
public:
    explicit Speichergrenze([[maybe_unused]] std::size_t zusaetzlich) {
#ifdef SPEICHERGRENZE_WIRKT
        ::getrlimit(RLIMIT_AS, &alt_);
        // The first field of statm is the address space in pages.
        std::size_t seiten = 0;
        std::ifstream("/proc/self/statm") >> seiten;
        rlimit grenze = alt_;
        grenze.rlim_cur = seiten * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)) + zusaetzlich;
        ::setrlimit(RLIMIT_AS, &grenze);
#endif
    }
    ~Speichergrenze() {
#ifdef SPEICHERGRENZE_WIRKT
        ::setrlimit(RLIMIT_AS, &alt_);
#endif
    }
    Speichergrenze(const Speichergrenze&) = delete;
    Speichergrenze& operator=(const Speichergrenze&) = delete;

private:
#ifdef SPEICHERGRENZE_WIRKT
    rlimit alt_{};
#endif
};
