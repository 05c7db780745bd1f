/*
 * Makes a uniquely named folder under the system temp directory, writes test files into it, and
 * removes it with its contents on destruction.
 */
#include "ScratchDir.h"

#include "GifBytes.h"

#include <cstdlib>
#include <stdexcept>

ScratchDir::ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lmgif-test-XXXXXX").string();
    // mkdtemp rewrites the trailing X's in place, so the buffer is edited through data().
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
    m_dir = pattern;
}

ScratchDir::~ScratchDir() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(m_dir, ignored);
}

std::string ScratchDir::file(const std::vector<uint8_t> &bytes, const std::string &name) {
    const std::string where = path(name);
    writeFile(where, bytes);
    return where;
}
