// Feeds arbitrary bytes to the VORE codec through its C interface: the bytes become an
// in-memory file that is restored and compressed by path. Whatever the encoder accepts it
// must write in a form the decoder accepts in turn.
#include "lmWAV/lmWAV.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

struct MemoryFile {
    int fd = -1;
    std::string path;
};

MemoryFile g_input, g_compressed, g_restored;

MemoryFile memoryFile(const char *name) {
    MemoryFile file;
    file.fd = memfd_create(name, 0);
    if (file.fd < 0) {
        std::perror("fuzz_lmWAV setup");
        std::abort();
    }
    file.path = "/proc/self/fd/" + std::to_string(file.fd);
    return file;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    g_input = memoryFile("input");
    g_compressed = memoryFile("compressed");
    g_restored = memoryFile("restored");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (ftruncate(g_input.fd, 0) != 0 || pwrite(g_input.fd, data, size, 0) != ssize_t(size))
        std::abort();
    of_WAVDecode(g_input.path.c_str(), g_restored.path.c_str());
    if (of_WAVEncode(g_input.path.c_str(), g_compressed.path.c_str()) == 0 &&
        of_WAVDecode(g_compressed.path.c_str(), g_restored.path.c_str()) != 0)
        std::abort();
    return 0;
}
