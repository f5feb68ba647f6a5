// Feeds a fuzz target the files it is given (folders: every file in them, in name order), as
// libFuzzer would, so that the test build replays the corpus and every input that ever crashed.
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

std::vector<std::string> InputsOf(const std::filesystem::path& path)
{
    std::vector<std::string> files;
    if (std::filesystem::is_directory(path)) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
            if (entry.is_regular_file())
                files.push_back(entry.path().string());
        std::sort(files.begin(), files.end());
    } else {
        files.push_back(path.string());
    }
    return files;
}

}  // namespace

int main(int argc, char** argv)
{
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    int count = 0;
    for (int a = 1; a < argc; a++) {
        if (!std::filesystem::exists(argv[a])) {
            fprintf(stderr, "No such input: %s\n", argv[a]);
            return 1;
        }
        for (const std::string& file : InputsOf(argv[a])) {
            std::ifstream in(file, std::ios::binary);
            std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            fprintf(stderr, "Replaying %s (%zu bytes)\n", file.c_str(), bytes.size());
            // A copy of its own, so that a read past the end is caught as it would be by libFuzzer.
            std::vector<uint8_t> exact(bytes);
            exact.shrink_to_fit();
            LLVMFuzzerTestOneInput(exact.empty() ? nullptr : exact.data(), exact.size());
            count++;
        }
    }
    if (count == 0) {
        fprintf(stderr, "No inputs replayed\n");
        return 1;
    }
    fprintf(stderr, "Replayed %d inputs\n", count);
    return 0;
}
