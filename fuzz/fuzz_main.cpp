// Where libFuzzer is not at hand (a gcc build): replays every file of the corpus folders, then
// a fixed number of seeded mutations of them, through the same entry point. A fault aborts
// the program, and the input that caused it is written next to the working folder first.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {
// Pieces that JSON readers trip over: the mutations splice them in.
const char* const kTokens[] = {"{",       "}",     "[",      "]",         ",",     ":",      "\"",
                               "null",    "true",  "false",  "0",         "-1",    "1e309",  "-0.0",
                               "1e38",    "3e38",  "1e-320", "4294967296", "18446744073709551616",
                               "\"t\"",   "\"x\"", "\"y\"",  "\"world\"", "\"tap\"", "\"drag\"",
                               "\"path\"", "\"finger\"", "\"jsonBlocks\"", "\"pos\"", "\"scale\"",
                               "\"objName\"", "\"connectedRbName\"", "\\u0000", "\xff", "{}", "[]"};

std::string Mutate(std::string s, const std::vector<std::string>& corpus, std::mt19937_64& rng) {
    auto pick = [&](size_t n) { return n ? static_cast<size_t>(rng() % n) : 0; };
    const int steps = 1 + static_cast<int>(rng() % 4);
    for (int i = 0; i < steps; ++i) {
        const size_t at = pick(s.size() + 1);
        switch (rng() % 6) {
            case 0:
                if (!s.empty()) s[pick(s.size())] ^= static_cast<char>(1u << (rng() % 8));
                break;
            case 1: s.insert(at, 1, static_cast<char>(rng() & 0xff)); break;
            case 2: s.erase(at, 1 + pick(16)); break;
            case 3: s.insert(at, kTokens[pick(std::size(kTokens))]); break;
            case 4:
                if (!s.empty()) {
                    const size_t from = pick(s.size());
                    s.insert(at, s.substr(from, 1 + pick(64)));
                }
                break;
            default: {
                const std::string& other = corpus[pick(corpus.size())];
                s = s.substr(0, at) + other.substr(pick(other.size() + 1));
                break;
            }
        }
        if (s.size() > 1 << 16) s.resize(1 << 16);
    }
    return s;
}

void Run(const std::string& input) {
    // Written before the call: should it crash, the input is on disk.
    static const char* last = std::getenv("FUZZ_LAST_INPUT");
    if (last) std::ofstream(last, std::ios::binary | std::ios::trunc) << input;
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}
}  // namespace

int main(int argc, char** argv) {
    long runs = 10000;
    unsigned long long seed = 1;
    std::vector<std::string> corpus;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("-runs=", 0) == 0) runs = std::atol(a.c_str() + 6);
        else if (a.rfind("-seed=", 0) == 0) seed = std::strtoull(a.c_str() + 6, nullptr, 10);
        else if (a[0] == '-') continue;  // libFuzzer's other flags mean nothing here
        else if (std::filesystem::is_directory(a)) {
            std::vector<std::filesystem::path> files;
            for (auto& e : std::filesystem::directory_iterator(a))
                if (e.is_regular_file()) files.push_back(e.path());
            std::sort(files.begin(), files.end());  // the same order, so the same mutations
            for (auto& f : files) {
                std::ifstream in(f, std::ios::binary);
                corpus.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
        }
    }
    if (corpus.empty()) corpus.emplace_back();
    for (const std::string& c : corpus) Run(c);
    std::mt19937_64 rng(seed);
    for (long i = 0; i < runs; ++i) Run(Mutate(corpus[rng() % corpus.size()], corpus, rng));
    std::printf("fuzz: %zu corpus inputs and %ld mutations, no fault\n", corpus.size(), runs);
    return 0;
}
